/*
 * Runs a stored function whenever its optional predicate allows it.
 */
#include "library/RelayCommand.h"

#include "core/Exceptions.h"

namespace Vantel::Library::Commands {

RelayCommand::RelayCommand(Action execute, Predicate canExecute)
    : execute_(std::move(execute)), canExecute_(std::move(canExecute)) {
    // Refused here, since an empty function would otherwise throw only when called.
    if (!execute_) throw ArgumentException("execute");
}

bool RelayCommand::CanExecute(const std::any& parameter) const { return !canExecute_ || canExecute_(parameter); }

void RelayCommand::Execute(const std::any& parameter) {
    // The predicate is asked again, so a direct call while it refuses does nothing.
    if (CanExecute(parameter)) execute_(parameter);
}

}  // namespace Vantel::Library::Commands
