/*
 * Builds a culture from a C library locale and writes dates with its patterns. Locale formats are
 * first translated into pattern letters; one run scanner then serves both the code that adjusts
 * patterns and the code that formats with them. The process-wide culture sits behind a mutex and
 * is handed out as a shared pointer to const data.
 */
#include "core/Culture.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>

namespace Ulzo::Core {
namespace {

// Composite conversions expand to their full form, and an unknown one gives an empty view, which
// adds nothing to the pattern. The views refer to string literals, so they outlive the call.
std::string_view PatternOfConversion(char conversion) {
    switch (conversion) {
        case 'd': return "dd";
        case 'e': return "d";
        case 'm': return "MM";
        case 'b':
        case 'h': return "MMM";
        case 'B': return "MMMM";
        case 'Y':
        case 'G': return "yyyy";
        case 'y':
        case 'C':
        case 'g': return "yy";
        case 'D': return "MM/dd/yy";
        case 'F': return "yyyy-MM-dd";
        case 'H': return "HH";
        case 'k': return "H";
        case 'I': return "hh";
        case 'l': return "h";
        case 'M': return "mm";
        case 'S': return "ss";
        case 'p':
        case 'P': return "tt";
        case 'T': return "HH:mm:ss";
        case 'R': return "HH:mm";
        case 'r': return "hh:mm:ss tt";
        case '%': return "%";
        default: return {};
    }
}

// Guards the pointer only. The culture behind it is const, so callers read it without the lock.
std::mutex currentGate;
std::shared_ptr<const Culture> current;

// Calls `visit(letter, start, length)` for each run of one pattern letter and
// `quoted(text)` with the text between each pair of quotes (an unclosed quote
// runs to the end).
template <class Visit, class Quoted>
void ForEachRun(std::string_view pattern, Visit visit, Quoted quoted) {
    // Separators are visited as runs too: "HH:mm" gives ('H', 0, 2), (':', 2, 1) and ('m', 3, 2).
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const size_t close = pattern.find(c, i + 1);
            const size_t end = close == std::string_view::npos ? pattern.size() : close;
            quoted(pattern.substr(i + 1, end - i - 1));
            // For an unclosed quote this is one past the size, which ends the loop.
            i = end + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        visit(c, i, run);
        i += run;
    }
}

template <class Visit>
void ForEachRun(std::string_view pattern, Visit visit) {
    // Quoted text is passed over, so a letter inside quotes is not mistaken for a field.
    ForEachRun(pattern, visit, [](std::string_view) {});
}

std::string WithFourDigitYear(std::string_view date) {
    std::string out;
    size_t copied = 0;
    // Copies the stretches between short year runs and replaces the runs. For "MM/dd/yy" the run
    // starts at 6: "MM/dd/" is copied, "yyyy" added, and copied becomes 8, leaving no tail.
    ForEachRun(date, [&](char letter, size_t start, size_t length) {
        if (letter != 'y' || length >= 4) return;
        out.append(date.substr(copied, start - copied));
        out += "yyyy";
        copied = start + length;
    });
    out.append(date.substr(copied));
    return out;
}

// Seconds go right after the minutes, behind the same separator the hours
// and minutes have (":" in most cultures, "." in some).
std::string WithSeconds(std::string_view time) {
    bool hasSeconds = false;
    std::optional<size_t> hourEnd;
    std::optional<size_t> minuteStart;
    std::optional<size_t> minuteEnd;
    ForEachRun(time, [&](char letter, size_t start, size_t length) {
        if (letter == 's') hasSeconds = true;
        // Only hours ahead of the first minutes count, as the separator is cut from the text
        // between the two.
        if ((letter == 'H' || letter == 'h') && !minuteStart) hourEnd = start + length;
        if (letter == 'm' && !minuteStart) {
            minuteStart = start;
            minuteEnd = start + length;
        }
    });
    // A pattern that already has seconds, or has no minutes to put them after, comes back
    // unchanged.
    if (hasSeconds || !minuteEnd) return std::string(time);
    std::string separator = ":";
    // "HH.mm" has hourEnd 2 and minuteStart 3, so the separator is "." and the result "HH.mm.ss".
    // Inserting at minuteEnd keeps what follows: "h:mm tt" becomes "h:mm:ss tt".
    if (hourEnd && *hourEnd < *minuteStart) separator = std::string(time.substr(*hourEnd, *minuteStart - *hourEnd));
    std::string out(time.substr(0, *minuteEnd));
    out += separator;
    out += "ss";
    out.append(time.substr(*minuteEnd));
    return out;
}

}  // namespace

std::string PatternFromStrftime(std::string_view format) {
    std::string pattern;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            pattern += format[i];
            continue;
        }
        ++i;
        // Flags, widths and the E and O modifiers do not change the meaning.
        while (i < format.size() && std::string_view("_-0^#EO123456789").find(format[i]) != std::string_view::npos) ++i;
        // A format that ends inside a conversion has no letter left to translate, and the
        // unfinished part is dropped.
        if (i < format.size()) pattern += PatternOfConversion(format[i]);
    }
    return pattern;
}

