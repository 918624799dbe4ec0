/*
 * Both kinds of work are stored as one start function taking a completion, so Execute has a single
 * path: mark as running, notify, start, and let the completion clear the mark and notify again.
 */
#include "library/AsyncRelayCommand.h"

#include "core/Exceptions.h"

namespace Vantel::Library::Commands {

AsyncRelayCommand::AsyncRelayCommand(Action execute, Predicate canExecute)
    : canExecute_(std::move(canExecute)), running_(std::make_shared<bool>(false)) {
    if (!execute) throw ArgumentException("execute");
    // Plain work counts as finished once it returns; if it throws, the catch in Execute completes
    // the run.
    start_ = [execute = std::move(execute)](const std::any& parameter, const Completion& done) {
        execute(parameter);
        done();
    };
}

AsyncRelayCommand::AsyncRelayCommand(DeferredTag, StartAction start, Predicate canExecute)
    : start_(std::move(start)), canExecute_(std::move(canExecute)), running_(std::make_shared<bool>(false)) {
    if (!start_) throw ArgumentException("start");
}

std::unique_ptr<AsyncRelayCommand> AsyncRelayCommand::WithCompletion(StartAction start, Predicate canExecute) {
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<AsyncRelayCommand>(new AsyncRelayCommand(DeferredTag{}, std::move(start), std::move(canExecute)));
}

AsyncRelayCommand::~AsyncRelayCommand() = default;

bool AsyncRelayCommand::CanExecute(const std::any& parameter) const {
    return !*running_ && (!canExecute_ || canExecute_(parameter));
}

void AsyncRelayCommand::Finish() {
    *running_ = false;
    NotifyCanExecuteChanged();
}

void AsyncRelayCommand::Execute(const std::any& parameter) {
    if (!CanExecute(parameter)) return;
    *running_ = true;
    NotifyCanExecuteChanged();
    // Each run has its own completion: a late or repeated call of an older
    // run's completion must not end a newer run.
    auto run = std::make_shared<bool>(true);
    // Weak, so it expires with the command, and `done` tests it before touching `this`.
    std::weak_ptr<bool> alive = running_;
    const Completion done = [this, run, alive] {
        if (!*run || alive.expired()) return;
        *run = false;
        Finish();
    };
    try {
        start_(parameter, done);
    } catch (...) {
        // Harmless if the work had already completed before throwing, as `run` is then false.
        done();
        throw;
    }
}

}  // namespace Vantel::Library::Commands
