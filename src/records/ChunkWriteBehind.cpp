#include "ChunkWriteBehind.h"

namespace Ulzo::Records {

ChunkWriteBehind::~ChunkWriteBehind() {
    if (!thread_.joinable()) return;
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_ == nullptr; });
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void ChunkWriteBehind::Write(const char* data, std::size_t size) {
    if (!thread_.joinable()) thread_ = std::thread([this] { WriteBlocks(); });
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return pending_ == nullptr; });
        pending_ = data;
        pendingSize_ = size;
    }
    changed_.notify_all();
}

void ChunkWriteBehind::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_ == nullptr; });
}

void ChunkWriteBehind::WriteBlocks() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ != nullptr || stopping_; });
        if (!pending_) return;
        const char* data = pending_;
        const std::size_t size = pendingSize_;
        lock.unlock();
        // The stream is the caller's again only after Wait, so it is touched
        // by one thread at a time; a failed write fails the stream as before.
        stream_.write(data, static_cast<std::streamsize>(size));
        lock.lock();
        pending_ = nullptr;
        changed_.notify_all();
    }
}

}  // namespace Ulzo::Records
