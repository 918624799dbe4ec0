/*
 * Declares an adapter that lets code written against IRecordColumnsStudy work with an
 * EphemeridesStudyViewModel. Calls go through the interface to the wrapped study, and code that
 * needs the concrete view model can get it back from the adapter.
 */
#pragma once

#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/IRecordColumnsStudy.h"

namespace Ulzo::StudyViews {

// An ephemerides study view model as the study view base sees it.
class EphemeridesStudyColumnsAdapter final : public IRecordColumnsStudy {
public:
    explicit EphemeridesStudyColumnsAdapter(Ulzo::StudyViewModels::EphemeridesStudyViewModel& study);

    Ulzo::StudyViewModels::EphemeridesStudyViewModel& Study() const { return study_; }

    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> DataGridLayout() const override;
    void SetDataGridLayout(std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> value) override;
    std::vector<Ulzo::Records::RecordMetric> BuildRecordMetricSpec() override;
    EphemerisEngine::ReferencePlane ReferencePlane() const override;
    bool IsMetricTypeChosen(RecordMetricType type) const override;
    bool IsMetricTypeSelected(RecordMetricType type) const override;
    bool IsLocked() const override;
    bool IsApplyingMetricPlaneGate() const override;
    void ExportToCsv(const std::vector<Ulzo::Records::ExportColumn>& columns) override;
    std::string CopiedRecordsPreamble(bool markdown) const override;
    Ulzo::StudyViewModels::RecordsTableModel& Records() override;

private:
    // Not owned, and fixed at construction: the study must outlive the adapter's use, and showing
    // another study takes another adapter.
    Ulzo::StudyViewModels::EphemeridesStudyViewModel& study_;
};

}  // namespace Ulzo::StudyViews
