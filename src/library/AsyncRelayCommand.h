#pragma once

#include <any>
#include <functional>
#include <memory>

#include "library/ICommand.h"

namespace Vantel::Library::Commands {

// A command whose work may take a while: while one run is underway the
// command cannot execute, so a second click, or a click from a dialog's
// nested event loop, never starts it twice. The change signal is raised when
// a run starts and when it ends.
//
// Work either finishes when its function returns (the form the services'
// blocking ...Async calls use), or, with `WithCompletion`, when it calls the
// completion it was given, once, on the thread that owns the command.
class AsyncRelayCommand final : public CommandBase {
public:
    using Action = std::function<void(const std::any& parameter)>;
    using Completion = std::function<void()>;
    using StartAction = std::function<void(const std::any& parameter, Completion done)>;
    using Predicate = std::function<bool(const std::any& parameter)>;

    explicit AsyncRelayCommand(Action execute, Predicate canExecute = {});
    // Work that ends later; a run that throws from `start` ends at once and
    // its error goes to the caller of Execute.
    static std::unique_ptr<AsyncRelayCommand> WithCompletion(StartAction start, Predicate canExecute = {});

    ~AsyncRelayCommand() override;

    bool IsRunning() const { return *running_; }
    bool CanExecute(const std::any& parameter) const override;
    void Execute(const std::any& parameter) override;

private:
    struct DeferredTag {};
    AsyncRelayCommand(DeferredTag, StartAction start, Predicate canExecute);
    void Finish();

    StartAction start_;
    Predicate canExecute_;
    // Shared with pending completions, which do nothing once the command is gone.
    std::shared_ptr<bool> running_;
};

}  // namespace Vantel::Library::Commands
