#pragma once

#include <condition_variable>
#include <future>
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
// Each Write hands back a future that is ready once the file holds that value
// or a later one; it never fails, a failed write being logged.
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

    std::shared_future<void> Write(const T& value) {
        std::shared_future<void> written;
        {
            std::lock_guard lock(gate_);
            pending_ = value;
            // Values that wait together are settled by the one write that
            // supersedes them all.
            if (!pendingWritten_) {
                pendingWritten_ = std::make_shared<std::promise<void>>();
                pendingFuture_ = pendingWritten_->get_future().share();
            }
            written = pendingFuture_;
            if (writing_) return written;
            writing_ = true;
        }
        executor_->RunOrHere([this] { WritePending(); });
        return written;
    }

private:
    void WritePending() {
        for (;;) {
            T value;
            std::shared_ptr<std::promise<void>> written;
            {
                std::lock_guard lock(gate_);
                if (!pending_) {
                    writing_ = false;
                    idle_.notify_all();
                    return;
                }
                value = std::move(*pending_);
                pending_.reset();
                written = std::move(pendingWritten_);
            }
            try {
                store_.Save(value);
            } catch (...) {
                logger_.Log(Core::LogLevel::Warning, std::current_exception(), failureText_);
            }
            written->set_value();
        }
    }

    IJsonFileStore<T>& store_;
    std::shared_ptr<BackgroundExecutor> executor_;
    Core::Logger logger_;
    std::string failureText_;

    std::mutex gate_;
    std::condition_variable idle_;
    std::optional<T> pending_;
    std::shared_ptr<std::promise<void>> pendingWritten_;
    std::shared_future<void> pendingFuture_;
    bool writing_ = false;
};

}  // namespace Ulzo::Services
