#pragma once

#include <any>
#include <functional>
#include <memory>

#include "library/ICommand.h"

class QAbstractButton;
class QAction;
class QObject;

namespace Vantel::DialogServices {

// Ties a button or a menu action to a command: it is enabled while the
// command can execute, and a click executes it with the parameter of that
// moment. The binding keeps the command's owner alive while it exists, so a
// window may hold its view model in any order of destruction.
class CommandBinding {
public:
    using ParameterProvider = std::function<std::any()>;

    static void Bind(QAbstractButton* button, Library::Commands::ICommand& command,
                     std::shared_ptr<const void> commandOwner, ParameterProvider parameter = {});
    static void Bind(QAction* action, Library::Commands::ICommand& command, std::shared_ptr<const void> commandOwner,
                     ParameterProvider parameter = {});

    // Reads the command's availability again; for parameters that changed
    // without the command knowing (a grid's selection).
    static void Refresh(QObject* target);
};

}  // namespace Vantel::DialogServices
