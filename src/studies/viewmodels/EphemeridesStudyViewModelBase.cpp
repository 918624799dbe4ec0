#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"

#include "studies/selection/MetricPlaneGate.h"

namespace Vantel::Controls::SwissEph::ViewModels {

using namespace SwissEphemeris;
using RecordGenerators::Factories::RecordMetricType;

EphemeridesStudyViewModelBase::EphemeridesStudyViewModelBase(
    std::shared_ptr<RecordGenerators::Studies::EphemeridesStudy> study, const std::shared_ptr<ViewModelServices>& services,
    std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin)
    : RecordGeneratorStudyViewModel(study, services, fixedCoordinateOrigin), ephemeridesStudy_(std::move(study)) {
    bodies_ = std::make_unique<BodySelectionFacet>(
        [this] { return IsLocked(); }, services->SelectableBodiesPresetManager(),
        AppServices::SwissEph::BodyListCategory::Single, ephemeridesStudy_->Bodies, services->StudyDialogService(),
        [this] { OnBodySelectionsChanged(); });
    PopulateSelectableBodies();
    bodies_->BodiesManager().AssignBodySelections(ephemeridesStudy_->Bodies, bodies_->Items());

    metrics_ = std::make_unique<MetricFacet>(
        ephemeridesStudy_->Metrics, [](const SelectableEphemerisMetric& row) { return row.Metric(); },
        [this] { OnMetricSelectionsChanged(); });
    PopulateSelectableMetrics();
    metrics_->AssignSelectionsFromModel();
    if (ephemeridesStudy_->Metrics.empty()) {
        // A study that names no metric starts with Sign Position alone, and
        // its model records that choice.
        for (const auto& row : MetricItems()) row->SetIsSelected(row->Metric() == EphemerisMetric::SignPosition);
        metrics_->UpdateModelFromSelections();
    } else if (const auto longitude = MetricPlaneGate::Find(MetricItems(), EphemerisMetric::Longitude)) {
        // A stored list holds the ticks the study was saved with. Held at its
        // stored state, the longitude row is not ticked again by the gate
        // when the user had unticked it; the gate releases it when it does
        // not hold it.
        longitude->Hold(longitude->IsSelected());
    }
    ApplyMetricPlaneGate();
    InitializeRunRule();
    connect(this, &EphemeridesStudyViewModelBase::IsLockedChanged, this, [this] {
        bodies_->NotifySelectionCommandsCanExecuteChanged();
        metrics_->NotifySelectionCommandsCanExecuteChanged();
    });
    bodies_->Activate();
    metrics_->Activate();
    connect(this, &EphemeridesStudyViewModelBase::ReferencePlaneChanged, this, [this] {
        UpdateMetricDisplayNames();
        ApplyMetricPlaneGate();
    });
    InitializeCoordinateOrigins();
}

std::optional<RunBlock> EphemeridesStudyViewModelBase::RunBlocked() const {
    if (auto block = RecordGeneratorStudyViewModel::RunBlocked()) return block;
    if (ephemeridesStudy_->Bodies.empty()) return RunBlock{RunSetting::Bodies, "Choose at least one body."};
    return std::nullopt;
}

bool EphemeridesStudyViewModelBase::IsMetricTypeSelected(RecordMetricType type) const {
    const EphemerisMetric metric = ToEphemerisMetric(type);
    for (const auto& row : metrics_->Items())
        if (row->Metric() == metric && row->IsSelected()) return true;
    return false;
}

bool EphemeridesStudyViewModelBase::IsMetricTypeChosen(RecordMetricType type) const {
    const EphemerisMetric metric = ToEphemerisMetric(type);
    for (const auto& row : metrics_->Items())
        if (row->Metric() == metric && KeptSelection(*row)) return true;
    return false;
}

// Only an origin that brings another body table rebuilds the rows; the
// study kinds of this application fix their origin and never get here.
void EphemeridesStudyViewModelBase::SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) {
    if (FixedCoordinateOrigin()) return;
    const auto* tableBefore = &Model().EphemerisBodies();
    const bool heliocentricBefore = Model().CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    RecordGeneratorStudyViewModel::SetCoordinateOrigin(value);
    const bool heliocentricNow = Model().CoordinateOrigin() == CoordinateOrigin::Heliocentric;
    if (heliocentricBefore != heliocentricNow || tableBefore != &Model().EphemerisBodies()) PopulateSelectableBodies();
}

void EphemeridesStudyViewModelBase::PopulateSelectableBodies() {
    bodies_->Populate(Model().EphemerisBodies().FilterBodies(
        /*includePlanets*/ true, /*includeMinorBodies*/ true, Capabilities().IncludeDiurnalAngles,
        /*includeLunarAxes*/ true, /*onlyRetrograding*/ false, /*includeUranians*/ true));
}

RecordGeneratorStudyViewModel::MetricRows EphemeridesStudyViewModelBase::CreateSelectableMetrics(
    SwissEphemeris::ReferencePlane plane) const {
    MetricRows rows;
    for (const auto metric : {EphemerisMetric::Longitude, EphemerisMetric::SignPosition, EphemerisMetric::Latitude,
                              EphemerisMetric::Distance, EphemerisMetric::Speed})
        rows.push_back(std::make_shared<SelectableEphemerisMetric>(
            metric, SelectableEphemerisMetric::GetDisplayName(metric, plane), false));
    return rows;
}

void EphemeridesStudyViewModelBase::PopulateSelectableMetrics() {
    metrics_->Populate(CreateSelectableMetrics(Model().ReferencePlane));
}

void EphemeridesStudyViewModelBase::UpdateMetricDisplayNames() {
    for (const auto& row : MetricItems())
        row->SetName(SelectableEphemerisMetric::GetDisplayName(row->Metric(), Model().ReferencePlane));
}

void EphemeridesStudyViewModelBase::ApplyMetricPlaneGate() { RunMetricPlaneGate(MetricItems(), Model().ReferencePlane); }

RecordGeneratorStudyViewModel::MetricRows EphemeridesStudyViewModelBase::MetricItems() const {
    return {metrics_->Items().begin(), metrics_->Items().end()};
}

void EphemeridesStudyViewModelBase::OnBodySelectionsChanged() {
    RefreshRunRule();
    MarkDirty();
    ApplyMetricPlaneGate();
    emit RecordColumnsChanged();
}

void EphemeridesStudyViewModelBase::OnMetricSelectionsChanged() {
    MarkDirty();
    emit MetricSelectionsChanged();
}

void EphemeridesStudyViewModelBase::Dispose(bool disposing) {
    if (disposing && !IsDisposed()) {
        bodies_->Dispose();
        metrics_->Dispose();
    }
    RecordGeneratorStudyViewModel::Dispose(disposing);
}

}  // namespace Vantel::Controls::SwissEph::ViewModels
