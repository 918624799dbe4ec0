/*
 * Adds menu actions that run commands and keeps an entry for each. When the menu is about to show,
 * Capture evaluates the parameters and sets the enabled states; a later trigger looks the command
 * up again and executes it with the stored value.
 */
#include "CommandMenu.h"

#include <QAction>
#include <QMenu>

namespace Vantel::Controls::SwissEph {

CommandMenu::CommandMenu(QMenu* menu) : QObject(menu), menu_(menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandMenu::Capture);
}

QAction* CommandMenu::Add(const QString& text, const QString& automationId, const QString& styleClass, CommandOf command,
                          ParameterOf parameter) {
    QAction* action = menu_->addAction(text);
    action->setObjectName(automationId);
    action->setProperty("class", styleClass);
    // The handler keeps an index, not a reference, because a later push_back may move the entries
    // in memory.
    const std::size_t index = entries_.size();
    entries_.push_back({action, std::move(command), std::move(parameter), {}});
    connect(action, &QAction::triggered, this, [this, index] {
        const Entry& entry = entries_[index];
        if (auto* command = entry.Command ? entry.Command() : nullptr) command->Execute(entry.Captured);
    });
    return action;
}

void CommandMenu::Capture() {
    for (auto& entry : entries_) {
        if (!entry.Action) continue;
        entry.Captured = entry.Parameter ? entry.Parameter() : std::any();
        auto* command = entry.Command ? entry.Command() : nullptr;
        // An entry without a command is disabled.
        entry.Action->setEnabled(command && command->CanExecute(entry.Captured));
    }
}

// "Sun & Moon" becomes "Sun && Moon", which a menu shows with one ampersand.
QString PlainMenuText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace Vantel::Controls::SwissEph
