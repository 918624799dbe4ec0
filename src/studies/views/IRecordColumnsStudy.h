#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "studies/layouts/IDataGridLayoutHolder.h"
#include "library/ObservableCollection.h"
#include "library/EventSource.h"
#include "records/RecordsExporterService.h"
#include "records/RecordFactories.h"
#include "records/Record.h"
#include "ephemeris/StudyEnums.h"

namespace Vantel::Controls::SwissEph {

// What the study view base needs of its study view model: the record columns
// with the metric selection behind them, the layout, the lock, the three
// change events and the CSV export. The ephemerides study view models are
// adapted to it (EphemeridesStudyColumnsAdapter).
class IRecordColumnsStudy : public Services::IDataGridLayoutHolder {
public:
    using RecordMetricType = RecordGenerators::Factories::RecordMetricType;
    using Handler = std::function<void()>;

    virtual std::vector<RecordGenerators::Factories::RecordMetric> BuildRecordMetricSpec() = 0;
    virtual SwissEphemeris::ReferencePlane ReferencePlane() const = 0;
    virtual bool IsMetricTypeChosen(RecordMetricType type) const = 0;
    virtual bool IsMetricTypeSelected(RecordMetricType type) const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsApplyingMetricPlaneGate() const = 0;
    virtual Library::SubscriptionId SubscribeRecordColumnsChanged(Handler handler) = 0;
    virtual void UnsubscribeRecordColumnsChanged(Library::SubscriptionId id) = 0;
    virtual Library::SubscriptionId SubscribeMetricSelectionsChanged(Handler handler) = 0;
    virtual void UnsubscribeMetricSelectionsChanged(Library::SubscriptionId id) = 0;
    virtual Library::SubscriptionId SubscribeReferencePlaneChanged(Handler handler) = 0;
    virtual void UnsubscribeReferencePlaneChanged(Library::SubscriptionId id) = 0;
    virtual void ExportToCsv(const std::vector<RecordGenerators::Export::ExportColumn>& columns) = 0;
    // The records the grid shows, shared with it.
    virtual std::shared_ptr<Library::Collections::ObservableCollection<RecordGenerators::Records::Record>>
    Records() = 0;
};

}  // namespace Vantel::Controls::SwissEph
