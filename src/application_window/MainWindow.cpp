/*
 * Builds the main window and keeps its widgets in step with the main view model. The constructor
 * creates the widgets, connects the view model's signals to small methods that read the current
 * state afresh, then calls those methods once to fill the window. Connections to the current
 * workspace hang on a separate scope object, so one workspace can be unbound and the next bound
 * without touching the rest. Closing takes two passes: closeEvent refuses the first and asks the
 * view model, whose closeRequested signal approves the second.
 */
#include "application_window/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app_viewmodels/MainViewModel.h"
#include "application_window/ActivityRing.h"
#include "application_window/ExportOptionActions.h"
#include "application_window/GlyphIcon.h"
#include "application_window/MainWindowLayout.h"
#include "application_window/MainWindowStyle.h"
#include "application_window/WindowCommandBindings.h"
#include "controls/StatusIndicator.h"
#include "controls/ThemeResources.h"
#include "controls/ThemeSwitch.h"
#include "core/Exceptions.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/IconHelper.h"
#include "dialog_services/PathIcon.h"
#include "dialog_services/WindowStartupLocation.h"
#include "study_kind_views/StudyTypeToGeometryConverter.h"
#include "study_kind_views/StudyViewHost.h"

namespace Ulzo::ApplicationWindow {

using Ulzo::Controls::ListBoxDragReorder;
using Ulzo::Controls::ListBoxKeyboardReorder;

// The order of the steps matters. commands_ and exportOptions_ are used while the menus are
// filled, so they exist before BuildMenuBar, and the first Show calls come after the widgets they
// write to.
MainWindow::MainWindow(std::shared_ptr<AppViewModels::MainViewModel> mainViewModel,
                       const Ulzo::StudyViews::StudyViewServices& studyViews, QWidget* parent)
    : QWidget(parent, Qt::Window), mainViewModel_(std::move(mainViewModel)) {
    if (!mainViewModel_) throw Ulzo::Core::ArgumentException("mainViewModel");
    setObjectName(QStringLiteral("MainWindow"));
    setMinimumSize(MinimumWidth, MinimumHeight);
    resize(MinimumWidth, MinimumHeight);
    setAttribute(Qt::WA_StyledBackground);
    commands_ = std::make_unique<WindowCommandBindings>(mainViewModel_);
    studyTypeToGeometry_ = std::make_shared<Ulzo::StudyKindViews::StudyTypeToGeometryConverter>();
    logger_ = Ulzo::Core::GetLogger("Ulzo.Views.MainWindow");

    // The content fades in over the window's ground when the window first shows.
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("MainWindowContent"));
    frame->addWidget(content);
    Ulzo::DialogServices::AppEntrance::Attach(content);
    auto* root = new QVBoxLayout(content);
    root->setContentsMargins(15, 2, 15, 15);
    root->setSpacing(0);
    exportOptions_ = new ExportOptionActions(studyViews.ExportSettings, this);
    root->addWidget(BuildMenuBar());
    root->addWidget(BuildToolbar());
    root->addWidget(BuildStudiesArea(studyViews), 1);
    // Placed by hand above the layout: the studies list's drag ghost moves on it.
    dragAdornerCanvas_ = new QWidget(this);
    dragAdornerCanvas_->setObjectName(QStringLiteral("DragAdornerCanvas"));
    // The canvas covers the whole window, so without this it would take the clicks meant for the
    // widgets beneath.
    dragAdornerCanvas_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragAdornerCanvas_->setAttribute(Qt::WA_NoSystemBackground);
    // Comes before BuildKeyBindings, which adds its shortcuts only if no system menu bar was made,
    // and after BuildMenuBar, which creates the study menu helper both bars share.
    BuildNativeMenuBar();
    BuildKeyBindings();

    connect(mainViewModel_.get(), &AppViewModels::MainViewModel::closeRequested, this,
            &MainWindow::CloseAfterViewModelRequest);

