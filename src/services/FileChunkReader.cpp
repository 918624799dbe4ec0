/*
 * Streams a file in pieces through one reused buffer, keeping the read position here and handing
 * it to pread, so Seek needs no system call and does not disturb the buffer.
 */
#include "services/FileChunkReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileDescriptor.h"
#include "services/FileSystem.h"

namespace Ulzo::Services {

FileChunkReader::FileChunkReader(const std::filesystem::path& path) : path_(path) {
    struct stat info {};
    Detail::FileDescriptor file = Detail::OpenRegularFileForReading(path, info);
    size_ = static_cast<std::uintmax_t>(info.st_size);
#ifdef POSIX_FADV_SEQUENTIAL
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
    buffer_ = std::make_unique_for_overwrite<char[]>(ChunkBytes);
    // Ownership passes over last: if the buffer allocation throws, the destructor of this object
    // does not run and the local descriptor does the closing.
    fd_ = file.Release();
}

FileChunkReader::~FileChunkReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::string_view FileChunkReader::Next() {
    for (;;) {
        const ssize_t count = ::pread(fd_, buffer_.get(), ChunkBytes, static_cast<off_t>(position_));
        if (count < 0) {
            if (errno == EINTR) continue;
            FileSystem::ThrowError("cannot read the file", path_, errno);
        }
        // A short read only gives a shorter piece; at the end count is 0 and the position stays.
        position_ += static_cast<std::uintmax_t>(count);
        return {buffer_.get(), static_cast<std::size_t>(count)};
    }
}

void FileChunkReader::Seek(std::uintmax_t offset) { position_ = offset; }

}  // namespace Ulzo::Services
