#pragma once

#include <QString>
#include <memory>
#include <string>

#include "controls/IValueConverter.h"
#include "study_views/GeneratorStudyViewBase.h"

class QLineEdit;
class QTabWidget;

namespace Ulzo::ChartViews {
class ChartView;
}

namespace Ulzo::StudyViews {
class BasicEphemerisSettingsPanel;
class EphemerisDateRangePanel;
class RecordStatsView;
class RecordsDataGrid;
class StudyExecutionButtonBar;
class StudyEventsPanel;
}  // namespace Ulzo::StudyViews

namespace Ulzo::StudyLists {
class GroupedSelectableBodiesListBox;
class SelectableMetricsListBox;
}  // namespace Ulzo::StudyLists

namespace Ulzo::StudyViewModels {
class EphemeridesStudyViewModel;
}  // namespace Ulzo::StudyViewModels

namespace Ulzo::StudyKindViews {

class ChartTabBinding;
class RecordSelectionBinding;

// The screen of one ephemerides study: a settings column of fixed width on the
// left (name, basic settings, date range, bodies and metrics), and tabs taking
// the rest: "Records", the records grid with its statistics and the execution
// bar, first; then "Events", the study's events. The three
// study kinds share it and differ only in their names and default layout.
//
// Without a view model every element stays at its default. The records grid
// is built for the study the first time the view is shown with one.
class EphemeridesStudyView : public Ulzo::StudyViews::GeneratorStudyViewBase {
    Q_OBJECT
public:
    using StudyViewModel = Ulzo::StudyViewModels::EphemeridesStudyViewModel;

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
    Ulzo::StudyViews::BasicEphemerisSettingsPanel* BasicEphemerisSettingsPanel = nullptr;
    Ulzo::StudyViews::EphemerisDateRangePanel* EphemerisDateRangePanel = nullptr;
    Ulzo::StudyLists::GroupedSelectableBodiesListBox* BodiesListBox = nullptr;
    Ulzo::StudyLists::SelectableMetricsListBox* MetricsListBox = nullptr;
    QWidget* RecordsGridClipContentControl = nullptr;
    Ulzo::StudyViews::RecordsDataGrid* RecordsDataGrid = nullptr;
    Ulzo::ChartViews::ChartView* Chart = nullptr;
    Ulzo::StudyViews::RecordStatsView* RecordStats = nullptr;
    Ulzo::StudyViews::StudyExecutionButtonBar* StudyExecutionButtonBar = nullptr;
    // "Records" first, then "Events" and "Chart".
    QTabWidget* ResultsTabs = nullptr;
    Ulzo::StudyViews::StudyEventsPanel* EventsPanel = nullptr;

    // The view's own resources; the converter is built on the first lookup.
    // Null for a key the view does not declare.
    std::shared_ptr<const Ulzo::Controls::IValueConverter> FindResource(const QString& key);

protected:
    EphemeridesStudyView(const Names& names, const Ulzo::StudyViews::StudyViewServices& services,
                         QWidget* parent = nullptr);

    void showEvent(QShowEvent* event) override;

private:
    void InitializeComponent(const Names& names);
    QWidget* BuildSettingsColumn();
    QWidget* BuildResultsTabs(const Names& names);
    QWidget* BuildRecordsTab(const Names& names);
    void Bind();
    void Unbind();
    void ReadStudy();
    void InitializeRecordsGrid();

    StudyViewModel* study_ = nullptr;
    RecordSelectionBinding* selection_ = nullptr;
    ChartTabBinding* chartBinding_ = nullptr;
    bool gridInitialized_ = false;
    std::shared_ptr<const Ulzo::Controls::IValueConverter> boolToOpacityConverter_;
};

}  // namespace Ulzo::StudyKindViews
