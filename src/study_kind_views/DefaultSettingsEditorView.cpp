/*
 * Builds the two-panel settings window, ties it to an editor view model and steers how it closes.
 * A close goes through at once when the editor can close without asking; otherwise it is refused
 * and the editor's close command is queued. The editor answers with closeRequested, which leads to
 * ApproveAndClose; that sets closeApproved_ and closes again, and this time closeEvent lets it
 * pass.
 */
#include "study_kind_views/DefaultSettingsEditorView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "DefaultSettingsPanel.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/CommandBinding.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/RegularButton.h"
#include "dialog_services/ThemeColor.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/WindowStartupLocation.h"

namespace Ulzo::StudyKindViews {

namespace {

using namespace Ulzo::DialogServices;

constexpr int RootMargin = 15;
constexpr int PanelsGap = 50;
constexpr int ButtonBarLeastGap = 15;
constexpr int ButtonGap = 7;

}  // namespace

DefaultSettingsEditorView::DefaultSettingsEditorView(QWidget* owner) : QWidget(owner, Qt::Dialog) {
    InitializeComponent();
    ThemedIcon::SetGeometry(this, QStringLiteral("WrenchGeometry"));
}

DefaultSettingsEditorView::~DefaultSettingsEditorView() {
    // The panels hold plain pointers into the editor. They are unbound while editor_ still keeps
    // it alive, because QWidget deletes the child panels only after this class's members are gone.
    ApplicationPanel->setViewModel(nullptr);
    WorkspacePanel->setViewModel(nullptr);
}

void DefaultSettingsEditorView::InitializeComponent() {
    Ulzo::Controls::SetAutomationId(this, QStringLiteral("DefaultSettingsEditorWindow"));
    setWindowTitle(QStringLiteral("Default Settings Editor"));
    ThemeColor::BindBackground(this, QStringLiteral("SolidBackgroundFillColorSecondary"));

    // The window takes the root's size: the fixed width, and the height its
    // content asks for in the style in force, but never less than the least.
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto* root = new QWidget(this);
    root->setFixedWidth(WindowWidth);
    root->setMinimumHeight(MinimumWindowHeight);
    windowLayout->addWidget(root);
    DialogEntrance::Attach(root);
    auto* grid = new QGridLayout(root);
    grid->setContentsMargins(RootMargin, RootMargin, RootMargin, RootMargin);
    grid->setSpacing(0);

    auto* panels = new QGridLayout();
    panels->setSpacing(0);
    // Equal stretch shares what the margins and the gap leave: 700 - 2 * 15 - 50 = 620, so 310
    // pixels for each panel unless one needs more.
    panels->setColumnStretch(0, 1);
    panels->setColumnMinimumWidth(1, PanelsGap);
    panels->setColumnStretch(2, 1);
    ApplicationPanel = new DefaultSettingsPanel(QStringLiteral("Application Defaults"), QStringLiteral("App"), root);
    WorkspacePanel = new DefaultSettingsPanel(QStringLiteral("Workspace Defaults"), QStringLiteral("Ws"), root);
    panels->addWidget(ApplicationPanel, 0, 0, Qt::AlignTop);
    panels->addWidget(WorkspacePanel, 0, 2, Qt::AlignTop);
    grid->addLayout(panels, 0, 0, Qt::AlignTop);
    // The window is the least height when the content fits in it; the gap
    // above the buttons takes what the fields leave.
    grid->addItem(new QSpacerItem(0, ButtonBarLeastGap, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    SaveButton =
        MakeRegularButton(QStringLiteral("&Save"), QStringLiteral("SaveButton"), QStringLiteral("SaveButton"), root);
    CloseButton =
        MakeRegularButton(QStringLiteral("&Close"), QStringLiteral("CloseButton"), QStringLiteral("CloseButton"), root);
    buttons->addSpacing(ButtonGap);
    buttons->addWidget(SaveButton);
    buttons->addSpacing(ButtonGap);
    buttons->addWidget(CloseButton);
    grid->addLayout(buttons, 2, 0);
    // Without a view model the buttons have no command.
    SaveButton->setEnabled(false);
}

void DefaultSettingsEditorView::setViewModel(std::shared_ptr<ViewModel> editor) {
    if (editor == editor_) return;
    // Without this, a close request from the editor shown before would still close the window.
    if (editor_) disconnect(editor_.get(), nullptr, this, nullptr);
    editor_ = std::move(editor);
    ApplicationPanel->setViewModel(editor_ ? &editor_->ApplicationSettings() : nullptr);
    WorkspacePanel->setViewModel(editor_ ? &editor_->WorkspaceSettings() : nullptr);
    if (!editor_) return;
    connect(editor_.get(), &ViewModel::closeRequested, this, &DefaultSettingsEditorView::ApproveAndClose);
    // The commands show their questions and errors over this window.
    const auto self = [this] { return OwnerOfThisWindow(); };
    CommandBinding::Bind(SaveButton, editor_->SaveCommand(), editor_, self);
    CommandBinding::Bind(CloseButton, editor_->CloseCommand(), editor_, self);
}

void DefaultSettingsEditorView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres the window, so hiding and showing it again keeps the place the
    // user gave it.
    if (placed_) return;
    placed_ = true;
    PlaceWindow(this, WindowStartupLocation::CenterOwner);
}

void DefaultSettingsEditorView::MoveFocusToCloseButton() {
    // focusWidget() names the child that last had the focus even while the window is inactive, so
    // the pending entry is found in that case too.
    QWidget* focused = focusWidget();
    if (focused == CloseButton) return;
    CloseButton->setFocus(Qt::OtherFocusReason);
    // An inactive window moves its focus without telling anyone; the entry
    // that had it must still commit what was typed.
    if (focused && !isActiveWindow()) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(focused, &focusOut);
    }
}

void DefaultSettingsEditorView::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // After approval the question has been settled, and asking again would keep the window from
    // ever closing.
    if (!event->isAccepted() || closeApproved_) return;
    // This comes before the unsaved check so that a value still being typed is committed and
    // counts as a change.
    MoveFocusToCloseButton();
    // The copy is captured by the queued call as well, so the editor outlives a change of view
    // model before the call runs.
    auto editor = editor_;
    if (!editor || editor->CanCloseWithoutAsking()) return;
    event->ignore();
    // A further close while the command is queued or running is refused without queuing another,
    // so two quick clicks on the title bar's button ask one question.
    if (editor->CloseCommand().IsRunning() || closePending_) return;
    closePending_ = true;
    // Queued: the command may close this window, which cannot be closed again
    // from inside its own closing.
    QPointer<DefaultSettingsEditorView> self = this;
    QMetaObject::invokeMethod(
        this,
        [self, editor] {
            // The window can be deleted between the queuing and the call, and the editor alone has
            // nothing left to close.
            if (!self) return;
            // Cleared before the command runs, so that if the user decides to stay, the next close
            // can ask again.
            self->closePending_ = false;
            // The Close button may have started the same command in the meantime.
            if (!editor->CloseCommand().IsRunning()) editor->CloseCommand().Execute(self->OwnerOfThisWindow());
        },
        Qt::QueuedConnection);
}

void DefaultSettingsEditorView::ApproveAndClose() {
    // Set before close(), which calls closeEvent before it returns.
    closeApproved_ = true;
    close();
}

// The window is returned unshown. With a null owner no parent deletes it, so the caller has to.
QWidget* CreateDefaultSettingsEditorWindow(std::shared_ptr<AppViewModels::DefaultSettingsEditorViewModel> editor,
                                           QWidget* owner) {
    auto* window = new DefaultSettingsEditorView(owner);
    window->setViewModel(std::move(editor));
    return window;
}

}  // namespace Ulzo::StudyKindViews
