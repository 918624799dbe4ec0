#pragma once

#include <QString>
#include <memory>
#include <string>

#include "controls/Input/ValueConverters/IValueConverter.h"
#include "studies/views/GeneratorStudyViewBase.h"

class QLineEdit;

namespace Vantel::Controls::SwissEph {
class BasicEphemerisSettingsPanel;
class EphemerisDateRangePanel;
class GroupedSelectableBodiesListBox;
class RecordStatsView;
class RecordsDataGrid;
class SelectableMetricsListBox;
class StudyExecutionButtonBar;
namespace ViewModels {
class EphemeridesStudyViewModelBase;
}
}  // namespace Vantel::Controls::SwissEph

namespace Ulzo::Views {

class RecordSelectionBinding;

// The screen of one ephemerides study: a settings column of fixed width on the
// left (name, basic settings, date range, bodies and metrics), and the records
// grid with its statistics and the execution bar taking the rest. The three
// study kinds share it and differ only in their names and default layout.
//
// Without a view model every element stays at its default. The records grid
// is built for the study the first time the view is shown with one.
class EphemeridesStudyView : public Vantel::Controls::SwissEph::GeneratorStudyViewBase {
    Q_OBJECT
public:
    using StudyViewModel = Vantel::Controls::SwissEph::ViewModels::EphemeridesStudyViewModelBase;

    struct Names {
        QString View;
        QString RecordStats;
        std::string Layout;
    };

    static constexpr const char* BoolToOpacityConverterKey = "BoolToOpacityConverter";

    ~EphemeridesStudyView() override;

    // The study shown, or null. Whoever sets it keeps it alive until the view
    // is given another or none, or is destroyed.
    void setViewModel(StudyViewModel* study);
    StudyViewModel* viewModel() const { return study_; }

    QLineEdit* StudyNameTextBox = nullptr;
    Vantel::Controls::SwissEph::BasicEphemerisSettingsPanel* BasicEphemerisSettingsPanel = nullptr;
    Vantel::Controls::SwissEph::EphemerisDateRangePanel* EphemerisDateRangePanel = nullptr;
    Vantel::Controls::SwissEph::GroupedSelectableBodiesListBox* BodiesListBox = nullptr;
    Vantel::Controls::SwissEph::SelectableMetricsListBox* MetricsListBox = nullptr;
    QWidget* RecordsGridClipContentControl = nullptr;
    Vantel::Controls::SwissEph::RecordsDataGrid* RecordsDataGrid = nullptr;
    Vantel::Controls::SwissEph::RecordStatsView* RecordStats = nullptr;
    Vantel::Controls::SwissEph::StudyExecutionButtonBar* StudyExecutionButtonBar = nullptr;

    // The view's own resources; the converter is built on the first lookup.
    // Null for a key the view does not declare.
    std::shared_ptr<const Vantel::Controls::ValueConverters::IValueConverter> FindResource(const QString& key);

protected:
    EphemeridesStudyView(const Names& names, const Vantel::Controls::SwissEph::StudyViewServices& services,
                         QWidget* parent = nullptr);

    void showEvent(QShowEvent* event) override;

private:
    void InitializeComponent(const Names& names);
    QWidget* BuildSettingsColumn();
    QWidget* BuildResultsColumn(const Names& names);
    void Bind();
    void Unbind();
    void ReadStudy();
    void InitializeRecordsGrid();

    StudyViewModel* study_ = nullptr;
    RecordSelectionBinding* selection_ = nullptr;
    bool gridInitialized_ = false;
    std::shared_ptr<const Vantel::Controls::ValueConverters::IValueConverter> boolToOpacityConverter_;
};

}  // namespace Ulzo::Views
