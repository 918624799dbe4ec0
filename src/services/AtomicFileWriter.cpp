#include "services/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <system_error>
#include <thread>

#include "FileDescriptor.h"
#include "FileDescriptorStreamBuffer.h"
#include "services/FileSystem.h"

namespace Ulzo::Services {

namespace fs = std::filesystem;
using Detail::FileDescriptor;

namespace {

constexpr std::string_view Alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomNameLength = 8;
constexpr std::size_t RandomExtensionLength = 3;
constexpr std::string_view TempSuffix = ".tmp";

std::string RandomCharacters(std::size_t count) {
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, Alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += Alphabet[pick(generator)];
    return text;
}

bool IsRandomPart(std::string_view text) { return text.find_first_not_of(Alphabet) == std::string_view::npos; }

// Whether a file name is one that TempPathFor gives for the target name.
bool IsTempFileNameFor(std::string_view fileName, std::string_view targetFileName) {
    const std::size_t length = targetFileName.size() + 1 + RandomNameLength + 1 + RandomExtensionLength + TempSuffix.size();
    if (targetFileName.empty() || fileName.size() != length || !fileName.starts_with(targetFileName) ||
        !fileName.ends_with(TempSuffix))
        return false;
    const std::string_view random = fileName.substr(targetFileName.size(), length - targetFileName.size() - TempSuffix.size());
    return random[0] == '.' && random[1 + RandomNameLength] == '.' && IsRandomPart(random.substr(1, RandomNameLength)) &&
           IsRandomPart(random.substr(2 + RandomNameLength));
}

// A target the user made read-only is not silently replaced: the rename would
// succeed where writing the file would not.
void RefuseReadOnlyTarget(const fs::path& path) {
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS))
        FileSystem::ThrowError("the file is read-only", path, errno);
}

// Gives the temporary file the target's permissions and owner, so the rename
// changes the content and nothing else. Changing the owner needs privileges
// the application rarely has; that failure is expected and ignored.
void KeepTargetAttributes(int fd, const fs::path& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return;
    if (::fchown(fd, target.st_uid, target.st_gid) != 0) {
        // Not the owner: the new file stays the writer's.
    }
    ::fchmod(fd, target.st_mode & 07777);
}

// The user knows the target, not the temporary file beside it, so failures
// on the way name the target.
void WriteContent(int fd, const fs::path& path, const AtomicFileWriter::WriteCallback& write) {
    Detail::FileDescriptorStreamBuffer buffer(fd);
    std::ostream stream(&buffer);
    write(stream);
    stream.flush();
    if (!stream) FileSystem::ThrowError("cannot write the file", path, buffer.Error() ? buffer.Error() : EIO);
}

// Makes the rename itself durable. The content is already in place when this
// runs, so a folder that cannot be synced does not fail the write.
void SyncFolder(const fs::path& folder) {
    FileDescriptor handle(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) ::fsync(handle.Get());
}

}  // namespace

fs::path AtomicFileWriter::TempPathFor(const fs::path& path) {
    fs::path temp = path;
    temp += "." + RandomCharacters(RandomNameLength) + "." + RandomCharacters(RandomExtensionLength) +
            std::string(TempSuffix);
    return temp;
}

void AtomicFileWriter::RemoveStaleTempFiles(const fs::path& path) noexcept {
    try {
        const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
        const std::string targetName = path.filename().string();
        std::error_code error;
        for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
            const fs::path candidate = entry->path();
            if (!IsTempFileNameFor(candidate.filename().string(), targetName)) continue;
            FileDescriptor file(::open(candidate.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            if (!file.IsOpen()) continue;
            struct stat info {};
            // Only a plain file whose writer is gone: a live writer holds its lock.
            if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
            if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
            ::unlink(candidate.c_str());
        }
    } catch (...) {
        // Tidying up never fails the write it precedes.
    }
}

void AtomicFileWriter::TryDeleteTempFile(const fs::path& tempPath) noexcept { ::unlink(tempPath.c_str()); }

bool AtomicFileWriter::IsTransient(const std::exception& error) {
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    if (!systemError) return false;
    const std::error_code code = systemError->code();
    if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
    switch (code.value()) {
        case ENOENT: {
            // The file vanished between the check and the rename; a missing
            // folder stays missing.
            const auto* fileError = dynamic_cast<const fs::filesystem_error*>(&error);
            if (!fileError || fileError->path1().empty()) return false;
            std::error_code ignored;
            return fs::is_directory(fileError->path1().parent_path(), ignored);
        }
        case EBUSY:
        case ETXTBSY:
        case EAGAIN:
        case EEXIST:
        case EINTR:
        case EDEADLK:
        case ENOLCK:
            return true;
        default:
            return false;
    }
}

void AtomicFileWriter::WriteOnce(const fs::path& path, const WriteCallback& write) {
    RefuseReadOnlyTarget(path);
    const fs::path tempPath = TempPathFor(path);
    FileDescriptor file(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!file.IsOpen()) FileSystem::ThrowError("cannot create a file beside it", path, errno);
    // Held until the rename, so that another save's tidying up can tell this
    // file from one that a dead process left behind.
    ::flock(file.Get(), LOCK_EX);

    struct RemoveTempFileUnlessRenamed {
        const fs::path& tempPath;
        bool renamed = false;
        ~RemoveTempFileUnlessRenamed() {
            if (!renamed) TryDeleteTempFile(tempPath);
        }
    } cleanup{tempPath};

    KeepTargetAttributes(file.Get(), path);
    WriteContent(file.Get(), path, write);
    if (::fsync(file.Get()) != 0) FileSystem::ThrowError("cannot write the file", path, errno);

    // rename() replaces an existing target atomically and creates a missing
    // one, so a writer that got there first is simply replaced.
    if (::rename(tempPath.c_str(), path.c_str()) != 0) FileSystem::ThrowError("cannot replace the file", path, errno);
    cleanup.renamed = true;
    // The content reached the disk with the fsync; closing only lets the lock go.
    file.Close();
    SyncFolder(path.parent_path());
}

void AtomicFileWriter::CopyFile(const fs::path& source, const fs::path& target) {
    Write(target, [&](std::ostream& stream) { FileSystem::CopyRegularFile(source, stream); });
}

void AtomicFileWriter::Write(const fs::path& path, const WriteCallback& write) {
    RemoveStaleTempFiles(path);
    for (int attempt = 1;; ++attempt) {
        try {
            WriteOnce(path, write);
            return;
        } catch (const std::system_error& error) {
            if (attempt >= MaxAttempts || !IsTransient(error)) throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100 * attempt));
    }
}

}  // namespace Ulzo::Services
