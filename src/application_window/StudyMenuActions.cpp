/*
 * Lets menu actions stand in for the run, export and unlock buttons of the study on screen. Bind
 * ties an action to a command, Refresh enables the actions from the buttons' state whenever a
 * followed menu is about to open, and Press clicks the button itself. Both look the button up
 * afresh through ButtonFor, so no button is remembered.
 */
#include "application_window/StudyMenuActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

#include "study_kind_views/StudyViewHost.h"
#include "study_views/StudyExecutionButtonBar.h"

namespace Ulzo::ApplicationWindow {

using Ulzo::StudyViews::StudyExecutionButtonBar;

StudyMenuActions::StudyMenuActions(QObject* parent) : QObject(parent) {}

QKeySequence StudyMenuActions::KeyOf(MenuCommand command) {
    switch (command) {
        case MenuCommand::RunStudy:
            return StudyExecutionButtonBar::RunShortcut;
        case MenuCommand::ExportRecords:
            return StudyExecutionButtonBar::ExportShortcut;
        case MenuCommand::UnlockStudy:
            return StudyExecutionButtonBar::UnlockShortcut;
        default:
            return {};
    }
}

void StudyMenuActions::Bind(QAction* action, MenuCommand command, bool showKey) {
    // Shows the key without setting a shortcut on the action: a menu draws text after a tab in its
    // shortcut column.
    if (showKey) action->setText(action->text() + u'\t' + KeyOf(command).toString(QKeySequence::NativeText));
    connect(action, &QAction::triggered, this, [this, command] { Press(command); });
    entries_.push_back({action, command});
    // Stays off until a Refresh finds an enabled button for it.
    action->setEnabled(false);
}

void StudyMenuActions::Follow(QMenu* menu) {
    // A second connection to the same menu would run Refresh twice on every opening.
    if (std::find(followed_.begin(), followed_.end(), menu) != followed_.end()) return;
    followed_.push_back(menu);
    connect(menu, &QMenu::aboutToShow, this, &StudyMenuActions::Refresh);
}

void StudyMenuActions::Refresh() {
    for (const Entry& entry : entries_) {
        const QPushButton* button = ButtonFor(entry.Command);
        entry.Action->setEnabled(button && button->isEnabled());
    }
}

QPushButton* StudyMenuActions::ButtonFor(MenuCommand command) const {
    // No host, a disabled host or no current view means no button, which turns the actions off and
    // makes Press do nothing.
    QWidget* view = host_ && host_->isEnabled() ? host_->CurrentView() : nullptr;
    auto* bar = view ? view->findChild<StudyExecutionButtonBar*>() : nullptr;
    if (!bar) return nullptr;
    QPushButton* button = nullptr;
    switch (command) {
        case MenuCommand::RunStudy:
            button = bar->RunButton();
            break;
        case MenuCommand::ExportRecords:
            button = bar->ExportButton();
            break;
        case MenuCommand::UnlockStudy:
            button = bar->UnlockButton();
            break;
        default:
            break;
    }
    // A button the bar hides (Run once the records are in) is not on offer.
    return button && !button->isHidden() ? button : nullptr;
}

void StudyMenuActions::Press(MenuCommand command) const {
    // The study on screen may have changed since the menu opened.
    if (QPushButton* button = ButtonFor(command); button && button->isEnabled()) button->click();
}

}  // namespace Ulzo::ApplicationWindow
