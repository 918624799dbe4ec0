#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace Ulzo::Services {

// The one way the application replaces a file's content: the new content goes
// to a temporary file beside the target, reaches the disk, and is renamed over
// the target; the folder is then synced. A reader, a crash or a power cut
// therefore finds the old content or the whole new one, never a mix.
//
// Methods named ...Async here and in the other services complete before they
// return; callers on the UI thread hand them to a worker when they must not
// wait. No lock is taken: concurrent writers of one target each use their own
// temporary file and the last rename wins.
class AtomicFileWriter {
public:
    // Receives an empty stream on the temporary file and writes the whole new
    // content into it. Throwing abandons the write.
    using WriteCallback = std::function<void(std::ostream& stream)>;

    static constexpr int MaxAttempts = 5;

    // Puts the new content in place, retrying a transient failure after 100,
    // 200, 300 and 400 ms. Any other failure, and the fifth, is thrown
    // unchanged; failures name the target, never the temporary file, whose
    // name means nothing to the user. Stale temporary files of the target
    // are removed first. The target keeps its permissions and, where allowed, its
    // owner. A target without write permission for the user is refused
    // (permission denied), as writing through it would be.
    static void Write(const std::filesystem::path& path, const WriteCallback& write);

    // One attempt. No temporary file remains afterwards, whatever happens.
    static void WriteOnce(const std::filesystem::path& path, const WriteCallback& write);

    // Copies a regular file over `target` the same way, so a copy that fails
    // half-way (a full disk, a killed process) leaves the older copy whole.
    static void CopyFile(const std::filesystem::path& source, const std::filesystem::path& target);

    // Removes what earlier writes of this target left behind when their
    // process died: files beside it named as TempPathFor names them. A
    // writer holds a lock on its temporary file until the rename, so the
    // file of a write still underway is left alone. Ignores every failure.
    static void RemoveStaleTempFiles(const std::filesystem::path& path) noexcept;

    // Whether a failure is worth another attempt: a file that vanished (but
    // not a missing folder), or a file that is busy or locked.
    static bool IsTransient(const std::exception& error);

    // Removes a temporary file, ignoring every failure.
    static void TryDeleteTempFile(const std::filesystem::path& tempPath) noexcept;

    // Target path + "." + eight random letters or digits, a dot, three more,
    // + ".tmp": unique per attempt and in the target's folder, so the final
    // rename never crosses file systems.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace Ulzo::Services
