#pragma once

#include <stdexcept>
#include <string>
#include <system_error>

namespace Ulzo::Services {

// A file operation failed for a reason the message states in full; `code()`
// carries the operating-system error when there was one. Raised where the
// message must read exactly as written, which std::system_error's does not.
class IOException : public std::runtime_error {
public:
    explicit IOException(const std::string& message, std::error_code code = {})
        : std::runtime_error(message), code_(code) {}
    const std::error_code& code() const noexcept { return code_; }

private:
    std::error_code code_;
};

// No file at a path the caller named.
class FileNotFoundException : public IOException {
public:
    FileNotFoundException(const std::string& message, std::string fileName)
        : IOException(message, std::make_error_code(std::errc::no_such_file_or_directory)),
          fileName_(std::move(fileName)) {}
    const std::string& FileName() const noexcept { return fileName_; }

private:
    std::string fileName_;
};

// Stored JSON that parses but does not have the shape its reader expects.
class JsonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ulzo::Services
