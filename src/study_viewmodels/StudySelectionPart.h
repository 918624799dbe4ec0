#pragma once

#include <memory>
#include <vector>

#include "records/RecordFactories.h"
#include "study_selection/BodySelectionFacet.h"
#include "study_selection/MetricSelectionFacet.h"
#include "study_selection/SelectableEphemerisMetric.h"

namespace Ulzo::StudyViewModels {

class EphemeridesStudyViewModel;
class ViewModelServices;

// The selection part of a study: which bodies and which metrics it computes,
// and the metric rows that follow the reference plane (the plane gate holds
// the rows a plane does not offer).
class StudySelectionPart final {
public:
    using MetricRows = std::vector<std::shared_ptr<StudySelection::SelectableEphemerisMetric>>;
    using MetricFacet = StudySelection::MetricSelectionFacet<StudySelection::SelectableEphemerisMetric,
                                                             EphemerisEngine::EphemerisMetric>;

    StudySelectionPart(EphemeridesStudyViewModel& study, const ViewModelServices& services);

    StudySelection::BodySelectionFacet& Bodies() { return *bodies_; }
    MetricFacet& Metrics() { return *metrics_; }

    // Both lists start telling the study of the user's choices.
    void Activate();
    void Dispose();

    bool IsMetricTypeSelected(Ulzo::Records::RecordMetricType type) const;
    bool IsMetricTypeChosen(Ulzo::Records::RecordMetricType type) const;
    // Whether any metric row shows a tick, which is what fills a column.
    bool ShowsAnyMetric() const;
    bool IsApplyingMetricPlaneGate() const { return isApplyingMetricPlaneGate_; }
    static EphemerisEngine::EphemerisMetric ToEphemerisMetric(Ulzo::Records::RecordMetricType type);

    // The bodies of the model's current body table.
    void PopulateSelectableBodies();
    // The study's lock decides whether the selection commands are offered
    // and whether the lists' rows take a tick.
    void NotifySelectionCommandsCanExecuteChanged();
    // The metric names and the plane gate follow the reference plane.
    void FollowReferencePlane();

private:
    MetricRows CreateSelectableMetrics(EphemerisEngine::ReferencePlane plane) const;
    void ApplyMetricPlaneGate();
    MetricRows MetricItems() const;
    void OnBodySelectionsChanged();
    void OnMetricSelectionsChanged();

    EphemeridesStudyViewModel& study_;
    bool includeDiurnalAngles_;
    std::unique_ptr<StudySelection::BodySelectionFacet> bodies_;
    std::unique_ptr<MetricFacet> metrics_;
    bool isApplyingMetricPlaneGate_ = false;
};

}  // namespace Ulzo::StudyViewModels
