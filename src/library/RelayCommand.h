#pragma once

#include <any>
#include <functional>

#include "library/ICommand.h"

namespace Vantel::Library::Commands {

// A command whose work is done when Execute returns.
class RelayCommand final : public CommandBase {
public:
    using Action = std::function<void(const std::any& parameter)>;
    using Predicate = std::function<bool(const std::any& parameter)>;

    // Without a predicate the command can always execute.
    explicit RelayCommand(Action execute, Predicate canExecute = {});

    bool CanExecute(const std::any& parameter) const override;
    void Execute(const std::any& parameter) override;

private:
    Action execute_;
    Predicate canExecute_;
};

}  // namespace Vantel::Library::Commands
