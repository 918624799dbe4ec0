#include "ephemeris/PosixTimeZoneRule.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Ulzo::EphemerisEngine {
namespace {

using namespace std::chrono;

// A cursor over the rule text. A reader that fails may leave it anywhere: one
// failure discards the whole rule.
struct Cursor {
    std::string_view text;
    size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    bool Number(int& value, int max) {
        const size_t begin = pos;
        value = 0;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos++] - '0');
            if (value > max) return false;
        }
        return pos > begin;
    }
};

bool ReadName(Cursor& c) {
    if (c.Take('<')) {
        const size_t begin = c.pos;
        while (!c.AtEnd() && c.Peek() != '>') {
            const char ch = c.Peek();
            if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '+' && ch != '-') return false;
            ++c.pos;
        }
        return c.pos - begin >= 3 && c.Take('>');
    }
    const size_t begin = c.pos;
    while (!c.AtEnd() && std::isalpha(static_cast<unsigned char>(c.Peek()))) ++c.pos;
    return c.pos - begin >= 3;
}

// [+-]hh[:mm[:ss]]
bool ReadClock(Cursor& c, seconds& value, int maxHours) {
    int sign = 1;
    if (c.Take('-'))
        sign = -1;
    else
        c.Take('+');
    int h = 0, m = 0, s = 0;
    if (!c.Number(h, maxHours)) return false;
    if (c.Take(':')) {
        if (!c.Number(m, 59)) return false;
        if (c.Take(':') && !c.Number(s, 59)) return false;
    }
    value = seconds(sign * (h * 3600 + m * 60 + s));
    return true;
}

bool IsLeap(int y) { return year{y}.is_leap(); }

}  // namespace

std::optional<PosixTimeZoneRule> PosixTimeZoneRule::Parse(std::string_view text) {
    Cursor c{text};
    PosixTimeZoneRule rule;
    seconds westOffset{};
    if (!ReadName(c) || !ReadClock(c, westOffset, 24)) return std::nullopt;
    rule.stdOffset_ = -westOffset;
    rule.dstOffset_ = rule.stdOffset_;
    if (c.AtEnd()) return rule;

    if (!ReadName(c)) return std::nullopt;
    rule.hasDst_ = true;
    rule.dstOffset_ = rule.stdOffset_ + hours(1);
    if (c.Peek() != ',') {
        if (!ReadClock(c, westOffset, 24)) return std::nullopt;
        rule.dstOffset_ = -westOffset;
    }
    // Without explicit dates the change-over days are left to each system;
    // compiled zone files always state them.
    const auto readTransition = [&c](Transition& t) {
        if (!c.Take(',')) return false;
        if (c.Take('J')) {
            t.form = Transition::Form::JulianNoLeap;
            if (!c.Number(t.day, 365) || t.day < 1) return false;
        } else if (c.Take('M')) {
            t.form = Transition::Form::MonthWeekDay;
            if (!c.Number(t.month, 12) || t.month < 1 || !c.Take('.') || !c.Number(t.week, 5) || t.week < 1 ||
                !c.Take('.') || !c.Number(t.weekday, 6))
                return false;
        } else {
            t.form = Transition::Form::ZeroBasedDay;
            if (!c.Number(t.day, 365)) return false;
        }
        return !c.Take('/') || ReadClock(c, t.time, 167);
    };
    if (!readTransition(rule.start_) || !readTransition(rule.end_) || !c.AtEnd()) return std::nullopt;
    return rule;
}

// The change-over as a local wall-clock moment, carried in a sys_seconds.
sys_seconds PosixTimeZoneRule::LocalTransition(const Transition& rule, int y) {
    const sys_days newYear{year{y} / January / 1};
    sys_days dayOf;
    switch (rule.form) {
        case Transition::Form::JulianNoLeap:
            // Jn never counts 29 February.
            dayOf = newYear + days(rule.day - 1 + (IsLeap(y) && rule.day >= 60 ? 1 : 0));
            break;
        case Transition::Form::ZeroBasedDay:
            dayOf = newYear + days(rule.day);
            break;
        case Transition::Form::MonthWeekDay: {
            const sys_days first{year{y} / month(static_cast<unsigned>(rule.month)) / 1};
            const unsigned firstWeekday = weekday{first}.c_encoding();
            int day = 1 + static_cast<int>((static_cast<unsigned>(rule.weekday) + 7 - firstWeekday) % 7) +
                      (rule.week - 1) * 7;
            const year_month_day_last monthEnd{year{y} / month(static_cast<unsigned>(rule.month)) / last};
            const int lastDay = static_cast<int>(static_cast<unsigned>(monthEnd.day()));
            while (day > lastDay) day -= 7;  // week 5 means the last such weekday
            dayOf = first + days(day - 1);
            break;
        }
    }
    return sys_seconds{dayOf.time_since_epoch()} + rule.time;
}

bool PosixTimeZoneRule::IsDaylight(sys_seconds utc) const {
    if (!hasDst_) return false;
    const int y = static_cast<int>(year_month_day{floor<days>(utc + stdOffset_)}.year());
    // The changes of the neighbouring years too, so that a rule whose dates
    // spill over New Year is still read right.
    struct Event {
        sys_seconds at;
        bool toDaylight;
    };
    std::array<Event, 6> events{};
    for (int i = 0; i < 3; ++i) {
        events[2 * i] = {LocalTransition(start_, y - 1 + i) - stdOffset_, true};
        events[2 * i + 1] = {LocalTransition(end_, y - 1 + i) - dstOffset_, false};
    }
    // A start and an end at the same instant mean daylight time all year:
    // the start wins.
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.at != b.at ? a.at < b.at : (!a.toDaylight && b.toDaylight);
    });
    bool daylight = false;
    for (const Event& e : events) {
        if (e.at > utc) break;
        daylight = e.toDaylight;
    }
    return daylight;
}

seconds PosixTimeZoneRule::OffsetAt(UtcDateTime utc) const {
    return IsDaylight(floor<seconds>(utc)) ? dstOffset_ : stdOffset_;
}

seconds PosixTimeZoneRule::OffsetForLocal(LocalDateTime local, AmbiguousTimeResolution resolution) const {
    if (!hasDst_) return stdOffset_;
    const UtcDateTime wall{local.time_since_epoch()};
    const auto fits = [&](seconds offset) { return OffsetAt(wall - offset) == offset; };
    const seconds larger = std::max(stdOffset_, dstOffset_);
    const seconds smaller = std::min(stdOffset_, dstOffset_);
    const bool largerFits = fits(larger), smallerFits = fits(smaller);
    if (largerFits && smallerFits) return resolution == AmbiguousTimeResolution::Later ? smaller : larger;
    if (largerFits) return larger;
    if (smallerFits) return smaller;
    // A skipped time: read it at the offset in force before the gap, which is
    // the offset at the earlier of the two candidate instants.
    return OffsetAt(wall - larger);
}

}  // namespace Ulzo::EphemerisEngine