std::string Culture::GeneralDateTimePattern() const {
    return WithFourDigitYear(ShortDatePattern) + " " + WithSeconds(LongTimePattern);
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

Culture Culture::FromLocale(const char* localeName) {
    // Starts from the culture-neutral defaults, which remain wherever the locale gives no usable
    // value.
    Culture culture;
    locale_t locale = newlocale(LC_ALL_MASK, localeName, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return culture;
    // Copies each text into a string at once, because the C library's pointer must not be used
    // after freelocale.
    const auto text = [&](nl_item item) { const char* t = nl_langinfo_l(item, locale); return std::string(t ? t : ""); };
    const std::string separator = text(RADIXCHAR);
    // Separators of more than one byte do not occur in practice for numbers.
    if (separator.size() == 1) culture.DecimalSeparator = separator[0];
    // The C locale names no group mark; the culture-neutral one stays.
    if (auto group = text(THOUSEP); !group.empty()) culture.GroupSeparator = std::move(group);
    if (auto date = PatternFromStrftime(text(D_FMT)); !date.empty()) culture.ShortDatePattern = date;
    if (auto time = PatternFromStrftime(text(T_FMT)); !time.empty()) culture.LongTimePattern = time;
    // Taken even when empty, unlike the other texts: in a locale without designators "tt" then
    // prints nothing rather than an English AM.
    culture.AmDesignator = text(AM_STR);
    culture.PmDesignator = text(PM_STR);
    for (int m = 0; m < 12; ++m) {
        if (auto name = text(ABMON_1 + m); !name.empty()) culture.AbbreviatedMonthNames[static_cast<size_t>(m)] = name;
    }
    freelocale(locale);
    return culture;
}

std::shared_ptr<const Culture> Culture::Current() {
    std::lock_guard lock(currentGate);
    // Created under the lock, so simultaneous first callers share one object. If SetCurrent ran
    // earlier, the environment is not consulted.
    if (!current) current = std::make_shared<const Culture>(FromLocale(""));
    return current;
}

void Culture::SetCurrent(Culture culture) {
    std::lock_guard lock(currentGate);
    // Swaps the pointer instead of editing the culture; a caller still holding the previous one
    // keeps it intact and alive.
    current = std::make_shared<const Culture>(std::move(culture));
}

namespace {

// The digits of a value, zero-padded to `width`, as "%0*d" would give them.
void AppendPadded(std::string& out, int value, int width) {
    // The digit loop below works on non-negative values only, since the remainder of a negative
    // one is negative.
    if (value < 0) {
        char buffer[24];
        const int length = std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
        out.append(buffer, static_cast<size_t>(length));
        return;
    }
    char digits[16];
    int count = 0;
    // Collects digits from the last to the first, and runs at least once so that 0 gives "0". The
    // value 7 at width 2 becomes "07"; a number longer than the width is not cut.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (width > count) out.append(static_cast<size_t>(width - count), '0');
    while (count > 0) out += digits[--count];
}

}  // namespace

std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second, std::string_view pattern,
                           const Culture& culture) {
    std::string out;
    out.reserve(pattern.size() + 8);
    AppendDateTime(out, year, month, day, hour, minute, second, pattern, culture);
    return out;
}

void AppendDateTime(std::string& out, int year, int month, int day, int hour, int minute, int second,
                    std::string_view pattern, const Culture& culture) {
    const auto number = [&out](int value, int width) { AppendPadded(out, value, width); };
    ForEachRun(
        pattern,
        [&](char c, size_t, size_t run) {
            switch (c) {
                // For 2024, "yy" gives 24 and "yyyy" gives 2024. Other run lengths only set the
                // padding, so "y" also prints the whole year.
                case 'y': number(run == 2 ? year % 100 : year, run == 2 ? 2 : static_cast<int>(run)); break;
                case 'M':
                    if (run >= 3) {
                        // Three or more letters all give the abbreviated name. The shift maps
                        // month 1 to index 0 and 12 to 11; month 0 wraps to 11 instead of indexing
                        // below the array.
                        out += culture.AbbreviatedMonthNames[static_cast<size_t>((month + 11) % 12)];
                    } else {
                        number(month, static_cast<int>(run));
                    }
                    break;
                // Capped at two digits, so a longer run such as "ddd" still prints the day number.
                case 'd': number(day, static_cast<int>(std::min<size_t>(run, 2))); break;
                case 'H': number(hour, static_cast<int>(std::min<size_t>(run, 2))); break;
                // Midnight and noon both show as 12, while 13 shows as 1.
                case 'h': number(hour % 12 == 0 ? 12 : hour % 12, static_cast<int>(std::min<size_t>(run, 2))); break;
                case 'm': number(minute, static_cast<int>(std::min<size_t>(run, 2))); break;
                case 's': number(second, static_cast<int>(std::min<size_t>(run, 2))); break;
                // Hour 12 already counts as PM. The run length is ignored, so "t" prints the full
                // designator too.
                case 't': out += hour < 12 ? culture.AmDesignator : culture.PmDesignator; break;
                // Separators arrive here, and the whole run is written back, so doubled spaces
                // survive.
                default: out.append(run, c); break;
            }
        },
        [&out](std::string_view text) { out.append(text); });
}

}  // namespace Ulzo::Core
