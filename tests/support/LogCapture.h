/*
 * Gathers log entries in one list that a test can query by level. A single object is both provider
 * and sink, so whatever category asks for a sink, its entries land in the same list, in the order
 * they take the lock. Call Install before the code under test logs, and Uninstall afterwards.
 */
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Logging.h"

// Collects the entries logged while it is installed, for tests that check what
// the code reports.
class LogCapture : public Ulzo::Core::ILoggerProvider,
                   public Ulzo::Core::ILogSink,
                   public std::enable_shared_from_this<LogCapture> {
public:
    struct Entry {
        Ulzo::Core::LogLevel Level;
        std::string Message;
    };

    static std::shared_ptr<LogCapture> Install() {
        auto capture = std::make_shared<LogCapture>();
        Ulzo::Core::LoggerFactory::Instance().AddProvider(capture);
        return capture;
    }
    ~LogCapture() override = default;

    // shared_from_this throws unless a shared_ptr already holds the object, which Install ensures.
    std::shared_ptr<ILogSink> CreateSink(const std::string&) override { return shared_from_this(); }
    void Log(Ulzo::Core::LogLevel level, const std::string& message, std::exception_ptr) override {
        std::lock_guard lock(gate_);
        entries_.push_back({level, message});
    }

    std::vector<std::string> Messages(Ulzo::Core::LogLevel level) {
        std::lock_guard lock(gate_);
        std::vector<std::string> messages;
        for (const auto& entry : entries_) {
            if (entry.Level == level) messages.push_back(entry.Message);
        }
        return messages;
    }

    // Removes all providers of the factory, not just this capture.
    static void Uninstall() { Ulzo::Core::LoggerFactory::Instance().ClearProviders(); }

private:
    std::mutex gate_;
    std::vector<Entry> entries_;
};
