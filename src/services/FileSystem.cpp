/*
 * Wraps system calls so that reads and writes resume after a signal and failures carry the errno.
 * OpenRegularFileForReading opens first and checks the type through the descriptor, so the check
 * and the later reads concern the same file even if the path is replaced meanwhile. WriteAll
 * returns its errno instead of throwing, which leaves the reaction to its caller. The PathSafety
 * checks look only at the text, not at the disk.
 */
#include "services/FileSystem.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileDescriptor.h"

namespace Ulzo::Services {

namespace fs = std::filesystem;
using Detail::FileDescriptor;
using Detail::OpenRegularFileForReading;

namespace Detail {
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // May take only a part: if 4096 of 10000 bytes are accepted, the next turn starts 4096
        // bytes further on with 5904 left.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

FileDescriptor OpenRegularFileForReading(const fs::path& path, struct stat& info) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen()) FileSystem::ThrowError("cannot open the file", path, errno);
    if (::fstat(file.Get(), &info) != 0) FileSystem::ThrowError("cannot examine the file", path, errno);
    if (!S_ISREG(info.st_mode)) FileSystem::ThrowError("not a regular file", path, ENOTSUP);
    return file;
}
}  // namespace Detail


void FileSystem::ThrowError(const std::string& what, const fs::path& path, int error) {
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

bool FileSystem::IsAccessDenied(const std::error_code& code) {
    return code == std::errc::permission_denied || code == std::errc::operation_not_permitted;
}

bool FileSystem::HoldsFile(const fs::path& path) {
    std::error_code error;
    // Follows symbolic links, so a link whose target is missing counts as no file.
    const fs::file_status status = fs::status(path, error);
    if (error) return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    return fs::exists(status) && !fs::is_directory(status);
}

std::string FileSystem::ReadWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    struct stat info {};
    FileDescriptor file = OpenRegularFileForReading(path, info);
    // Comes before the reserve below, so that a huge file is refused before memory is set aside
    // for it.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) ThrowError("the file is too large", path, EFBIG);

    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[4096];
    // Reads until read returns 0 rather than trusting st_size, which is only a snapshot. With
    // maxBytes at 10000, pieces of 4096, 4096 and 1808 bytes pass, while one byte more fails.
    for (;;) {
        const ssize_t count = ::read(file.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowError("cannot read the file", path, errno);
        }
        if (count == 0) break;
        // The file may grow while it is read.
        if (content.size() + static_cast<std::size_t>(count) > maxBytes) ThrowError("the file is too large", path, EFBIG);
        content.append(buffer, static_cast<std::size_t>(count));
    }
    return content;
}

void FileSystem::CopyRegularFile(const fs::path& from, std::ostream& to) {
    struct stat info {};
    FileDescriptor source = OpenRegularFileForReading(from, info);
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(source.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowError("cannot read the file", from, errno);
        }
        if (count == 0) break;
        if (!to.write(buffer, count)) return;  // the stream's owner reports its own failure
    }
}

bool PathSafety::IsPlainFileName(std::string_view name) {
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool PathSafety::IsUsableAbsolutePath(std::string_view path) {
    // PATH_MAX counts the terminating NUL, hence the strict comparison; NAME_MAX does not, so a
    // name may reach it.
    return !path.empty() && path.front() == '/' && path.size() < PATH_MAX &&
           path.find('\0') == std::string_view::npos;
}

}  // namespace Ulzo::Services
