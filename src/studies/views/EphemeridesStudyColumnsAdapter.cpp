#include "studies/views/EphemeridesStudyColumnsAdapter.h"

#include "records/Studies.h"

namespace Vantel::Controls::SwissEph {

std::shared_ptr<PresentationServices::Services::DataGridLayout> EphemeridesStudyColumnsAdapter::DataGridLayout() const {
    return study_.DataGridLayout();
}
void EphemeridesStudyColumnsAdapter::SetDataGridLayout(std::shared_ptr<PresentationServices::Services::DataGridLayout> value) {
    study_.SetDataGridLayout(std::move(value));
}
std::vector<RecordGenerators::Factories::RecordMetric> EphemeridesStudyColumnsAdapter::BuildRecordMetricSpec() {
    return dynamic_cast<RecordGenerators::Studies::RecordGeneratorStudy&>(study_.GeneratorStudy()).BuildRecordMetricSpec();
}
SwissEphemeris::ReferencePlane EphemeridesStudyColumnsAdapter::ReferencePlane() const { return study_.ReferencePlane(); }
bool EphemeridesStudyColumnsAdapter::IsMetricTypeChosen(RecordMetricType type) const { return study_.IsMetricTypeChosen(type); }
bool EphemeridesStudyColumnsAdapter::IsMetricTypeSelected(RecordMetricType type) const { return study_.IsMetricTypeSelected(type); }
bool EphemeridesStudyColumnsAdapter::IsLocked() const { return study_.IsLocked(); }
bool EphemeridesStudyColumnsAdapter::IsApplyingMetricPlaneGate() const { return study_.IsApplyingMetricPlaneGate(); }
Library::SubscriptionId EphemeridesStudyColumnsAdapter::SubscribeRecordColumnsChanged(Handler handler) {
    return study_.SubscribeRecordColumnsChanged(std::move(handler));
}
void EphemeridesStudyColumnsAdapter::UnsubscribeRecordColumnsChanged(Library::SubscriptionId id) {
    study_.UnsubscribeRecordColumnsChanged(id);
}
Library::SubscriptionId EphemeridesStudyColumnsAdapter::SubscribeMetricSelectionsChanged(Handler handler) {
    return study_.SubscribeMetricSelectionsChanged(std::move(handler));
}
void EphemeridesStudyColumnsAdapter::UnsubscribeMetricSelectionsChanged(Library::SubscriptionId id) {
    study_.UnsubscribeMetricSelectionsChanged(id);
}
Library::SubscriptionId EphemeridesStudyColumnsAdapter::SubscribeReferencePlaneChanged(Handler handler) {
    return study_.SubscribeReferencePlaneChanged(std::move(handler));
}
void EphemeridesStudyColumnsAdapter::UnsubscribeReferencePlaneChanged(Library::SubscriptionId id) {
    study_.UnsubscribeReferencePlaneChanged(id);
}
void EphemeridesStudyColumnsAdapter::ExportToCsv(const std::vector<RecordGenerators::Export::ExportColumn>& columns) {
    study_.ExportToCsvCmd().Execute(columns);
}
std::shared_ptr<Library::Collections::ObservableCollection<RecordGenerators::Records::Record>>
EphemeridesStudyColumnsAdapter::Records() {
    return study_.RecordsPtr();
}

}  // namespace Vantel::Controls::SwissEph