    dragReorder_ = std::make_unique<ListBoxDragReorder<StudyPtr>>(
        studiesListBox_, dragAdornerCanvas_, DragGhostWidth,
        [this](const StudyPtr& study) { return BuildStudyGhostContent(study); },
        [this](int from, int to) { MoveStudy(from, to); });
    if (logger_) dragReorder_->SetLogger(*logger_);
    keyboardReorder_ = std::make_unique<ListBoxKeyboardReorder<StudyPtr>>(
        studiesListBox_, [this](int from, int to) { MoveStudy(from, to); });
    // The window would hand its first focus to the first button of the
    // toolbar, which then wears its focus look from start-up; the studies
    // list is where the keyboard starts.
    studiesListBox_->setFocus(Qt::OtherFocusReason);

    const QIcon icon = Ulzo::DialogServices::IconHelper::CreateWindowIconFromAsset(QString::fromLatin1(IconAsset));
    if (!icon.isNull()) setWindowIcon(icon);

    using Main = AppViewModels::MainViewModel;
    connect(mainViewModel_.get(), &Main::WorkspaceViewModelChanged, this, &MainWindow::OnWorkspaceReplaced);
    connect(mainViewModel_.get(), &Main::IsDarkThemeChanged, this, [this] {
        // The switch's signals are held back while it is set, so a change that came from the view
        // model is not sent out again as if the user had made it.
        const QSignalBlocker quiet(themeSwitch_);
        themeSwitch_->setChecked(mainViewModel_->IsDarkTheme());
    });
    connect(mainViewModel_.get(), &Main::IsUpdateAvailableChanged, this, &MainWindow::ShowUpdateNotice);
    connect(mainViewModel_.get(), &Main::UpdateMessageChanged, this, &MainWindow::ShowUpdateNotice);
    auto* activity = &mainViewModel_->ActivityReportingService();
    using Activity = Ulzo::Services::IActivityReportingService;
    connect(activity, &Activity::ActivityTextChanged, this, &MainWindow::ShowActivity);
    connect(activity, &Activity::IsIdleChanged, this, &MainWindow::ShowActivity);
    const auto* recentFiles = &mainViewModel_->RecentFilesManager().RecentFilePaths();
    connect(recentFiles, &QAbstractItemModel::modelReset, this, &MainWindow::RebuildRecentFiles);
    connect(recentFiles, &QAbstractItemModel::rowsInserted, this, &MainWindow::RebuildRecentFiles);
    connect(recentFiles, &QAbstractItemModel::rowsRemoved, this, &MainWindow::RebuildRecentFiles);
    RebuildRecentFiles();
    BindWorkspace();
    ShowUpdateNotice();
    ShowActivity();
    {
        const QSignalBlocker quiet(themeSwitch_);
        themeSwitch_->setChecked(mainViewModel_->IsDarkTheme());
    }

    // Told once per switch, after the application has taken the new colours.
    connect(&Ulzo::Controls::ThemeResources::Instance(), &Ulzo::Controls::ThemeResources::Changed, this,
            [this] { ApplyTheme(); });
    setStyleSheet(MainWindowStyleSheet());
    ApplyTheme();
}

MainWindow::~MainWindow() {
    // Both helpers work on widgets that QWidget's destructor deletes later, so they go first. The
    // system menu bar has no parent to delete it; where none was made the pointer is null and the
    // delete does nothing.
    dragReorder_.reset();
    keyboardReorder_.reset();
    delete nativeMenuBar_.data();
}

// cocoa is Qt's platform plugin for macOS; a run there with another plugin, such as offscreen,
// counts as having no system menu bar.
bool MainWindow::PlatformHasSystemMenuBar() { return QGuiApplication::platformName() == QLatin1String("cocoa"); }

