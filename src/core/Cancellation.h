#pragma once

#include <chrono>
#include <memory>

namespace Ulzo::Core {

namespace Detail {
struct CancellationState;
}

// Lets the code that started an operation stop it. A default token never
// fires. Long waits inside an operation use `Delay`, so that cancelling ends
// them at once instead of after the wait.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    // Waits for the duration; throws OperationCanceledException as soon as
    // cancellation is requested, before or during the wait.
    void Delay(std::chrono::milliseconds duration) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : state_(std::move(state)) {}
    std::shared_ptr<Detail::CancellationState> state_;
};

class CancellationSource {
public:
    CancellationSource();

    void Cancel();
    // The token fires once the delay has passed, without a thread of its own.
    void CancelAfter(std::chrono::milliseconds delay);
    bool IsCancellationRequested() const;
    CancellationToken Token() const { return CancellationToken(state_); }

private:
    std::shared_ptr<Detail::CancellationState> state_;
};

}  // namespace Ulzo::Core
