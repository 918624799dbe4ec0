#pragma once

#include <fcntl.h>

#include <array>
#include <streambuf>

#include "FileDescriptor.h"

namespace Ulzo::Services::Detail {

// A 4096-byte output buffer over a file descriptor, so that the callers of the
// atomic writer can use a plain std::ostream while the writer keeps the
// descriptor for fsync. A failed write records its errno and fails the stream.
class FileDescriptorStreamBuffer : public std::streambuf {
public:
    explicit FileDescriptorStreamBuffer(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    FileDescriptorStreamBuffer(const FileDescriptorStreamBuffer&) = delete;
    FileDescriptorStreamBuffer& operator=(const FileDescriptorStreamBuffer&) = delete;

    int Error() const { return error_; }

protected:
    int_type overflow(int_type ch) override {
        if (!FlushBuffer()) return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }

    int sync() override { return FlushBuffer() ? 0 : -1; }

    // A block at least as large as the buffer goes to the descriptor as it
    // is, rather than in buffer-sized pieces, and its write-back to the disk
    // starts at once, so the final fsync finds most of a large file written.
    std::streamsize xsputn(const char* data, std::streamsize count) override {
        if (count < static_cast<std::streamsize>(buffer_.size())) return std::streambuf::xsputn(data, count);
        if (!FlushBuffer()) return 0;
        error_ = WriteAll(fd_, data, static_cast<std::size_t>(count));
        if (error_ != 0) return 0;
#ifdef __linux__
        ::sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
        return count;
    }

private:
    bool FlushBuffer() {
        if (error_ != 0) return false;
        error_ = WriteAll(fd_, pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return error_ == 0;
    }

    int fd_;
    int error_ = 0;
    std::array<char, 4096> buffer_{};
};

}  // namespace Ulzo::Services::Detail
