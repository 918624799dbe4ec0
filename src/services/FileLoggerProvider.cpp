/*
 * Formats log entries and appends them to one file that the sinks of different categories share. A
 * sink filters by level, builds the text before taking the file's lock, then hands it to the
 * shared FileState, whose gate serialises opening, size counting, moving aside and writing. The
 * file is opened only when the first accepted entry arrives. Sinks co-own that state, so one that
 * outlives the provider still has a valid object to call and finds it disabled.
 */
#include "services/FileLoggerProvider.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>

#include "FileDescriptor.h"
#include "services/ExceptionText.h"

namespace Ulzo::Services {

namespace fs = std::filesystem;
using Core::LogLevel;
using Detail::FileDescriptor;

struct FileLoggerProvider::FileState {
    FileState(fs::path filePath, LogLevel level, std::uintmax_t limit)
        : path(std::move(filePath)), minimumLevel(level), sizeLimit(limit) {}

    const fs::path path;
    const LogLevel minimumLevel;
    const std::uintmax_t sizeLimit;
    std::atomic<bool> disabled{false};

    // Guards file, currentSize and openAttempted. The disabled flag is also read without it, as a
    // cheap early way out.
    std::mutex gate;
    FileDescriptor file;
    std::uintmax_t currentSize = 0;
    bool openAttempted = false;

    bool Accepts(LogLevel level) const {
        return level != LogLevel::None && level >= minimumLevel && !disabled.load(std::memory_order_relaxed);
    }

    // The callers already hold gate, which is not recursive, so this must not lock it. Nothing
    // sets disabled back to false.
    void Disable() {
        file.Reset();
        disabled = true;
    }

    // Opens without waiting on a FIFO, and writes only into a regular file.
    bool OpenFile() {
        FileDescriptor opened(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
        struct stat info {};
        if (!opened.IsOpen() || ::fstat(opened.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
        currentSize = static_cast<std::uintmax_t>(info.st_size);
        file = std::move(opened);
        return true;
    }

    // A missing file counts as success, since there is nothing to move. The rename replaces an
    // earlier ".old" file.
    bool MoveToOld() {
        fs::path old = path;
        old += ".old";
        std::error_code error;
        if (!fs::exists(path, error)) return !error;
        fs::rename(path, old, error);
        return !error;
    }

    bool OpenOnFirstUse() {
        std::error_code error;
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
        if (error) return false;
        // For a missing file this sets error, which is no failure here, as OpenFile creates it. A
        // file already above the limit is moved first; one exactly at the limit stays until Append
        // finds that the next entry does not fit.
        const auto existingSize = fs::file_size(path, error);
        if (!error && existingSize > sizeLimit && !MoveToOld()) return false;
        return OpenFile();
    }

    void Append(const std::string& line) {
        const std::uintmax_t size = line.size();
        std::lock_guard lock(gate);
        // Looked at again under the lock, because Dispose may have run after Accepts let the entry
        // through.
        if (disabled) return;
        if (!openAttempted) {
            openAttempted = true;
            if (!OpenOnFirstUse()) return Disable();
        }
        // With a limit of 1048576 and 1048500 bytes written, an entry of 76 bytes still fits and
        // one of 77 moves the file first. The test for a non-empty file lets an entry larger than
        // the whole limit go into a fresh file instead of moving an empty one aside.
        if (file.IsOpen() && currentSize > 0 && currentSize + size > sizeLimit) {
            file.Reset();
            if (!MoveToOld() || !OpenFile()) return Disable();
        }
        // A failed write loses this entry only.
        if (file.IsOpen() && Detail::WriteAll(file.Get(), line.data(), line.size()) == 0) currentSize += size;
    }
};

class FileLoggerProvider::FileLogger final : public Core::ILogSink {
public:
    FileLogger(std::shared_ptr<FileState> state, std::string category)
        : state_(std::move(state)), category_(std::move(category)) {}

    void Log(LogLevel level, const std::string& message, std::exception_ptr error) override {
        if (!state_->Accepts(level)) return;
        state_->Append(FormatEntry(level, message, error));
    }

    std::string FormatEntry(LogLevel level, const std::string& message, std::exception_ptr error) const {
        std::string entry = FormatTimestamp(std::chrono::system_clock::now());
        entry += " [";
        entry += LevelCode(level);
        entry += "] ";
        entry += category_;
        entry += ": ";
        entry += message;
        if (error) entry += "\r\n" + DescribeException(error);
        entry += "\r\n";
        return entry;
    }

private:
    std::shared_ptr<FileState> state_;
    std::string category_;
};

FileLoggerProvider::FileLoggerProvider(fs::path path, LogLevel minimumLevel, std::uintmax_t sizeLimit)
    : state_(std::make_shared<FileState>(std::move(path), minimumLevel, sizeLimit)) {}

FileLoggerProvider::~FileLoggerProvider() { Dispose(); }

std::shared_ptr<Core::ILogSink> FileLoggerProvider::CreateSink(const std::string& category) {
    std::lock_guard lock(loggersGate_);
    // Indexing inserts a null pointer for a new category, which the next line fills; later
    // requests get the same sink.
    auto& logger = loggers_[category];
    if (!logger) logger = std::make_shared<FileLogger>(state_, category);
    return logger;
}

void FileLoggerProvider::Dispose() {
    std::lock_guard lock(state_->gate);
    state_->Disable();
}

// CreateSink releases loggersGate_ before Append takes the state's gate, so the two locks are not
// nested here. The downcast holds because the map stores only FileLogger objects.
void FileLoggerProvider::Write(LogLevel level, const std::string& category, const std::string& message,
                               std::exception_ptr error) {
    if (!state_->Accepts(level)) return;
    const auto logger = std::static_pointer_cast<FileLogger>(CreateSink(category));
    state_->Append(logger->FormatEntry(level, message, error));
}

std::string_view FileLoggerProvider::LevelCode(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "TRC";
        case LogLevel::Debug: return "DBG";
        case LogLevel::Information: return "INF";
        case LogLevel::Warning: return "WRN";
        case LogLevel::Error: return "ERR";
        case LogLevel::Critical: return "CRT";
        default: return "???";
    }
}

std::string FileLoggerProvider::FormatTimestamp(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = time.time_since_epoch();
    const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000;
    std::tm local {};
    localtime_r(&seconds, &local);
    // Offsets lie within a day, which keeps every field to its width.
    const int offsetMinutes = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
    // The sign is printed separately, since dividing -30 minutes by 60 gives 0 and would lose it.
    // An offset of -12600 seconds is -210 minutes and prints as -03:30.
    const int absoluteOffset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d %c%02d:%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(milliseconds), offsetMinutes < 0 ? '-' : '+', absoluteOffset / 60,
                  absoluteOffset % 60);
    return text;
}

}  // namespace Ulzo::Services
