#pragma once

#include <functional>

#include <QObject>

#include "library/ICommand.h"

class QAbstractButton;

namespace Vantel::Controls::SwissEph {

// Runs a command on a button's click and keeps the button disabled while the
// command cannot execute, on top of any other condition the owner gives.
// Follows the command's change signal until rebound or destroyed.
class CommandButtonBinding final : public QObject {
    Q_OBJECT
public:
    CommandButtonBinding(QAbstractButton* button, std::function<bool()> enabledCondition = {});
    ~CommandButtonBinding() override;

    void SetCommand(Library::Commands::ICommand* command);
    Library::Commands::ICommand* Command() const { return command_; }
    // Re-reads the command and the owner's condition.
    void Refresh();

private:
    QAbstractButton* button_;
    std::function<bool()> enabledCondition_;
    Library::Commands::ICommand* command_ = nullptr;
    Library::SubscriptionId subscription_ = 0;
};

}  // namespace Vantel::Controls::SwissEph
