#pragma once

#include <stdexcept>
#include <string>

namespace Ulzo::CommandLine {

// What the process ends with.
enum class ExitStatus : int { Done = 0, BadInput = 1, MissingEphemerisData = 2, Cancelled = 3 };

// A fault of the arguments or of an input file, told in one line that names
// the argument or the file; the process ends with `Status`.
class CommandLineError : public std::runtime_error {
public:
    explicit CommandLineError(const std::string& message, ExitStatus status = ExitStatus::BadInput)
        : std::runtime_error(message), Status(status) {}
    ExitStatus Status;
};

}  // namespace Ulzo::CommandLine
