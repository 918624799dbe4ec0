#pragma once

#include <stdexcept>
#include <string>

#include "core/Exceptions.h"

namespace Ulzo::EphemerisEngine {

// A value outside the range a date-time can take or convert (too short a
// text, an instant beyond what a local date-time holds).
class ArgumentOutOfRangeException : public Core::ArgumentException {
public:
    using Core::ArgumentException::ArgumentException;
};

// A text field that is not a number where a number belongs.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A zone identifier that the time-zone database does not hold, or that is not
// shaped like one at all.
class TimeZoneNotFoundException : public Core::ArgumentException {
public:
    using Core::ArgumentException::ArgumentException;
};

// The Swiss Ephemeris library refused a time conversion; the message is the
// library's own text.
class SwissEphemerisTimeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ulzo::EphemerisEngine
