/*
 * Turns message templates into text, hands the text to sinks, and keeps the process-wide list of
 * providers from which loggers are built. A logger carries its own copy of the sinks and the
 * level, so writing an entry never takes the factory's lock.
 */
#include "core/Logging.h"

namespace Ulzo::Core {

std::string FormatTemplate(std::string_view text, const std::vector<std::string>& arguments) {
    std::string result;
    result.reserve(text.size() + 32);
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces are tested before placeholders: with the argument "x", "{{{Name}}}" gives
        // "{", then "x", then "}".
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = text.find('}', i + 1);
            // Arguments are matched by position and the name is never read; surplus arguments are
            // dropped.
            if (close != std::string_view::npos && next < arguments.size()) {
                result += arguments[next++];
                i = close;
                continue;
            }
        }
        result += c;
    }
    return result;
}

Logger::Logger(std::string category, std::vector<std::shared_ptr<ILogSink>> sinks, LogLevel minimumLevel)
    : category_(std::move(category)), sinks_(std::move(sinks)), minimumLevel_(minimumLevel) {}

void Logger::Write(LogLevel level, const std::string& message, std::exception_ptr error) const {
    for (const auto& sink : sinks_) {
        // A sink that fails must never fail the code that logs.
        try {
            sink->Log(level, message, error);
        } catch (...) {
        }
    }
}

LoggerFactory& LoggerFactory::Instance() {
    static LoggerFactory instance;
    return instance;
}

void LoggerFactory::AddProvider(std::shared_ptr<ILoggerProvider> provider) {
    std::lock_guard lock(gate_);
    providers_.push_back(std::move(provider));
}

void LoggerFactory::ClearProviders() {
    std::lock_guard lock(gate_);
    providers_.clear();
}

void LoggerFactory::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(gate_);
    minimumLevel_ = level;
}

// Later changes to providers or level reach only loggers created afterwards. Providers run under
// the lock, so CreateSink must not call back into the factory.
Logger LoggerFactory::CreateLogger(const std::string& category) {
    std::lock_guard lock(gate_);
    std::vector<std::shared_ptr<ILogSink>> sinks;
    for (const auto& provider : providers_) {
        if (auto sink = provider->CreateSink(category)) sinks.push_back(std::move(sink));
    }
    return Logger(category, std::move(sinks), minimumLevel_);
}

}  // namespace Ulzo::Core
