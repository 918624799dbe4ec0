#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <thread>

namespace Ulzo::Records {

// Writes blocks to a stream on a thread of its own, one at a time, so the
// caller formats the next block while the last one is copied to the file: an
// export's formatting then overlaps its writing instead of preceding it. The
// thread starts with the first block and is joined when the writer goes.
class ChunkWriteBehind {
public:
    explicit ChunkWriteBehind(std::ostream& stream) : stream_(stream) {}
    ~ChunkWriteBehind();
    ChunkWriteBehind(const ChunkWriteBehind&) = delete;
    ChunkWriteBehind& operator=(const ChunkWriteBehind&) = delete;

    // Waits for the block before, then starts writing this one; `data` must
    // stay as it is until the next Write or Wait returns.
    void Write(const char* data, std::size_t size);
    // Returns once every block handed over is in the stream.
    void Wait();

private:
    void WriteBlocks();

    std::ostream& stream_;
    std::mutex mutex_;
    std::condition_variable changed_;
    const char* pending_ = nullptr;
    std::size_t pendingSize_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace Ulzo::Records
