/*
 * Gives the service tests their surroundings: throwaway folders, temporary environment values,
 * plain file access and a log kept in memory. The folder and environment helpers undo their effect
 * in the destructor, so a test that returns early on a failed assertion cleans up too. The
 * captured log is shared between the logger that writes to it and the test that reads it.
 */
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Logging.h"
#include "services/ExceptionText.h"

namespace ServicesTest {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ulzo-services-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the buffer it is given, so the pattern
        // must be a modifiable string.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        // Gives the owner full rights back first, since remove_all cannot empty a folder whose
        // rights a test has taken away. Errors go into a code because a destructor must not throw.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the original still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        // Copied before Set runs, as the pointer from getenv may not survive setenv. A variable
        // that was not set leaves old_ without a value, and the destructor then unsets it again.
        if (const char* old = ::getenv(name_.c_str())) old_ = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Set(const std::optional<std::string>& value) {
        if (value) ::setenv(name_.c_str(), value->c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> old_;
};

// The parent folder has to exist, as ofstream creates none. The temporary stream closes at the end
// of the statement, so the content can be read once this returns.
inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The names come in no particular order, so sort them before comparing more than one.
inline std::vector<std::string> FileNamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// Makes writes past `bytes` fail as they would on a full disk (EFBIG instead
// of ENOSPC). For a death test's child only: the limit is the whole process's.
inline void LimitFileSizeInThisProcess(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft and the hard limit together, which an ordinary process cannot undo. Ignoring
    // SIGXFSZ turns an oversized write into an error instead of the end of the process.
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Records what one logger writes, with the error's text.
class CapturedLog : public Ulzo::Core::ILogSink {
public:
    struct Entry {
        Ulzo::Core::LogLevel Level;
        std::string Message;
        std::string ErrorText;
    };

    // A logger that writes every level into a new capture.
    static std::pair<Ulzo::Core::Logger, std::shared_ptr<CapturedLog>> Create(std::string category = "Test") {
        auto capture = std::make_shared<CapturedLog>();
        return {Ulzo::Core::Logger(std::move(category), {capture}, Ulzo::Core::LogLevel::Trace), capture};
    }

    void Log(Ulzo::Core::LogLevel level, const std::string& message, std::exception_ptr error) override {
        std::lock_guard lock(gate_);
        // The exception is turned into text at once, so an entry does not keep it alive.
        entries_.push_back({level, message, Ulzo::Services::DescribeException(error)});
    }

    // Returns a copy, so the test can look at it without the lock while other threads go on
    // logging.
    std::vector<Entry> Entries() const {
        std::lock_guard lock(gate_);
        return entries_;
    }

    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        // Entries() takes the lock itself; holding it here as well would deadlock, since
        // std::mutex is not recursive.
        for (const auto& entry : Entries()) messages.push_back(entry.Message);
        return messages;
    }

private:
    mutable std::mutex gate_;
    std::vector<Entry> entries_;
};

}  // namespace ServicesTest
