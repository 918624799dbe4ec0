/*
 * Reads and writes one JSON file and remembers in degraded_ whether the last load found content it
 * could not use. A load makes one or more read attempts and settles the final outcome, which logs
 * a problem and updates the flag. A save looks at that flag: when it is set, the old file is first
 * copied to a backup, and a backup that keeps failing stops the save. The callbacks carry the
 * typed value, so nothing here depends on its type.
 */
#include "services/JsonFileStore.h"

#include <chrono>
#include <system_error>

#include "services/AtomicFileWriter.h"
#include "services/FileSystem.h"
#include "services/IOException.h"

namespace Ulzo::Services {

namespace fs = std::filesystem;
using Core::LogLevel;

JsonFileStoreCore::JsonFileStoreCore(fs::path filePath, Core::Logger logger, std::uintmax_t maxFileBytes)
    : filePath_(std::move(filePath)), logger_(std::move(logger)), maxFileBytes_(maxFileBytes) {}

// Fills error for Malformed, Unreadable and Inaccessible and leaves it alone otherwise. Other
// exception types from the callback pass through to the caller, and degraded_ then keeps its
// earlier state.
JsonFileStoreCore::ReadOutcome JsonFileStoreCore::ReadOnce(const Deserializer& deserialize,
                                                           std::exception_ptr& error) const {
    if (!FileSystem::HoldsFile(filePath_)) return ReadOutcome::Absent;
    std::string text;
    try {
        text = FileSystem::ReadWholeFile(filePath_, maxFileBytes_);
    } catch (const std::system_error& failure) {
        error = std::current_exception();
        return FileSystem::IsAccessDenied(failure.code()) ? ReadOutcome::Inaccessible : ReadOutcome::Unreadable;
    }
    // Checked before parsing, which would reject empty text as malformed and so ask for a backup
    // of a file with nothing in it.
    if (text.empty()) return ReadOutcome::Empty;
    try {
        deserialize(text);
    } catch (const nlohmann::json::exception&) {
        error = std::current_exception();
        return ReadOutcome::Malformed;
    } catch (const JsonException&) {
        error = std::current_exception();
        return ReadOutcome::Malformed;
    }
    return ReadOutcome::Value;
}

void JsonFileStoreCore::Settle(ReadOutcome outcome, std::exception_ptr error) {
    const std::string path = filePath_.string();
    switch (outcome) {
        case ReadOutcome::Absent:
        case ReadOutcome::Value:
            // Also clears a flag left by an earlier load, once the file is gone or usable again.
            degraded_ = false;
            return;
        case ReadOutcome::Empty:
            logger_.Log(LogLevel::Warning, nullptr, "JSON file '{FilePath}' is empty; treating it as absent", path);
            degraded_ = false;
            return;
        case ReadOutcome::Malformed:
            logger_.Log(LogLevel::Warning, error, "JSON file '{FilePath}' is malformed; treating it as absent", path);
            break;
        case ReadOutcome::Unreadable:
            logger_.Log(LogLevel::Warning, error, "JSON file '{FilePath}' could not be read; treating it as absent", path);
            break;
        case ReadOutcome::Inaccessible:
            logger_.Log(LogLevel::Warning, error, "JSON file '{FilePath}' is inaccessible; treating it as absent", path);
            break;
    }
    degraded_ = true;
}

void JsonFileStoreCore::Load(const Deserializer& deserialize) {
    std::exception_ptr error;
    const ReadOutcome outcome = ReadOnce(deserialize, error);
    Settle(outcome, error);
}

void JsonFileStoreCore::LoadRetrying(const Deserializer& deserialize, const Core::CancellationToken& cancellation) {
    for (int attempt = 1;; ++attempt) {
        cancellation.ThrowIfCancellationRequested();
        std::exception_ptr error;
        const ReadOutcome outcome = ReadOnce(deserialize, error);
        // A failed read may succeed a moment later, while malformed text is settled at once.
        const bool retry = outcome == ReadOutcome::Unreadable || outcome == ReadOutcome::Inaccessible;
        if (!retry || attempt >= MaxReadAttempts) {
            Settle(outcome, error);
            return;
        }
        cancellation.Delay(std::chrono::milliseconds(100 * attempt));
    }
}

void JsonFileStoreCore::BackUpExistingFile(const Core::CancellationToken& cancellation) {
    fs::path backupPath = filePath_;
    backupPath += ".bak";
    for (int attempt = 1;; ++attempt) {
        try {
            if (FileSystem::HoldsFile(filePath_)) {
                // Written like any other file, so a failed copy keeps the older backup whole.
                AtomicFileWriter::CopyFile(filePath_, backupPath);
                logger_.Log(LogLevel::Warning, nullptr,
                            "JSON file '{FilePath}' was unusable when last loaded; backed it up to '{BackupFilePath}' "
                            "before overwriting",
                            filePath_.string(), backupPath.string());
            }
            // Also reached when the file has vanished, as there is then nothing to keep. If the
            // write that follows fails, the next save makes no second copy, because the backup
            // already holds the old content.
            degraded_ = false;
            return;
        } catch (const std::system_error& failure) {
            if (attempt >= MaxBackupAttempts) {
                logger_.Log(LogLevel::Warning, std::current_exception(),
                            "JSON file '{FilePath}' could not be backed up before overwriting a degraded load; the save "
                            "is refused",
                            filePath_.string());
                // Thrown inside the handler so that the original error is nested in it. degraded_
                // stays set, so the next save tries the backup again.
                std::throw_with_nested(IOException("'" + filePath_.string() +
                                                       "' was not overwritten, because it could not first be backed up to '" +
                                                       backupPath.string() + "': " + failure.what(),
                                                   failure.code()));
            }
        }
        cancellation.Delay(std::chrono::milliseconds(100 * attempt));
    }
}

void JsonFileStoreCore::Save(const Serializer& serialize, const Core::CancellationToken& cancellation) {
    // A bare file name has no parent directory to create.
    if (filePath_.has_parent_path()) fs::create_directories(filePath_.parent_path());
    // Has to come before the write, which replaces the content that the backup is meant to keep.
    if (degraded_) BackUpExistingFile(cancellation);
    AtomicFileWriter::Write(filePath_, [&](std::ostream& stream) {
        cancellation.ThrowIfCancellationRequested();
        serialize(stream);
    });
}

}  // namespace Ulzo::Services
