#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Ulzo::Core {

enum class LogLevel : int { Trace = 0, Debug = 1, Information = 2, Warning = 3, Error = 4, Critical = 5, None = 6 };

// One destination of log entries for one category (the file, a test capture).
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Log(LogLevel level, const std::string& message, std::exception_ptr error) = 0;
};

class ILoggerProvider {
public:
    virtual ~ILoggerProvider() = default;
    virtual std::shared_ptr<ILogSink> CreateSink(const std::string& category) = 0;
};

// Fills "{Name}" placeholders of a message template with the arguments, in
// order; placeholders without an argument stay as written, "{{" and "}}" are
// literal braces.
std::string FormatTemplate(std::string_view messageTemplate, const std::vector<std::string>& arguments);

template <class T>
std::string ToLogText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

// A logger named by its category. Cheap to copy; it forwards to the sinks that
// the providers registered at the time it was created.
class Logger {
public:
    Logger() = default;
    Logger(std::string category, std::vector<std::shared_ptr<ILogSink>> sinks, LogLevel minimumLevel);

    const std::string& Category() const { return category_; }
    bool IsEnabled(LogLevel level) const { return level != LogLevel::None && level >= minimumLevel_ && !sinks_.empty(); }

    template <class... Args>
    void Log(LogLevel level, std::exception_ptr error, std::string_view messageTemplate, const Args&... args) const {
        if (!IsEnabled(level)) return;
        Write(level, FormatTemplate(messageTemplate, {ToLogText(args)...}), error);
    }

    template <class... Args>
    void LogWarning(std::string_view messageTemplate, const Args&... args) const {
        Log(LogLevel::Warning, nullptr, messageTemplate, args...);
    }
    template <class... Args>
    void LogError(std::exception_ptr error, std::string_view messageTemplate, const Args&... args) const {
        Log(LogLevel::Error, error, messageTemplate, args...);
    }
    template <class... Args>
    void LogInformation(std::string_view messageTemplate, const Args&... args) const {
        Log(LogLevel::Information, nullptr, messageTemplate, args...);
    }

private:
    void Write(LogLevel level, const std::string& message, std::exception_ptr error) const;

    std::string category_;
    std::vector<std::shared_ptr<ILogSink>> sinks_;
    LogLevel minimumLevel_ = LogLevel::Warning;
};

// The process's logging configuration. The composition root adds the
// providers; code without an injected logger (static helpers, the worker
// pool) asks for one here by category.
class LoggerFactory {
public:
    static LoggerFactory& Instance();

    void AddProvider(std::shared_ptr<ILoggerProvider> provider);
    void ClearProviders();
    void SetMinimumLevel(LogLevel level);
    Logger CreateLogger(const std::string& category);

private:
    std::mutex gate_;
    std::vector<std::shared_ptr<ILoggerProvider>> providers_;
    LogLevel minimumLevel_ = LogLevel::Warning;
};

inline Logger GetLogger(const std::string& category) { return LoggerFactory::Instance().CreateLogger(category); }

}  // namespace Ulzo::Core
