/*
 * Presents an EphemeridesStudyViewModel through the IRecordColumnsStudy interface by forwarding
 * calls to it and relaying three of its change signals. It keeps no state beyond a reference to
 * the study, so what a getter returns is the study's current value.
 */
#include "study_views/EphemeridesStudyColumnsAdapter.h"

#include "records/Studies.h"

namespace Ulzo::StudyViews {

EphemeridesStudyColumnsAdapter::EphemeridesStudyColumnsAdapter(Ulzo::StudyViewModels::EphemeridesStudyViewModel& study)
    : study_(study) {
    using Study = Ulzo::StudyViewModels::EphemeridesStudyViewModel;
    // These connect signal to signal: the study's emission is emitted again by the adapter, with
    // no slot between. Qt drops the connections when either object is destroyed.
    connect(&study_, &Study::RecordColumnsChanged, this, &IRecordColumnsStudy::RecordColumnsChanged);
    connect(&study_, &Study::MetricSelectionsChanged, this, &IRecordColumnsStudy::MetricSelectionsChanged);
    connect(&study_, &Study::ReferencePlaneChanged, this, &IRecordColumnsStudy::ReferencePlaneChanged);
}

std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> EphemeridesStudyColumnsAdapter::DataGridLayout() const {
    return study_.DataGridLayout();
}
void EphemeridesStudyColumnsAdapter::SetDataGridLayout(std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> value) {
    study_.SetDataGridLayout(std::move(value));
}
std::vector<Ulzo::Records::RecordMetric> EphemeridesStudyColumnsAdapter::BuildRecordMetricSpec() {
    // The spec comes from the generator study behind the view model, which must also be a
    // RecordGeneratorStudy. A cast to a reference has no null result, so any other type throws
    // std::bad_cast.
    return dynamic_cast<Ulzo::Records::RecordGeneratorStudy&>(study_.GeneratorStudy()).BuildRecordMetricSpec();
}
EphemerisEngine::ReferencePlane EphemeridesStudyColumnsAdapter::ReferencePlane() const {
    return study_.ReferencePlane();
}
bool EphemeridesStudyColumnsAdapter::IsMetricTypeChosen(RecordMetricType type) const { return study_.IsMetricTypeChosen(type); }
bool EphemeridesStudyColumnsAdapter::IsMetricTypeSelected(RecordMetricType type) const { return study_.IsMetricTypeSelected(type); }
bool EphemeridesStudyColumnsAdapter::IsLocked() const { return study_.IsLocked(); }
bool EphemeridesStudyColumnsAdapter::IsApplyingMetricPlaneGate() const { return study_.IsApplyingMetricPlaneGate(); }
std::string EphemeridesStudyColumnsAdapter::CopiedRecordsPreamble(bool markdown) const {
    return study_.CopiedRecordsPreamble(markdown);
}

void EphemeridesStudyColumnsAdapter::ExportToCsv(const std::vector<Ulzo::Records::ExportColumn>& columns) {
    // The export runs through the study's own command, with the columns as its argument.
    study_.ExportToCsvCmd().Execute(columns);
}
Ulzo::StudyViewModels::RecordsTableModel& EphemeridesStudyColumnsAdapter::Records() { return study_.Records(); }

}  // namespace Ulzo::StudyViews
