#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <utility>

namespace Ulzo::Services::Detail {

// Owns an open file descriptor and closes it once.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Reset(); }

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes and reports the result, for callers that must know the data
    // reached the file.
    int Close() { return fd_ >= 0 ? ::close(std::exchange(fd_, -1)) : 0; }
    void Reset() { Close(); }
    // Hands the descriptor over; it is no longer closed here.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

// Opens for reading without blocking on a FIFO and checks that a regular
// file was opened; `info` receives its status.
FileDescriptor OpenRegularFileForReading(const std::filesystem::path& path, struct stat& info);

// Writes the whole buffer, resuming after interruptions and partial writes;
// returns 0 or the errno.
int WriteAll(int fd, const char* data, std::size_t size);

}  // namespace Ulzo::Services::Detail
