/*
 * Runs a given function synchronously inside Execute, so whatever it throws reaches the caller.
 * The predicate is asked afresh on each check and no result is kept; the owner of the state behind
 * it has to call NotifyCanExecuteChanged for views to ask again.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "objectmodel/Command.h"

namespace Ulzo::ObjectModel {

// A command whose work is done when Execute returns.
template <typename... Param>
class BasicRelayCommand final : public BasicCommand<Param...> {
public:
    using Action = std::function<void(const Param&...)>;
    using Predicate = std::function<bool(const Param&...)>;

    // Without a predicate the command can always execute.
    explicit BasicRelayCommand(Action execute, Predicate canExecute = {})
        : execute_(std::move(execute)), canExecute_(std::move(canExecute)) {
        // Tests the member, as the parameter has been moved from by now.
        if (!execute_) throw std::invalid_argument("execute");
    }

    bool CanExecute(const Param&... parameter) const override { return !canExecute_ || canExecute_(parameter...); }
    void Execute(const Param&... parameter) override {
        if (CanExecute(parameter...)) execute_(parameter...);
    }

private:
    Action execute_;
    Predicate canExecute_;
};

using RelayCommand = BasicRelayCommand<>;
template <typename Param>
using RelayCommandOf = BasicRelayCommand<Param>;

}  // namespace Ulzo::ObjectModel
