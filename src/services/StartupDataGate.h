#pragma once

#include <future>
#include <mutex>

namespace Ulzo::Services {

// A one-shot signal that the start-up loads of reference data have settled;
// the commands that need that data stay disabled until then.
class IStartupDataGate {
public:
    virtual ~IStartupDataGate() = default;
    // Ready once the gate is open; it never fails.
    virtual std::shared_future<void> WhenOpen() const = 0;
    virtual bool IsOpen() const = 0;
};

class StartupDataGate final : public IStartupDataGate {
public:
    StartupDataGate();

    // Opens the gate; opening an open gate does nothing. Any thread may call it.
    void Open();
    std::shared_future<void> WhenOpen() const override { return whenOpen_; }
    bool IsOpen() const override;

private:
    mutable std::mutex gate_;
    bool open_ = false;
    std::promise<void> opened_;
    std::shared_future<void> whenOpen_;
};

}  // namespace Ulzo::Services
