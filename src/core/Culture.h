#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace Ulzo::Core {

// What formatting borrows from the user's culture: the decimal separator of
// record cells, the digit-group mark of counts and the general date-time form
// of copied rows. Patterns use the usual letters (yyyy, MMM, MM, M, dd, d, HH,
// H, hh, h, mm, ss, tt).
struct Culture {
    char DecimalSeparator = '.';
    // Text, not a character: several cultures group with a no-break space,
    // which takes more than one byte in UTF-8.
    std::string GroupSeparator = ",";
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongTimePattern = "HH:mm:ss";
    std::string AmDesignator = "AM";
    std::string PmDesignator = "PM";
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // The "G" form: short date, a space, long time, always with a four-digit
    // year and with seconds. A locale's own short form may carry a two-digit
    // year (the C locale's is 01/01/00) or a time without seconds; copied rows
    // would then lose the century or the second they were computed for.
    std::string GeneralDateTimePattern() const;

    // Culture-neutral: '.', English month names.
    static const Culture& Invariant();
    // The user's culture, read from the environment's locale on first use.
    static std::shared_ptr<const Culture> Current();
    static void SetCurrent(Culture culture);
    // The culture of a locale name ("de_DE.UTF-8"); the invariant one when the
    // locale is not installed.
    static Culture FromLocale(const char* localeName);
};

// Turns a C library date or time format ("%d.%m.%Y") into pattern letters
// ("dd.MM.yyyy"); conversions without a date or time meaning are dropped.
std::string PatternFromStrftime(std::string_view format);

// Formats civil fields with a pattern; text in single or double quotes and
// characters that are not pattern letters are copied as they are.
std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second, std::string_view pattern,
                           const Culture& culture);
// The same text appended to `out`, for writers that format many dates into
// one buffer.
void AppendDateTime(std::string& out, int year, int month, int day, int hour, int minute, int second,
                    std::string_view pattern, const Culture& culture);

}  // namespace Ulzo::Core
