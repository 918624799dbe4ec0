#pragma once

#include <stdexcept>

namespace Vantel::SwissEphemeris {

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

}  // namespace Vantel::SwissEphemeris
