#pragma once

#include <QObject>

namespace Ulzo::ObjectModel {

// What every command shares, whatever its parameter: the signal a view
// follows to ask again whether the command is available. Views connect to it
// with themselves as context, so the connection ends with whichever of the
// two goes first.
class CommandBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // For owners whose state behind CanExecute changed.
    void NotifyCanExecuteChanged() { emit canExecuteChanged(); }

signals:
    void canExecuteChanged();
};

// An action a view offers (a button, a menu item), with whether it is
// available now; it takes no parameter or one of a fixed type.
template <typename... Param>
class BasicCommand : public CommandBase {
    static_assert(sizeof...(Param) <= 1, "a command takes at most one parameter");

public:
    virtual bool CanExecute(const Param&... parameter) const = 0;
    // Does nothing when CanExecute is false, so a shortcut that skips the
    // check cannot run a command the view shows as unavailable.
    virtual void Execute(const Param&... parameter) = 0;
};

using Command = BasicCommand<>;
template <typename Param>
using CommandOf = BasicCommand<Param>;

}  // namespace Ulzo::ObjectModel
