/*
 * Ties a button to a command: a click runs the command, and the button is enabled only while there
 * is a command that can execute and the extra condition, if given, holds.
 */
#include "studies/views/CommandButtonBinding.h"

#include <QAbstractButton>

namespace Vantel::Controls::SwissEph {

CommandButtonBinding::CommandButtonBinding(QAbstractButton* button, std::function<bool()> enabledCondition)
    : QObject(button), button_(button), enabledCondition_(std::move(enabledCondition)) {
    // Asks again at the click, since the command's answer may have changed after the last refresh.
    connect(button_, &QAbstractButton::clicked, this, [this] {
        if (command_ && command_->CanExecute({})) command_->Execute({});
    });
    Refresh();
}

// Ends the subscription, whose callback captures this object.
CommandButtonBinding::~CommandButtonBinding() { SetCommand(nullptr); }

void CommandButtonBinding::SetCommand(Library::Commands::ICommand* command) {
    if (command == command_) return;
    if (command_) command_->UnsubscribeCanExecuteChanged(subscription_);
    command_ = command;
    subscription_ = 0;
    if (command_) {
        // The change may be raised on another thread; the button is updated
        // on its own.
        subscription_ = command_->SubscribeCanExecuteChanged(
            [this] { QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::AutoConnection); });
    }
    Refresh();
}

void CommandButtonBinding::Refresh() {
    // An empty condition counts as true.
    const bool condition = !enabledCondition_ || enabledCondition_();
    button_->setEnabled(condition && command_ && command_->CanExecute({}));
}

}  // namespace Vantel::Controls::SwissEph
