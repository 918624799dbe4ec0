#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Logging.h"

namespace Ulzo::Services {

// Appends one line per entry to one log file:
//   2025-03-14 09:26:53.589 +01:00 [WRN] Category: message
// in UTF-8, each entry ended by CR LF; an entry with an error continues on the
// next lines with the error's text. Before an entry would take the file past
// the size limit, the file is moved to ".old" (one old file is kept). Logging
// never fails the code that logs: when the file cannot be opened, the provider
// stops writing for the rest of the run.
class FileLoggerProvider final : public Core::ILoggerProvider {
public:
    static constexpr std::uintmax_t DefaultSizeLimit = 1024 * 1024;

    FileLoggerProvider(std::filesystem::path path, Core::LogLevel minimumLevel, std::uintmax_t sizeLimit);
    ~FileLoggerProvider() override;
    FileLoggerProvider(const FileLoggerProvider&) = delete;
    FileLoggerProvider& operator=(const FileLoggerProvider&) = delete;

    // One sink per category, created on first request.
    std::shared_ptr<Core::ILogSink> CreateSink(const std::string& category) override;
    // Closes the file; nothing is written afterwards, also through sinks that
    // loggers still hold.
    void Dispose();
    void Write(Core::LogLevel level, const std::string& category, const std::string& message, std::exception_ptr error);

    static std::string_view LevelCode(Core::LogLevel level);
    // Local time with its UTC offset, "yyyy-MM-dd HH:mm:ss.fff zzz".
    static std::string FormatTimestamp(std::chrono::system_clock::time_point time);

private:
    class FileLogger;
    struct FileState;

    std::shared_ptr<FileState> state_;
    std::mutex loggersGate_;
    std::unordered_map<std::string, std::shared_ptr<FileLogger>> loggers_;
};

}  // namespace Ulzo::Services