void MainWindow::RememberLayoutIn(std::shared_ptr<Ulzo::Services::IWindowLayoutService> memory) {
    layoutMemory_ = std::move(memory);
    const auto stored = layoutMemory_ ? layoutMemory_->Stored() : std::nullopt;
    if (!stored) return;
    // Place and splitter are judged apart, so a lost screen does not cost the splitter sizes. A
    // layout 1200 wide at X -1150, with one screen starting at 0, leaves 50 pixels of title band
    // on it, under the 100 asked for, and showEvent centres the window instead.
    if (FitsOnScreens(*stored, AvailableScreenAreas())) {
        setGeometry(stored->X, stored->Y, stored->Width, stored->Height);
        if (stored->Maximized) setWindowState(windowState() | Qt::WindowMaximized);
        placed_ = true;
    }
    if (FitsSplitter(stored->SplitterSizes, studiesSplitter_->count()))
        rememberedSplitterSizes_ = QList<int>(stored->SplitterSizes.begin(), stored->SplitterSizes.end());
}

// Both steps are done at most once: the exchange empties the remembered sizes and placed_ stays
// set, so hiding and showing the window again keeps what the user has moved since.
void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Given before the splitter has its width, the sizes would be scaled to
    // the width it had then.
    if (!rememberedSplitterSizes_.isEmpty()) studiesSplitter_->setSizes(std::exchange(rememberedSplitterSizes_, {}));
    if (placed_) return;
    placed_ = true;
    Ulzo::DialogServices::PlaceWindow(this, Ulzo::DialogServices::WindowStartupLocation::CenterScreen);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    dragAdornerCanvas_->setGeometry(rect());
    dragAdornerCanvas_->raise();
    if (IsNarrow() == lampsNarrow_) return;
    lampsNarrow_ = IsNarrow();
    for (QWidget* lamp : {static_cast<QWidget*>(runningLamp_), static_cast<QWidget*>(savedLamp_)})
        FadeLamp(lamp, !lampsNarrow_);
}

// A narrow window lets its lamps fade out quickly and brings them back more
// slowly; each fade starts from wherever the last one left the lamp.
void MainWindow::FadeLamp(QWidget* lamp, bool shown) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(lamp->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(lamp);
        effect->setOpacity(lamp->isVisible() ? 1.0 : 0.0);
        lamp->setGraphicsEffect(effect);
    }
    auto* fade = lamp->findChild<QPropertyAnimation*>(QStringLiteral("LampFade"));
    if (!fade) {
        fade = new QPropertyAnimation(effect, "opacity", lamp);
        fade->setObjectName(QStringLiteral("LampFade"));
        // finished is not emitted when stop() interrupts a run, so a fade-out cut short leaves the
        // lamp shown. At 0 the lamp is hidden as well, which gives its room back to the layout.
        connect(fade, &QPropertyAnimation::finished, lamp, [lamp, effect] {
            if (effect->opacity() == 0.0) lamp->hide();
        });
    }
    // Stopped before the opacity is read as the new start. A fade-out caught at 0.4 turns into a
    // fade-in from 0.4 to 1.0, which still takes the full 400 ms.
    fade->stop();
    if (shown) lamp->show();
    fade->setStartValue(effect->opacity());
    fade->setEndValue(shown ? 1.0 : 0.0);
    fade->setDuration(shown ? LampFadeInMs : LampFadeOutMs);
    fade->start();
}

// A close by the user never closes by itself: the main view model decides,
// after asking about a running study and unsaved changes, and asks the
// window to close when it may.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (closeApproved_) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    // Asked in a later turn of the event loop, so this close event is finished before the view
    // model starts its questions. The approved close comes back through here with closeApproved_
    // set.
    QTimer::singleShot(0, this, [this] { Window_OnClosing(); });
}

void MainWindow::Window_OnClosing() {
    // Called from a timer, where an exception must not escape into Qt's event loop. After a
    // failure the window stays open unless approval had already been given.
    try {
        mainViewModel_->RequestWindowClose();
    } catch (...) {
        if (logger_) logger_->LogError(std::current_exception(), "Handling the window-closing request failed");
    }
}

