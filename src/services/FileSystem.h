#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

namespace Ulzo::Services {

// File operations shared by the stores. Failures are
// std::filesystem::filesystem_error carrying the errno (EACCES or EPERM when
// access is denied).
class FileSystem {
public:
    // Reads a whole file. Only a regular file of at most maxBytes is read: a
    // FIFO, a device or a runaway file fails (ENOTSUP, EFBIG) instead of
    // blocking or exhausting memory. The file is opened without waiting for a
    // writer, so a FIFO cannot hang the caller.
    static std::string ReadWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

    // Writes the whole content of a regular file into the stream; a failure
    // to read names the file. A copy that replaces a file goes through
    // AtomicFileWriter::CopyFile.
    static void CopyRegularFile(const std::filesystem::path& from, std::ostream& to);

    // Whether something other than a folder is at the path. A path that cannot
    // be examined counts as holding a file, so that opening it reports why.
    static bool HoldsFile(const std::filesystem::path& path);

    static bool IsAccessDenied(const std::error_code& code);

    // A failure with the errno, naming the path, as the functions above raise it.
    [[noreturn]] static void ThrowError(const std::string& what, const std::filesystem::path& path, int error);
};

// Checks for names and paths that come from stored data or settings before
// they are turned into paths.
class PathSafety {
public:
    // One plain file or folder name: not empty, not "." or "..", no "/" and no
    // NUL, at most 255 bytes.
    static bool IsPlainFileName(std::string_view name);
    // An absolute path without NUL and within the system's path length.
    static bool IsUsableAbsolutePath(std::string_view path);
};

}  // namespace Ulzo::Services
