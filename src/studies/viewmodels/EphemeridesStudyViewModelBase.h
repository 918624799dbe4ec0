#pragma once

#include <memory>
#include <optional>

#include "studies/selection/BodySelectionFacet.h"
#include "studies/selection/MetricSelectionFacet.h"
#include "studies/viewmodels/RecordGeneratorStudyViewModel.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The ephemerides layer: which bodies and which metrics the study computes,
// whether it can run, and the metric rows that follow the reference plane.
// The concrete study kinds derive from it and fix their origin.
class EphemeridesStudyViewModelBase : public RecordGeneratorStudyViewModel {
    Q_OBJECT

public:
    using MetricFacet = MetricSelectionFacet<SelectableEphemerisMetric, SwissEphemeris::EphemerisMetric>;
    using RecordGeneratorStudyViewModel::Dispose;

    EphemeridesStudyViewModelBase(std::shared_ptr<RecordGenerators::Studies::EphemeridesStudy> study,
                                  const std::shared_ptr<ViewModelServices>& services,
                                  std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin);

    BodySelectionFacet& Bodies() { return *bodies_; }
    MetricFacet& Metrics() { return *metrics_; }

    // Start before end, a positive interval and at least one body; metrics,
    // location, time unit and lock state take no part.
    std::optional<RunBlock> RunBlocked() const override;

    // Whether the metric of that record column is shown checked.
    bool IsMetricTypeSelected(RecordGenerators::Factories::RecordMetricType type) const;
    // Whether the user chose it, also while the plane gate holds its row.
    bool IsMetricTypeChosen(RecordGenerators::Factories::RecordMetricType type) const;

    void SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) override;

protected:
    void PopulateSelectableBodies();
    MetricRows CreateSelectableMetrics(SwissEphemeris::ReferencePlane plane) const;
    void PopulateSelectableMetrics();
    void UpdateMetricDisplayNames();
    void ApplyMetricPlaneGate();
    void Dispose(bool disposing) override;
    RecordGenerators::Studies::EphemeridesStudy& EphemeridesModel() const { return *ephemeridesStudy_; }

private:
    void OnBodySelectionsChanged();
    void OnMetricSelectionsChanged();
    MetricRows MetricItems() const;

    std::shared_ptr<RecordGenerators::Studies::EphemeridesStudy> ephemeridesStudy_;
    std::unique_ptr<BodySelectionFacet> bodies_;
    std::unique_ptr<MetricFacet> metrics_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
