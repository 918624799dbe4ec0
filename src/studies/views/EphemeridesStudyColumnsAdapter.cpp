/*
 * Each call is passed straight on to the wrapped view model, and three of its change signals are
 * re-emitted as the interface's own, so listeners need no knowledge of the concrete study. Nothing
 * is cached here, so each read shows the view model's present state.
 */
#include "studies/views/EphemeridesStudyColumnsAdapter.h"

#include "records/Studies.h"

namespace Vantel::Controls::SwissEph {

EphemeridesStudyColumnsAdapter::EphemeridesStudyColumnsAdapter(ViewModels::EphemeridesStudyViewModelBase& study)
    : study_(study) {
    using Study = ViewModels::EphemeridesStudyViewModelBase;
    // Signal to signal: a change in the study is announced by the adapter in the same call. Qt
    // drops these links when either object is destroyed.
    connect(&study_, &Study::RecordColumnsChanged, this, &IRecordColumnsStudy::RecordColumnsChanged);
    connect(&study_, &Study::MetricSelectionsChanged, this, &IRecordColumnsStudy::MetricSelectionsChanged);
    connect(&study_, &Study::ReferencePlaneChanged, this, &IRecordColumnsStudy::ReferencePlaneChanged);
}

std::shared_ptr<PresentationServices::Services::DataGridLayout> EphemeridesStudyColumnsAdapter::DataGridLayout() const {
    return study_.DataGridLayout();
}
void EphemeridesStudyColumnsAdapter::SetDataGridLayout(std::shared_ptr<PresentationServices::Services::DataGridLayout> value) {
    study_.SetDataGridLayout(std::move(value));
}
// The spec comes from the generator study behind the view model, not from the view model itself.
// The cast is to a reference, so a generator study of another type throws std::bad_cast instead of
// giving an empty spec.
std::vector<RecordGenerators::Factories::RecordMetric> EphemeridesStudyColumnsAdapter::BuildRecordMetricSpec() {
    return dynamic_cast<RecordGenerators::Studies::RecordGeneratorStudy&>(study_.GeneratorStudy()).BuildRecordMetricSpec();
}
SwissEphemeris::ReferencePlane EphemeridesStudyColumnsAdapter::ReferencePlane() const { return study_.ReferencePlane(); }
bool EphemeridesStudyColumnsAdapter::IsMetricTypeChosen(RecordMetricType type) const { return study_.IsMetricTypeChosen(type); }
bool EphemeridesStudyColumnsAdapter::IsMetricTypeSelected(RecordMetricType type) const { return study_.IsMetricTypeSelected(type); }
bool EphemeridesStudyColumnsAdapter::IsLocked() const { return study_.IsLocked(); }
bool EphemeridesStudyColumnsAdapter::IsApplyingMetricPlaneGate() const { return study_.IsApplyingMetricPlaneGate(); }
std::string EphemeridesStudyColumnsAdapter::CopiedRecordsPreamble(bool markdown) const {
    return study_.CopiedRecordsPreamble(markdown);
}

// The export runs through the study's command, with the caller's columns as its argument.
void EphemeridesStudyColumnsAdapter::ExportToCsv(const std::vector<RecordGenerators::Export::ExportColumn>& columns) {
    study_.ExportToCsvCmd().Execute(columns);
}
RecordsTableModel& EphemeridesStudyColumnsAdapter::Records() {
    return study_.Records();
}

}  // namespace Vantel::Controls::SwissEph
