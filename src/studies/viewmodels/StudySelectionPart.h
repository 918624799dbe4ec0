#pragma once

#include <memory>
#include <vector>

#include "records/RecordFactories.h"
#include "studies/selection/BodySelectionFacet.h"
#include "studies/selection/MetricSelectionFacet.h"
#include "studies/selection/SelectableEphemerisMetric.h"

namespace Vantel::Controls::SwissEph::ViewModels {

class EphemeridesStudyViewModelBase;
class ViewModelServices;

// The selection part of a study: which bodies and which metrics it computes,
// and the metric rows that follow the reference plane (the plane gate holds
// the rows a plane does not offer).
class StudySelectionPart final {
public:
    using MetricRows = std::vector<std::shared_ptr<SelectableEphemerisMetric>>;
    using MetricFacet = MetricSelectionFacet<SelectableEphemerisMetric, SwissEphemeris::EphemerisMetric>;

    StudySelectionPart(EphemeridesStudyViewModelBase& study, const ViewModelServices& services);

    BodySelectionFacet& Bodies() { return *bodies_; }
    MetricFacet& Metrics() { return *metrics_; }

    // Both lists start telling the study of the user's choices.
    void Activate();
    void Dispose();

    bool IsMetricTypeSelected(RecordGenerators::Factories::RecordMetricType type) const;
    bool IsMetricTypeChosen(RecordGenerators::Factories::RecordMetricType type) const;
    // Whether any metric row shows a tick, which is what fills a column.
    bool ShowsAnyMetric() const;
    bool IsApplyingMetricPlaneGate() const { return isApplyingMetricPlaneGate_; }
    static SwissEphemeris::EphemerisMetric ToEphemerisMetric(RecordGenerators::Factories::RecordMetricType type);

    // The bodies of the model's current body table.
    void PopulateSelectableBodies();
    // The study's lock decides whether the selection commands are offered
    // and whether the lists' rows take a tick.
    void NotifySelectionCommandsCanExecuteChanged();
    // The metric names and the plane gate follow the reference plane.
    void FollowReferencePlane();

private:
    MetricRows CreateSelectableMetrics(SwissEphemeris::ReferencePlane plane) const;
    void ApplyMetricPlaneGate();
    MetricRows MetricItems() const;
    void OnBodySelectionsChanged();
    void OnMetricSelectionsChanged();

    EphemeridesStudyViewModelBase& study_;
    bool includeDiurnalAngles_;
    std::unique_ptr<BodySelectionFacet> bodies_;
    std::unique_ptr<MetricFacet> metrics_;
    bool isApplyingMetricPlaneGate_ = false;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
