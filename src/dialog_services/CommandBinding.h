#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "objectmodel/Command.h"

class QAbstractButton;
class QAction;
class QObject;

namespace Ulzo::DialogServices {

// Ties a button or a menu action to a command: it is enabled while the
// command can execute, and a click executes it with the parameter of that
// moment. The binding is a child of the button or action and follows the
// command's change signal with itself as context, so it ends with whichever
// goes first; binding again replaces it. It keeps the command's owner alive
// while it exists, so a window may hold its view model in any order of
// destruction.
class CommandBinding {
public:
    template <typename Param>
    using ParameterProvider = std::type_identity_t<std::function<Param()>>;

    static void Bind(QAbstractButton* button, ObjectModel::Command& command, std::shared_ptr<const void> commandOwner);
    static void Bind(QAction* action, ObjectModel::Command& command, std::shared_ptr<const void> commandOwner);

    template <typename Param>
    static void Bind(QAbstractButton* button, ObjectModel::CommandOf<Param>& command,
                     std::shared_ptr<const void> commandOwner, ParameterProvider<Param> parameter) {
        Attach(button, Bound(command, std::move(parameter)), std::move(commandOwner));
    }
    template <typename Param>
    static void Bind(QAction* action, ObjectModel::CommandOf<Param>& command, std::shared_ptr<const void> commandOwner,
                     ParameterProvider<Param> parameter) {
        Attach(action, Bound(command, std::move(parameter)), std::move(commandOwner));
    }

    // Reads the command's availability again; for parameters that changed
    // without the command knowing (a grid's selection).
    static void Refresh(QObject* target);

    // A command with its parameter, as the binding runs it.
    struct BoundCommand {
        ObjectModel::CommandBase* Command;
        std::function<bool()> CanExecute;
        std::function<void()> Execute;
    };

private:
    template <typename Param>
    static BoundCommand Bound(ObjectModel::CommandOf<Param>& command, std::function<Param()> parameter) {
        return {&command, [&command, parameter] { return command.CanExecute(parameter()); },
                [&command, parameter] { command.Execute(parameter()); }};
    }
    static void Attach(QAbstractButton* button, BoundCommand command, std::shared_ptr<const void> commandOwner);
    static void Attach(QAction* action, BoundCommand command, std::shared_ptr<const void> commandOwner);
};

}  // namespace Ulzo::DialogServices
