#pragma once

#include <chrono>
#include <future>

#include "core/Cancellation.h"

namespace Ulzo::CommandLine {

// Ctrl+C (SIGINT) asks the work under way to stop instead of killing the
// process, so whatever it was writing can be taken away before it ends.
// The handler only raises a flag; the waiting thread turns it into a
// cancellation.
class Interruption {
public:
    // Installs the handler for the life of the object.
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    bool Requested() const;
    Core::CancellationToken Token() const { return source_.Token(); }

    // Waits for `future`, cancelling the token as soon as Ctrl+C comes, and
    // returns its value (or throws its error, OperationCanceledException
    // after a cancel).
    template <class T>
    T Await(std::future<T>& future) {
        while (future.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (Requested()) source_.Cancel();
        return future.get();
    }

private:
    Core::CancellationSource source_;
};

}  // namespace Ulzo::CommandLine
