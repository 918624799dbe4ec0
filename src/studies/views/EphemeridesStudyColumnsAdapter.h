/*
 * Lets a view work with an ephemerides study through the record-columns interface, while code that
 * needs the full view model can still reach it through the adapter.
 */
#pragma once

#include "studies/views/IRecordColumnsStudy.h"
#include "studies/viewmodels/EphemeridesStudyViewModelBase.h"

namespace Vantel::Controls::SwissEph {

// An ephemerides study view model as the study view base sees it.
class EphemeridesStudyColumnsAdapter final : public IRecordColumnsStudy {
public:
    // Connects the study's change signals at once, so changes are forwarded from construction on.
    explicit EphemeridesStudyColumnsAdapter(ViewModels::EphemeridesStudyViewModelBase& study);

    ViewModels::EphemeridesStudyViewModelBase& Study() const { return study_; }

    std::shared_ptr<PresentationServices::Services::DataGridLayout> DataGridLayout() const override;
    void SetDataGridLayout(std::shared_ptr<PresentationServices::Services::DataGridLayout> value) override;
    std::vector<RecordGenerators::Factories::RecordMetric> BuildRecordMetricSpec() override;
    SwissEphemeris::ReferencePlane ReferencePlane() const override;
    bool IsMetricTypeChosen(RecordMetricType type) const override;
    bool IsMetricTypeSelected(RecordMetricType type) const override;
    bool IsLocked() const override;
    bool IsApplyingMetricPlaneGate() const override;
    void ExportToCsv(const std::vector<RecordGenerators::Export::ExportColumn>& columns) override;
    std::string CopiedRecordsPreamble(bool markdown) const override;
    RecordsTableModel& Records() override;

private:
    // Held by reference and not owned: the study must outlive the adapter, since each override
    // reads through it.
    ViewModels::EphemeridesStudyViewModelBase& study_;
};

}  // namespace Vantel::Controls::SwissEph
