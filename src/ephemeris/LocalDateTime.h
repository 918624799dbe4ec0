#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace Ulzo::EphemerisEngine {

// A wall-clock date and time with no zone attached, at 100-nanosecond
// resolution. Its epoch is 1970-01-01 00:00 of whatever zone it is read in.
using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using LocalDateTime = std::chrono::local_time<Ticks>;
// An instant on the UTC time line at the same resolution.
using UtcDateTime = std::chrono::sys_time<Ticks>;

// Builds a local date-time from civil fields of years 1 to 9999; seconds
// finer than a tick are dropped. Throws ArgumentOutOfRangeException for fields
// that name no such date-time.
LocalDateTime MakeLocalDateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                                double seconds = 0);

}  // namespace Ulzo::EphemerisEngine
