#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/Exceptions.h"
#include "core/Logging.h"
#include "services/BackgroundExecutor.h"
#include "services/JsonFileStore.h"

namespace Ulzo::Services {

// Writes a setting's file on the application's executor, one write at a time:
// values given while a write runs are written by the same task right after
// it, and one already superseded is never written, so the last value is the
// one on disk. Once the executor has shut down, a value is written on the
// calling thread, so it is on disk after exit. A failed write is logged.
template <class T>
class LatestValueWriter {
public:
    LatestValueWriter(IJsonFileStore<T>& store, std::shared_ptr<BackgroundExecutor> executor, Core::Logger logger,
                      std::string failureText)
        : store_(store),
          executor_(std::move(executor)),
          logger_(std::move(logger)),
          failureText_(std::move(failureText)) {
        if (!executor_) throw Core::ArgumentException("executor");
    }
    // Waits for the write under way.
    ~LatestValueWriter() {
        std::unique_lock lock(gate_);
        idle_.wait(lock, [this] { return !writing_; });
    }
    LatestValueWriter(const LatestValueWriter&) = delete;
    LatestValueWriter& operator=(const LatestValueWriter&) = delete;

    void Write(const T& value) {
        {
            std::lock_guard lock(gate_);
            pending_ = value;
            if (writing_) return;
            writing_ = true;
        }
        executor_->RunOrHere([this] { WritePending(); });
    }

private:
    void WritePending() {
        for (;;) {
            T value;
            {
                std::lock_guard lock(gate_);
                if (!pending_) {
                    writing_ = false;
                    idle_.notify_all();
                    return;
                }
                value = std::move(*pending_);
                pending_.reset();
            }
            try {
                store_.Save(value);
            } catch (...) {
                logger_.Log(Core::LogLevel::Warning, std::current_exception(), failureText_);
            }
        }
    }

    IJsonFileStore<T>& store_;
    std::shared_ptr<BackgroundExecutor> executor_;
    Core::Logger logger_;
    std::string failureText_;

    std::mutex gate_;
    std::condition_variable idle_;
    std::optional<T> pending_;
    bool writing_ = false;
};

}  // namespace Ulzo::Services
