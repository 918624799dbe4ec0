#pragma once

#include <functional>

#include <QObject>
#include <QPointer>

#include "objectmodel/Command.h"

class QAbstractButton;

namespace Ulzo::StudyViews {

// Runs a command on a button's click and keeps the button disabled while the
// command cannot execute, on top of any other condition the owner gives.
// Follows the command's change signal until rebound, or until either side is
// destroyed.
class CommandButtonBinding final : public QObject {
    Q_OBJECT
public:
    CommandButtonBinding(QAbstractButton* button, std::function<bool()> enabledCondition = {});

    void SetCommand(ObjectModel::Command* command);
    ObjectModel::Command* Command() const { return command_; }
    // Re-reads the command and the owner's condition.
    void Refresh();

private:
    QAbstractButton* button_;
    std::function<bool()> enabledCondition_;
    QPointer<ObjectModel::Command> command_;
};

}  // namespace Ulzo::StudyViews