void MainWindow::CloseAfterViewModelRequest() {
    // The flag comes first, since close() runs closeEvent at once. The layout is captured while
    // the window still has its place and state.
    closeApproved_ = true;
    if (layoutMemory_) layoutMemory_->Remember(CaptureLayout(*this, *studiesSplitter_));
    close();
}

// The old scope goes first, so signals of the earlier workspace no longer reach the window. The
// Show calls at the end are needed because the connections report later changes, not the new
// workspace's present state.
void MainWindow::BindWorkspace() {
    // The connections to the workspace before end with their scope.
    workspaceScope_ = std::make_unique<QObject>();
    const auto& workspace = mainViewModel_->WorkspaceViewModel();
    boundWorkspace_ = workspace;
    ShowStudies(workspace->StudyViewModels());
    using Workspace = WorkspaceViewModels::WorkspaceViewModel;
    QObject* scope = workspaceScope_.get();
    connect(workspace.get(), &Workspace::NameChanged, scope, [this] { ShowTitle(); });
    connect(workspace.get(), &Workspace::SelectedStudyViewModelChanged, scope, [this] { ShowSelection(); });
    connect(workspace.get(), &Workspace::IsLockedChanged, scope, [this] { ShowLockState(); });
    connect(workspace.get(), &Workspace::IsAnyStudyRunningChanged, scope, [this] { ShowLamps(); });
    connect(workspace.get(), &Workspace::IsDirtyChanged, scope, [this] { ShowLamps(); });
    commands_->RebindWorkspaceCommands();
    ShowTitle();
    ShowSelection();
    ShowLockState();
    ShowLamps();
}

// The flag is raised before BindWorkspace, so the selection is shown with it set. The constructor
// calls BindWorkspace directly, so the first workspace does not raise it.
void MainWindow::OnWorkspaceReplaced() {
    // The turn that brings a workspace (an open's completion) fills the
    // list and picks the study; its view, the costliest part, comes on
    // screen over the next turns.
    workspaceArriving_ = true;
    QMetaObject::invokeMethod(
        this, [this] { workspaceArriving_ = false; }, Qt::QueuedConnection);
    BindWorkspace();
}

void MainWindow::ShowTitle() {
    setWindowTitle(
        QStringLiteral("Ulzo - %1").arg(QString::fromStdString(mainViewModel_->WorkspaceViewModel()->Name())));
}

void MainWindow::ShowLockState() {
    const bool locked = mainViewModel_->WorkspaceViewModel()->IsLocked();
    newWorkspaceButton_->setEnabled(!locked && mainViewModel_->NewWorkspaceCmd().CanExecute());
    studyHost_->setEnabled(!locked);
    recentFilesMenu_->setEnabled(!locked);
}

void MainWindow::ShowLamps() {
    const auto& workspace = mainViewModel_->WorkspaceViewModel();
    const bool running = workspace->IsAnyStudyRunning();
    const bool saved = !workspace->IsDirty();
    runningLamp_->SetStatus(running);
    savedLamp_->SetStatus(saved);
    // The colour alone says little to whoever has not learnt it.
    runningLamp_->setToolTip(running ? QStringLiteral("Green: a study is running.")
                                     : QStringLiteral("Red: no study is running."));
    savedLamp_->setToolTip(saved ? QStringLiteral("Green: every change is saved.")
                                 : QStringLiteral("Red: the workspace has unsaved changes."));
}

void MainWindow::ShowUpdateNotice() {
    // Both update signals lead here and both values are read, so it does not matter which of them
    // changes first.
    updateButton_->setVisible(mainViewModel_->IsUpdateAvailable());
    updateButton_->setToolTip(QString::fromStdString(mainViewModel_->UpdateMessage()));
}

// An item view paints its rows on its viewport, so that is what has to be repainted. The ring gets
// the same green in either theme.
void MainWindow::ApplyTheme() {
    // The icons are drawn in the colours of the theme they are painted in.
    studiesListBox_->viewport()->update();
    activityRing_->SetColor(QColor(0x00, 0x80, 0x00));
}

}  // namespace Ulzo::ApplicationWindow
