#pragma once

#include <stdexcept>

namespace Ulzo::EphemerisEngine {

// A calculation was asked of a thread that never pointed the library at the
// data folder; going on would return built-in Moshier positions unnoticed.
class EphemerisNotInitializedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A body was asked for a date outside the span its data file covers.
class EphemerisRangeException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The library could not calculate a position; the message is in plain words
// (the body, the date, a missing data file) and the library's text is logged.
class EphemerisCalculationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ulzo::EphemerisEngine
