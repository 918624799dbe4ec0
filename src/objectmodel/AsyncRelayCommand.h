#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include "objectmodel/Command.h"

namespace Ulzo::ObjectModel {

// A command whose work may take a while: while one run is underway the
// command cannot execute, so a second click, or a click from a dialog's
// nested event loop, never starts it twice. The change signal is raised when
// a run starts and when it ends.
//
// Work either finishes when its function returns (the form the services'
// blocking ...Async calls use), or, with `WithCompletion`, when it calls the
// completion it was given, once, on the thread that owns the command. A run
// whose every copy of the completion is dropped uncalled (a continuation that
// threw before it got there, an answer that never came) ends then, so a
// failure on the way never leaves the command disabled for good.
template <typename... Param>
class BasicAsyncRelayCommand final : public BasicCommand<Param...> {
public:
    using Action = std::function<void(const Param&...)>;
    using Completion = std::function<void()>;
    using StartAction = std::function<void(const Param&..., Completion done)>;
    using Predicate = std::function<bool(const Param&...)>;

    explicit BasicAsyncRelayCommand(Action execute, Predicate canExecute = {})
        : BasicAsyncRelayCommand(DeferredTag{}, FinishingOnReturn(std::move(execute)), std::move(canExecute)) {}

    // Work that ends later; a run that throws from `start` ends at once and
    // its error goes to the caller of Execute.
    static std::unique_ptr<BasicAsyncRelayCommand> WithCompletion(StartAction start, Predicate canExecute = {}) {
        return std::unique_ptr<BasicAsyncRelayCommand>(
            new BasicAsyncRelayCommand(DeferredTag{}, std::move(start), std::move(canExecute)));
    }

    bool IsRunning() const { return running_; }
    bool CanExecute(const Param&... parameter) const override {
        return !running_ && (!canExecute_ || canExecute_(parameter...));
    }

    void Execute(const Param&... parameter) override {
        if (!CanExecute(parameter...)) return;
        running_ = true;
        const std::uint64_t run = ++lastRun_;
        this->NotifyCanExecuteChanged();
        // Each run has its own completion: a late or repeated call of an
        // older run's completion must not end a newer run, and one called
        // after the command is gone does nothing.
        const Completion done = [end = std::make_shared<RunEnd>(this, run)] { end->Now(); };
        try {
            start_(parameter..., done);
        } catch (...) {
            done();
            throw;
        }
    }

private:
    struct DeferredTag {};

    // The end of one run, shared by every copy of its completion: called, or
    // dropped by the last copy.
    class RunEnd {
    public:
        RunEnd(BasicAsyncRelayCommand* command, std::uint64_t run)
            : command_(command), run_(run), home_(QThread::currentThread()) {}
        RunEnd(const RunEnd&) = delete;
        RunEnd& operator=(const RunEnd&) = delete;
        ~RunEnd() {
            if (called_) return;
            if (QThread::currentThread() == home_) {
                End(command_, run_);
                return;
            }
            // Dropped on another thread: the command hears of it on its own.
            if (auto* command = command_.data())
                QMetaObject::invokeMethod(
                    command, [command = command_, run = run_] { End(command, run); }, Qt::QueuedConnection);
        }

        void Now() {
            called_ = true;
            End(command_, run_);
        }

    private:
        QPointer<BasicAsyncRelayCommand> command_;
        std::uint64_t run_;
        QThread* home_;
        bool called_ = false;
    };

    static void End(const QPointer<BasicAsyncRelayCommand>& self, std::uint64_t run) {
        if (!self || !self->running_ || self->lastRun_ != run) return;
        self->running_ = false;
        self->NotifyCanExecuteChanged();
    }
    BasicAsyncRelayCommand(DeferredTag, StartAction start, Predicate canExecute)
        : start_(std::move(start)), canExecute_(std::move(canExecute)) {
        if (!start_) throw std::invalid_argument("start");
    }

    static StartAction FinishingOnReturn(Action execute) {
        if (!execute) throw std::invalid_argument("execute");
        return [execute = std::move(execute)](const Param&... parameter, const Completion& done) {
            execute(parameter...);
            done();
        };
    }

    StartAction start_;
    Predicate canExecute_;
    bool running_ = false;
    std::uint64_t lastRun_ = 0;
};

using AsyncRelayCommand = BasicAsyncRelayCommand<>;
template <typename Param>
using AsyncRelayCommandOf = BasicAsyncRelayCommand<Param>;

}  // namespace Ulzo::ObjectModel
