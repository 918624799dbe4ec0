/*
 * Fills a menu with entries whose capture step runs on aboutToShow and whose run step follows on
 * triggered, using what was captured. Actions deleted in the meantime are skipped.
 */
#include "CommandMenu.h"

#include <QAction>
#include <QMenu>

namespace Ulzo::StudyLists {

CommandMenu::CommandMenu(QMenu* menu) : QObject(menu), menu_(menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandMenu::Capture);
}

QAction* CommandMenu::AddEntry(const QString& text, const QString& automationId, const QString& styleClass,
                               std::function<bool()> capture, std::function<void()> run) {
    QAction* action = menu_->addAction(text);
    action->setObjectName(automationId);
    action->setProperty("class", styleClass);
    connect(action, &QAction::triggered, this, run);
    entries_.push_back({action, std::move(capture), std::move(run)});
    return action;
}

void CommandMenu::Capture() {
    for (auto& entry : entries_)
        if (entry.Action) entry.Action->setEnabled(entry.Capture());
}

QString PlainMenuText(const std::string& text) {
    // "A & B" becomes "A && B", which the menu shows as "A & B" without an underlined letter.
    return QString::fromStdString(text).replace(QStringLiteral("&"), QStringLiteral("&&"));
}

}  // namespace Ulzo::StudyLists
