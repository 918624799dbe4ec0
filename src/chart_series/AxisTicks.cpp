/*
 * Chooses where the ticks of a chart's time and value axes stand and what their labels say. Both
 * public functions turn the axis length into pixels per unit and look for the smallest step that
 * keeps ticks the minimum spacing apart. Time ticks then follow the calendar: FirstTick finds the
 * first one in range and NextTick moves on from it, so months and years keep their real lengths.
 * Value ticks are multiples of one fixed step. Times are seconds counted from the start of 1970.
 */
#include "chart_series/AxisTicks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace Ulzo::ChartSeries {

namespace {

using namespace std::chrono;

constexpr double SecondsPerDay = 86400;
constexpr double SecondsPerHour = 3600;
constexpr std::array<const char*, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct Candidate {
    TimeTickUnit Unit;
    int Step;
    // About how long a step lasts, for the spacing.
    double Seconds;
};

// The average Gregorian year and a twelfth of it. They serve only to estimate spacing; the ticks
// themselves are placed by calendar arithmetic.
constexpr double Year = 365.2425 * SecondsPerDay;
constexpr double Month = Year / 12;
// Must stay in order of rising Seconds: ChooseTimeTicks takes the first candidate that is wide
// enough and falls back on the last.
constexpr std::array Candidates = {
    Candidate{TimeTickUnit::Hours, 1, SecondsPerHour},       Candidate{TimeTickUnit::Hours, 2, 2 * SecondsPerHour},
    Candidate{TimeTickUnit::Hours, 3, 3 * SecondsPerHour},   Candidate{TimeTickUnit::Hours, 6, 6 * SecondsPerHour},
    Candidate{TimeTickUnit::Hours, 12, 12 * SecondsPerHour}, Candidate{TimeTickUnit::Days, 1, SecondsPerDay},
    Candidate{TimeTickUnit::Days, 2, 2 * SecondsPerDay},     Candidate{TimeTickUnit::Days, 5, 5 * SecondsPerDay},
    Candidate{TimeTickUnit::Days, 10, 10 * SecondsPerDay},   Candidate{TimeTickUnit::Months, 1, Month},
    Candidate{TimeTickUnit::Months, 2, 2 * Month},           Candidate{TimeTickUnit::Months, 3, 3 * Month},
    Candidate{TimeTickUnit::Months, 6, 6 * Month},           Candidate{TimeTickUnit::Years, 1, Year},
    Candidate{TimeTickUnit::Years, 2, 2 * Year},             Candidate{TimeTickUnit::Years, 5, 5 * Year},
    Candidate{TimeTickUnit::Years, 10, 10 * Year},           Candidate{TimeTickUnit::Years, 20, 20 * Year},
    Candidate{TimeTickUnit::Years, 50, 50 * Year},           Candidate{TimeTickUnit::Years, 100, 100 * Year},
    Candidate{TimeTickUnit::Years, 200, 200 * Year},         Candidate{TimeTickUnit::Years, 500, 500 * Year},
    Candidate{TimeTickUnit::Years, 1000, 1000 * Year},
};

double SecondsOf(local_days day) { return static_cast<double>(day.time_since_epoch().count()) * SecondsPerDay; }

// Rounds down, not towards zero, so times before 1970 land on the right day: -1 second gives day
// -1, 31 December 1969.
local_days DayOf(double seconds) { return local_days(days(static_cast<int64_t>(std::floor(seconds / SecondsPerDay)))); }

std::string Label(TimeTickUnit unit, double seconds) {
    const local_days day = DayOf(seconds);
    const year_month_day date(day);
    const int monthIndex = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    char text[40];
    switch (unit) {
        case TimeTickUnit::Years:
            std::snprintf(text, sizeof text, "%d", static_cast<int>(date.year()));
            break;
        case TimeTickUnit::Months:
            std::snprintf(text, sizeof text, "%s %d", MonthNames[monthIndex], static_cast<int>(date.year()));
            break;
        case TimeTickUnit::Days:
            std::snprintf(text, sizeof text, "%s %02u", MonthNames[monthIndex], static_cast<unsigned>(date.day()));
            break;
        case TimeTickUnit::Hours: {
            // Rounded to the nearest hour, so a tiny floating-point error cannot turn 06:00 into
            // 05:00.
            const int hour = static_cast<int>(std::lround((seconds - SecondsOf(day)) / SecondsPerHour));
            std::snprintf(text, sizeof text, "%s %02u %02d:00", MonthNames[monthIndex],
                          static_cast<unsigned>(date.day()), hour);
            break;
        }
    }
    return text;
}

// The first tick at or after `start`, then the next after each.
double FirstTick(const Candidate& c, double start) {
    const local_days day = DayOf(start);
    const year_month_day date(day);
    switch (c.Unit) {
        case TimeTickUnit::Hours: {
            // Counts hours from the epoch. The hour steps in Candidates all divide 24, so ticks
            // fall on the same hours every day: with a step of 6, a start at 05:00 gives 06:00.
            const double hours = std::ceil(start / SecondsPerHour / c.Step) * c.Step;
            return hours * SecondsPerHour;
        }
        case TimeTickUnit::Days: {
            // Days counted within the month (1, 6, 11, ...), so the ticks read round.
            const int dayOfMonth = static_cast<int>(static_cast<unsigned>(date.day()));
            // With a step of 5, the 3rd gives (3 - 1 + 4) / 5 = 1 in whole numbers, hence the 6th.
            // The 6th gives itself, but if start is later that day its midnight has passed, and
            // the next line moves on to the 11th.
            int next = ((dayOfMonth - 1 + c.Step - 1) / c.Step) * c.Step + 1;
            if (SecondsOf(day) < start && next == dayOfMonth) next += c.Step;
            return SecondsOf(local_days(date.year() / date.month() / 1) + days(next - 1));
        }
        case TimeTickUnit::Months: {
            // Months are numbered from year 0 so that steps line up with January. With a step of
            // 3, February 2024 is 24289, which rounds up to 24291, April 2024.
            const int monthIndex = static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1;
            int next = (monthIndex + c.Step - 1) / c.Step * c.Step;
            const auto at = [](int index) {
                return SecondsOf(local_days(year(index / 12) / month(static_cast<unsigned>(index % 12 + 1)) / 1));
            };
            // A start after the first of an aligned month rounds to that month, whose first day is
            // already past, so one more step is needed.
            if (at(next) < start) next += c.Step;
            return at(next);
        }
        case TimeTickUnit::Years: {
            // With a step of 10, 2013 rounds up to 2020. A start in the middle of 2020 also gives
            // 2020, which lies before it, so the next line moves on to 2030.
            int next = static_cast<int>(std::ceil(static_cast<double>(static_cast<int>(date.year())) / c.Step)) * c.Step;
            if (SecondsOf(local_days(year(next) / January / 1)) < start) next += c.Step;
            return SecondsOf(local_days(year(next) / January / 1));
        }
    }
    return start;
}

// Expects a tick that came from FirstTick or from an earlier call, and returns a later one.
double NextTick(const Candidate& c, double tick) {
    const year_month_day date(DayOf(tick));
    switch (c.Unit) {
        case TimeTickUnit::Hours:
            return tick + c.Step * SecondsPerHour;
        case TimeTickUnit::Days: {
            // Round days of the month (1, 6, 11, ...); the month's first
            // comes next where the next would stand too close to it.
            const int next = static_cast<int>(static_cast<unsigned>(date.day())) + c.Step;
            const int lastDay = static_cast<int>(static_cast<unsigned>((date.year() / date.month() / last).day()));
            // With a step of 5 in a 30-day month, the 21st leads to the 26th, since 26 + 2 is
            // within the month. The 26th would lead to the 31st, and 31 + 2 is past the end, so
            // the 1st of the next month follows.
            if (next + c.Step / 2 > lastDay) return SecondsOf(local_days(date.year() / date.month() / last) + days(1));
            return SecondsOf(local_days(date.year() / date.month() / 1) + days(next - 1));
        }
        case TimeTickUnit::Months:
            // Counting from day 1 keeps the result a real date; 31 January plus one month would be
            // 31 February.
            return SecondsOf(local_days(year_month_day(date.year() / date.month() / 1) + months(c.Step)));
        case TimeTickUnit::Years:
            return SecondsOf(local_days(year_month_day(date.year() / January / 1) + years(c.Step)));
    }
    return tick + SecondsPerDay;
}

bool IsWhole(double value) { return std::abs(value - std::round(value)) < 1e-9 * std::max(1.0, std::abs(value)); }

// The smallest step of at least `rough`: one that divides the modulus where
// one does (a whole modulus in whole degrees, so 360° ticks by signs rather
// than by 22.5°), else 1, 2 or 5 times a power of ten.
double ValueStep(double rough, double modulus) {
    // In rising order, so the first that passes is the smallest.
    static constexpr std::array Divisors = {1.0, 1.5, 2.5, 5.0, 7.5, 15.0, 22.5, 30.0, 45.0, 90.0};
    if (modulus > 0) {
        const bool wholeSteps = IsWhole(modulus);
        for (const double d : Divisors) {
            if (wholeSteps && !IsWhole(d)) continue;
            if (d >= rough && d <= modulus && std::abs(std::remainder(modulus, d)) < 1e-9) return d;
        }
    }
    // Reached without a modulus or when no divisor fits. A rough of 0.03 has power 0.01 and gives
    // 0.05; a rough of 7 exceeds 5 times its power of 1 and gives 10.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= rough) return m * power;
    }
    return 10 * power;
}

