#pragma once

#include <stdexcept>
#include <string>

namespace Ulzo::Core {

// The system reports failures as exceptions; these distinguish the kinds that
// callers treat differently (a cancelled run is not a failure to report).

class InvalidOperationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    using std::runtime_error::runtime_error;
};

// Stored data that this version cannot use (a file from a newer version).
class InvalidDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that does not have the form its reader expects (a CSV line, a number).
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TimeoutException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An operation this build has no support for, such as a class without a
// registered handler.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Ulzo::Core
