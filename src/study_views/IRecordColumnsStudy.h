#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "ephemeris/StudyEnums.h"
#include "records/Record.h"
#include "records/RecordFactories.h"
#include "records/RecordsExporterService.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "study_viewmodels/RecordsTableModel.h"

namespace Ulzo::StudyViews {

// What the study view base needs of its study view model: the record columns
// with the metric selection behind them, the layout, the lock, the three
// change signals and the CSV export. The ephemerides study view models are
// adapted to it (EphemeridesStudyColumnsAdapter).
class IRecordColumnsStudy : public QObject, public Ulzo::StudyLayouts::IDataGridLayoutHolder {
    Q_OBJECT

public:
    using RecordMetricType = Ulzo::Records::RecordMetricType;

    virtual std::vector<Ulzo::Records::RecordMetric> BuildRecordMetricSpec() = 0;
    virtual EphemerisEngine::ReferencePlane ReferencePlane() const = 0;
    virtual bool IsMetricTypeChosen(RecordMetricType type) const = 0;
    virtual bool IsMetricTypeSelected(RecordMetricType type) const = 0;
    virtual bool IsLocked() const = 0;
    virtual bool IsApplyingMetricPlaneGate() const = 0;
    virtual void ExportToCsv(const std::vector<Ulzo::Records::ExportColumn>& columns) = 0;
    // What a copy of the records starts with, in the copy's form: the lines
    // naming the run when the user asked exports to carry them; by default none.
    virtual std::string CopiedRecordsPreamble(bool /*markdown*/) const { return {}; }
    // The records the grid shows, shared with it.
    virtual Ulzo::StudyViewModels::RecordsTableModel& Records() = 0;

signals:
    // The body selection changed: the columns are built again.
    void RecordColumnsChanged();
    // The metric selection changed: columns are shown or hidden.
    void MetricSelectionsChanged();
    void ReferencePlaneChanged();
};

}  // namespace Ulzo::StudyViews