// The places a label needs to read its tick exactly: 22.5° steps need one.
int PlacesOf(double step) {
    constexpr int MostPlaces = 6;
    // Multiplies by ten until the step is whole: 0.05 becomes 0.5 and then 5, so two places. A
    // step that never gets there, such as a third, stops at the cap.
    for (int places = 0; places < MostPlaces; ++places) {
        if (IsWhole(step * std::pow(10.0, places))) return places;
    }
    return MostPlaces;
}

}  // namespace

TimeTicks ChooseTimeTicks(double start, double end, int width, double minimumSpacing) {
    TimeTicks result;
    // Written as a negation so that a NaN bound also gives no ticks.
    if (!(end > start) || width <= 0) return result;
    const double pixelsPerSecond = width / (end - start);
    // With 1000 pixels over 10 days and a minimum of 80, twelve hours take 50 pixels and one day
    // takes 100, so daily ticks are chosen. If even the longest candidate is too narrow it is used
    // anyway, and ticks stand closer than asked.
    const Candidate* chosen = &Candidates.back();
    for (const Candidate& c : Candidates) {
        if (c.Seconds * pixelsPerSecond >= minimumSpacing) {
            chosen = &c;
            break;
        }
    }
    result.Unit = chosen->Unit;
    result.Step = chosen->Step;
    for (double tick = FirstTick(*chosen, start); tick <= end; tick = NextTick(*chosen, tick))
        result.Ticks.push_back({tick, Label(chosen->Unit, tick)});
    return result;
}

std::vector<Tick> ChooseValueTicks(double low, double high, int height, double minimumSpacing, double modulus) {
    std::vector<Tick> ticks;
    if (!(high > low) || height <= 0) return ticks;
    const double pixelsPerUnit = height / (high - low);
    const double step = ValueStep(minimumSpacing / pixelsPerUnit, modulus);
    // The small slack keeps ticks at both ends despite rounding. Without it a quotient of
    // 3.0000000000000004 would round up to 4 and lose the tick at low, and the error built up by
    // repeated adding could lose the one at high.
    for (double value = std::ceil(low / step - 1e-9) * step; value <= high + 1e-9 * step; value += step) {
        char text[32];
        // Adding steps up from a negative low may miss zero by a hair, which would print as
        // "-0.0". Only the label is corrected; the tick keeps its computed value.
        const double shown = std::abs(value) < step * 1e-6 ? 0 : value;
        const int places = PlacesOf(step);
        std::snprintf(text, sizeof text, "%.*f", places, shown);
        ticks.push_back({value, text});
    }
    return ticks;
}

}  // namespace Ulzo::ChartSeries
