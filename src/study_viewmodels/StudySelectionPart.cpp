/*
 * Keeps the body and metric pick lists of a study in step with its model. The constructor fills
 * both lists from the model and then lets the metric plane gate adjust the metric rows for the
 * reference plane. From then on a changed selection comes back through a callback that refreshes
 * the run rule, marks the study dirty and emits a signal on the study. Column queries translate a
 * record column into the metric row behind it and read that row's state. The study's lock is
 * copied into both lists, so the copies have to be renewed when it changes.
 */
#include "study_viewmodels/StudySelectionPart.h"

#include <algorithm>

#include "ephemeris/DateTimeExceptions.h"
#include "study_selection/MetricPlaneGate.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"

namespace Ulzo::StudyViewModels {

using namespace Ulzo::EphemerisEngine;
using Ulzo::Records::RecordMetricType;

StudySelectionPart::StudySelectionPart(EphemeridesStudyViewModel& study, const ViewModelServices& services)
    : study_(study), includeDiurnalAngles_(services.Capabilities().IncludeDiurnalAngles) {
    auto& model = study_.Model();
    // The lock is read through the study at each call, and both callbacks capture this object, so
    // it must stay at one address while the facet can call back.
    bodies_ = std::make_unique<StudySelection::BodySelectionFacet>(
        [this] { return study_.IsLocked(); }, services.SelectableBodiesPresetManager(),
        Ulzo::Presets::BodyListCategory::Single, model.Bodies, services.StudyDialogService(),
        [this] { OnBodySelectionsChanged(); });
    // Rows must exist before the model's bodies can be matched to them, so populating comes before
    // assigning.
    PopulateSelectableBodies();
    bodies_->BodiesManager().AssignBodySelections(model.Bodies, bodies_->Items());

    metrics_ = std::make_unique<MetricFacet>(
        model.Metrics, [](const StudySelection::SelectableEphemerisMetric& row) { return row.Metric(); },
        [this] { OnMetricSelectionsChanged(); });
    metrics_->Populate(CreateSelectableMetrics(model.ReferencePlane));
    metrics_->AssignSelectionsFromModel();
    if (model.Metrics.empty()) {
        // A study that names no metric starts with Sign Position alone, and
        // its model records that choice.
        for (const auto& row : MetricItems()) row->SetIsSelected(row->Metric() == EphemerisMetric::SignPosition);
        metrics_->UpdateModelFromSelections();
    } else if (const auto longitude =
                   StudySelection::MetricPlaneGate::Find(MetricItems(), EphemerisMetric::Longitude)) {
        // A stored list holds the ticks the study was saved with. Held at its
        // stored state, the longitude row is not ticked again by the gate
        // when the user had unticked it; the gate releases it when it does
        // not hold it.
        longitude->Hold(longitude->IsSelected());
    }
    ApplyMetricPlaneGate();
    bodies_->Model().SetIsLocked(study_.IsLocked());
    metrics_->Model().SetIsLocked(study_.IsLocked());
}

void StudySelectionPart::Activate() {
    bodies_->Activate();
    metrics_->Activate();
}

void StudySelectionPart::Dispose() {
    bodies_->Dispose();
    metrics_->Dispose();
}

// Several column types can share one row: Declination maps to the Latitude metric, so it counts as
// selected exactly when the Latitude row is ticked.
bool StudySelectionPart::IsMetricTypeSelected(RecordMetricType type) const {
    // A column of the instant is there only while the study has it on.
    if (Ulzo::Records::IsInstantColumn(type)) return true;
    const EphemerisMetric metric = ToEphemerisMetric(type);
    for (const auto& row : metrics_->Items())
        if (row->Metric() == metric && row->IsSelected()) return true;
    return false;
}

// Same lookup as IsMetricTypeSelected, but it asks KeptSelection instead of the row's present
// tick, so the two can answer differently for one row.
bool StudySelectionPart::IsMetricTypeChosen(RecordMetricType type) const {
    if (Ulzo::Records::IsInstantColumn(type)) return true;
    const EphemerisMetric metric = ToEphemerisMetric(type);
    for (const auto& row : metrics_->Items())
        if (row->Metric() == metric && KeptSelection(*row)) return true;
    return false;
}

bool StudySelectionPart::ShowsAnyMetric() const {
    return std::ranges::any_of(metrics_->Items(), [](const auto& row) { return row->IsSelected(); });
}

EphemerisMetric StudySelectionPart::ToEphemerisMetric(RecordMetricType type) {
    switch (type) {
        case RecordMetricType::Longitude:
        case RecordMetricType::RightAscension:
            return EphemerisMetric::Longitude;
        case RecordMetricType::Latitude:
        case RecordMetricType::Declination:
            return EphemerisMetric::Latitude;
        case RecordMetricType::SignCoordinate:
            return EphemerisMetric::SignPosition;
        case RecordMetricType::Speed:
            return EphemerisMetric::Speed;
        case RecordMetricType::Distance:
            return EphemerisMetric::Distance;
        case RecordMetricType::DeltaT:
        case RecordMetricType::JulianDay:
        case RecordMetricType::UtcIso:
            // These types have no metric row and fall through to the throw, which is why callers
            // answer for instant columns before converting.
            break;
    }
    throw EphemerisEngine::ArgumentOutOfRangeException(
        "The record metric type is not a body-position metric. (Parameter 'type')\nActual value was " +
        std::to_string(static_cast<int>(type)) + ".");
}

void StudySelectionPart::PopulateSelectableBodies() {
    bodies_->Populate(study_.Model().EphemerisBodies().FilterBodies(
        /*includePlanets*/ true, /*includeMinorBodies*/ true, includeDiurnalAngles_,
        /*includeLunarAxes*/ true, /*onlyRetrograding*/ false, /*includeUranians*/ true));
}

// Besides the commands, this renews the lock copies first set in the constructor; without it they
// would keep the old state after a lock or unlock.
void StudySelectionPart::NotifySelectionCommandsCanExecuteChanged() {
    bodies_->NotifySelectionCommandsCanExecuteChanged();
    metrics_->NotifySelectionCommandsCanExecuteChanged();
    bodies_->Model().SetIsLocked(study_.IsLocked());
    metrics_->Model().SetIsLocked(study_.IsLocked());
}

// Renames the existing rows instead of rebuilding them, so their selection state survives the
// change of plane until the gate is applied again.
void StudySelectionPart::FollowReferencePlane() {
    for (const auto& row : MetricItems())
        row->SetName(
            StudySelection::SelectableEphemerisMetric::GetDisplayName(row->Metric(), study_.Model().ReferencePlane));
    ApplyMetricPlaneGate();
}

StudySelectionPart::MetricRows StudySelectionPart::CreateSelectableMetrics(
    EphemerisEngine::ReferencePlane plane) const {
    MetricRows rows;
    for (const auto metric : {EphemerisMetric::Longitude, EphemerisMetric::SignPosition, EphemerisMetric::Latitude,
                              EphemerisMetric::Distance, EphemerisMetric::Speed})
        rows.push_back(std::make_shared<StudySelection::SelectableEphemerisMetric>(
            metric, StudySelection::SelectableEphemerisMetric::GetDisplayName(metric, plane), false));
    // Every row starts unticked; the constructor then ticks them from the model, or Sign Position
    // alone when the model lists no metric.
    return rows;
}

void StudySelectionPart::ApplyMetricPlaneGate() {
    isApplyingMetricPlaneGate_ = true;
    try {
        StudySelection::MetricPlaneGate::Apply(MetricItems(), study_.Model().BuildRecordMetricSpec(),
                                               study_.Model().ReferencePlane);
    } catch (...) {
        // The flag must drop on failure too, or it would go on claiming that the gate is being
        // applied.
        isApplyingMetricPlaneGate_ = false;
        throw;
    }
    isApplyingMetricPlaneGate_ = false;
}

StudySelectionPart::MetricRows StudySelectionPart::MetricItems() const {
    // The vector is new but its pointers are shared, so changes made through it reach the facet's
    // own rows.
    return {metrics_->Items().begin(), metrics_->Items().end()};
}

void StudySelectionPart::OnBodySelectionsChanged() {
    study_.RefreshRunRule();
    study_.MarkDirty();
    // Applied before the signal, so a listener that asks which columns are selected sees the ticks
    // as the gate left them.
    ApplyMetricPlaneGate();
    emit study_.RecordColumnsChanged();
}

void StudySelectionPart::OnMetricSelectionsChanged() {
    study_.RefreshRunRule();
    study_.MarkDirty();
    emit study_.MetricSelectionsChanged();
}

}  // namespace Ulzo::StudyViewModels
