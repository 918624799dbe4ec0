#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Library {

// The date patterns and the date-entry mask of the user's culture. Chosen once,
// the first time any of them is read, from the order of day, month and year in
// the current culture's short date pattern; they do not follow later changes
// of the culture, so a date typed under one pattern is never read under another.
class Localization {
public:
    struct Formats {
        std::string ShortDateFormat;
        std::string ShortDateTimeFormat;
        std::string LongDateFormat;
        std::string LongDateTimeFormat;
        std::string DateMask;
    };

    static const std::string& ShortDateFormat();
    static const std::string& ShortDateTimeFormat();
    static const std::string& LongDateFormat();
    static const std::string& LongDateTimeFormat();
    static const std::string& DateMask();

    // The column for a short date pattern in the usual letters (d, M, y):
    // year-first when it starts with y or Y, day-first with d or D, otherwise
    // (an empty pattern included) month-first.
    static Formats ForShortDatePattern(std::string_view shortDatePattern);

private:
    static const Formats& Current();
};

}  // namespace Ulzo::Library
