#pragma once

#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <string_view>

#include "controls/ListBoxDragReorder.h"
#include "controls/ListBoxKeyboardReorder.h"
#include "core/Logging.h"
#include "dialog_services/PathIcon.h"
#include "services/WindowLayoutService.h"
#include "study_views/StudyViewServices.h"
#include "workspace_viewmodels/StudiesListModel.h"

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QSplitter;

namespace Ulzo::Controls {
class StatusIndicator;
class ThemeSwitch;
}  // namespace Ulzo::Controls
namespace Ulzo::StudyKindViews {
class StudyTypeToGeometryConverter;
}
namespace Ulzo::DialogServices {
class StreamGeometry;
}
namespace Ulzo::AppViewModels {
class MainViewModel;
}

namespace Ulzo::StudyKindViews {
class StudyViewHost;
}  // namespace Ulzo::StudyKindViews

namespace Ulzo::ApplicationWindow {

class ActivityRing;
class ExportOptionActions;
class StudyMenuActions;
class WindowCommandBindings;
struct MenuEntry;

// The application's main window: the menu bar, the tool bar with its lamps
// and theme switch, the studies list, the selected study's view and the status
// line, all following the main view model. Closing goes through the view
// model's exit command, which asks about unsaved changes first. Every named
// part carries its name as object name, so tests and UI automation find it.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    using StudyPtr = WorkspaceViewModels::StudiesListModel::StudyPtr;

    static constexpr int MinimumWidth = 1200;
    static constexpr int MinimumHeight = 600;
    // Below this width the lamps give their room to the buttons.
    static constexpr int NarrowWidth = 600;
    static constexpr int DragGhostWidth = 248;
    static constexpr const char* IconAsset = "Assets/Icons/ulzo.ico";

    // The study views are built with studyViews, each the first time its
    // study is selected.
    MainWindow(std::shared_ptr<AppViewModels::MainViewModel> mainViewModel,
               const Ulzo::StudyViews::StudyViewServices& studyViews, QWidget* parent = nullptr);
    ~MainWindow() override;

    const std::shared_ptr<AppViewModels::MainViewModel>& ViewModel() const { return mainViewModel_; }

    QMenuBar* MenuBar() const { return menuBar_; }
    // The copy for a system menu bar; null where the platform has none.
    QMenuBar* NativeMenuBar() const { return nativeMenuBar_; }
    QMenu* RecentFilesMenu() const { return recentFilesMenu_; }
    QListView* StudiesListBox() const { return studiesListBox_; }
    StudyKindViews::StudyViewHost* StudyContentControl() const { return studyHost_; }
    QWidget* Watermark() const { return watermark_; }
    QLabel* ActivityText() const { return activityText_; }
    ActivityRing* ActivityProgressRing() const { return activityRing_; }
    bool IsNarrow() const { return width() < NarrowWidth; }
    static constexpr int LampFadeOutMs = 100;
    static constexpr int LampFadeInMs = 400;

    static bool PlatformHasSystemMenuBar();

    // The studies list's handlers: Delete and Backspace delete the selected
    // study; a reorder moves it and keeps it selected.
    void StudiesListBox_OnKeyDown(int key);
    void MoveStudy(int oldIndex, int newIndex);
    QWidget* BuildStudyGhostContent(const StudyPtr& study);

    // Closes for good once the view model has agreed.
    void CloseAfterViewModelRequest();

    // Before the first show: takes the place, size, state and splitter of the
    // last session from `memory` where they still fit the screens, and hands
    // it this session's when the window closes.
    void RememberLayoutIn(std::shared_ptr<Ulzo::Services::IWindowLayoutService> memory);
    QSplitter* StudiesSplitter() const { return studiesSplitter_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FadeLamp(QWidget* lamp, bool shown);
    QWidget* BuildMenuBar();
    void AddMenuEntries(QMenuBar* bar, const std::vector<MenuEntry>& entries, bool inWindow);
    void BuildNativeMenuBar();
    void BuildKeyBindings();
    QWidget* BuildToolbar();
    QWidget* BuildStudiesArea(const Ulzo::StudyViews::StudyViewServices& studyViews);
    QWidget* BuildStudiesList();
    QWidget* BuildStatusLine();
    QWidget* BuildStudyArea(const Ulzo::StudyViews::StudyViewServices& studyViews);
    QPushButton* AddToolbarButton(QWidget* row, const char* name, int leftMargin, const char* iconKey,
                                  const char* glyphColorKey);

    void Window_OnClosing();
    void BindWorkspace();
    void OnWorkspaceReplaced();
    void ShowTitle();
    void ShowStudies(WorkspaceViewModels::StudiesListModel& studies);
    void ShowSelection();
    void ShowLockState();
    void ShowLamps();
    void ShowUpdateNotice();
    void ShowActivity();
    void OnListSelectionChanged();
    void RebuildRecentFiles();
    void ApplyTheme();
    QIcon StudyIcon(const StudyPtr& study) const;
    QImage StudyGlyph(const StudyPtr& study, int size) const;
    std::shared_ptr<const Ulzo::DialogServices::StreamGeometry> StudyShape(const StudyPtr& study) const;

    std::shared_ptr<AppViewModels::MainViewModel> mainViewModel_;
    std::unique_ptr<WindowCommandBindings> commands_;
    StudyMenuActions* studyMenu_ = nullptr;
    ExportOptionActions* exportOptions_ = nullptr;
    std::shared_ptr<const Ulzo::StudyKindViews::StudyTypeToGeometryConverter> studyTypeToGeometry_;
    // Held while bound: the list and the study host show its studies.
    std::shared_ptr<const void> boundWorkspace_;
    // The context of the connections to the bound workspace, replaced on rebinding.
    std::unique_ptr<QObject> workspaceScope_;
    std::optional<Ulzo::Core::Logger> logger_;
    std::shared_ptr<Ulzo::Services::IWindowLayoutService> layoutMemory_;
    // Set once the window has been laid out at its first show.
    QList<int> rememberedSplitterSizes_;

    QMenuBar* menuBar_ = nullptr;
    QPointer<QMenuBar> nativeMenuBar_;
    QMenu* recentFilesMenu_ = nullptr;
    QPushButton* newWorkspaceButton_ = nullptr;
    QPushButton* updateButton_ = nullptr;
    Ulzo::Controls::StatusIndicator* runningLamp_ = nullptr;
    Ulzo::Controls::StatusIndicator* savedLamp_ = nullptr;
    Ulzo::Controls::ThemeSwitch* themeSwitch_ = nullptr;
    QSplitter* studiesSplitter_ = nullptr;
    QListView* studiesListBox_ = nullptr;
    // The bound workspace's studies, which the list shows.
    WorkspaceViewModels::StudiesListModel* studiesModel_ = nullptr;
    StudyKindViews::StudyViewHost* studyHost_ = nullptr;
    Ulzo::DialogServices::PathIcon* watermark_ = nullptr;
    QLabel* activityText_ = nullptr;
    ActivityRing* activityRing_ = nullptr;
    QWidget* dragAdornerCanvas_ = nullptr;
    std::unique_ptr<Ulzo::Controls::ListBoxDragReorder<StudyPtr>> dragReorder_;
    std::unique_ptr<Ulzo::Controls::ListBoxKeyboardReorder<StudyPtr>> keyboardReorder_;

    bool closeApproved_ = false;
    bool placed_ = false;
    bool lampsNarrow_ = false;
    bool syncingSelection_ = false;
    // Set from a workspace's arrival until the event loop's next turn.
    bool workspaceArriving_ = false;
};

}  // namespace Ulzo::ApplicationWindow
