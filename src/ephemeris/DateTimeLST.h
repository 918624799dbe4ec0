#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Ulzo::EphemerisEngine {

// A local standard time at a fixed offset from UTC (`TimeZone`, hours east of
// Greenwich). Equal only when every field is.
class DateTimeLST {
public:
    DateTimeLST(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, double seconds,
                double timeZone)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), seconds_(seconds), timeZone_(timeZone) {}

    int32_t Year() const { return year_; }
    int32_t Month() const { return month_; }
    int32_t Day() const { return day_; }
    int32_t Hour() const { return hour_; }
    int32_t Minute() const { return minute_; }
    double Seconds() const { return seconds_; }
    double TimeZone() const { return timeZone_; }

    // 3/7/2024 9:05:03.250, with the current culture's decimal separator; the
    // offset is not shown.
    std::string ToString() const;
    std::string ToString(char decimalSeparator) const;

    friend bool operator==(const DateTimeLST& a, const DateTimeLST& b);

private:
    int32_t year_;
    int32_t month_;
    int32_t day_;
    int32_t hour_;
    int32_t minute_;
    double seconds_;
    double timeZone_;
};

}  // namespace Ulzo::EphemerisEngine

template <>
struct std::hash<Ulzo::EphemerisEngine::DateTimeLST> {
    size_t operator()(const Ulzo::EphemerisEngine::DateTimeLST& value) const noexcept;
};
