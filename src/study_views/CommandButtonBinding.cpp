/*
 * Runs a command when a button is clicked and keeps the button enabled only while the command can
 * execute and an optional condition holds. The click handler reads the command at the time of the
 * click, so SetCommand can swap it without touching the button's connection.
 */
#include "study_views/CommandButtonBinding.h"

#include <QAbstractButton>

#include "dialog_services/ControlCommandExecution.h"

namespace Ulzo::StudyViews {

// The button is the parent, so it deletes the binding with itself.
CommandButtonBinding::CommandButtonBinding(QAbstractButton* button, std::function<bool()> enabledCondition)
    : QObject(button), button_(button), enabledCondition_(std::move(enabledCondition)) {
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (command_) DialogServices::ExecuteForControl(*button_, [this] { command_->Execute(); });
    });
    Refresh();
}

void CommandButtonBinding::SetCommand(ObjectModel::Command* command) {
    if (command == command_) return;
    // Without this, the old command's changes would go on refreshing the button.
    if (command_) disconnect(command_, nullptr, this, nullptr);
    command_ = command;
    // A change raised on another thread reaches the button on its own.
    if (command_) connect(command_, &ObjectModel::CommandBase::canExecuteChanged, this, &CommandButtonBinding::Refresh);
    Refresh();
}

void CommandButtonBinding::Refresh() {
    // No condition counts as true. A change in the condition alone raises no signal here, so the
    // button follows it only at the next Refresh.
    const bool condition = !enabledCondition_ || enabledCondition_();
    button_->setEnabled(condition && command_ && command_->CanExecute());
}

}  // namespace Ulzo::StudyViews
