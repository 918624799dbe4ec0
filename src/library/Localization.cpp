/*
 * Picks one set of date patterns from the first letter of the culture's short date pattern and
 * hands out its strings by reference. The public accessors go through Current, which builds the
 * set on first use and keeps it in a static, so the references stay valid while the program runs.
 */
#include "library/Localization.h"

#include "core/Culture.h"

namespace Ulzo::Library {
namespace {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

Localization::Formats FormatsFor(DateOrder order) {
    switch (order) {
        case DateOrder::DayFirst:
            // The strings fill Formats by position, so they must follow the order of its fields; a
            // swap would still compile.
            return {"dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd MMM yyyy", "dd MMM yyyy HH:mm:ss", "00/00/0000"};
        case DateOrder::YearFirst:
            return {"yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss", "yyyy MMM dd", "yyyy MMM dd HH:mm:ss", "0000/00/00"};
        case DateOrder::MonthFirst:
            break;
    }
    return {"MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss", "MMM dd, yyyy", "MMM dd, yyyy HH:mm:ss", "00/00/0000"};
}

}  // namespace

Localization::Formats Localization::ForShortDatePattern(std::string_view shortDatePattern) {
    if (shortDatePattern.empty()) return FormatsFor(DateOrder::MonthFirst);
    // Only the first character counts: "d.M.yyyy" is day-first, and a pattern that opens with a
    // quote or space falls to month-first.
    switch (shortDatePattern.front()) {
        case 'y':
        case 'Y': return FormatsFor(DateOrder::YearFirst);
        case 'd':
        case 'D': return FormatsFor(DateOrder::DayFirst);
        default: return FormatsFor(DateOrder::MonthFirst);
    }
}

const Localization::Formats& Localization::Current() {
    static const Formats formats = ForShortDatePattern(Core::Culture::Current()->ShortDatePattern);
    return formats;
}

const std::string& Localization::ShortDateFormat() { return Current().ShortDateFormat; }
const std::string& Localization::ShortDateTimeFormat() { return Current().ShortDateTimeFormat; }
const std::string& Localization::LongDateFormat() { return Current().LongDateFormat; }
const std::string& Localization::LongDateTimeFormat() { return Current().LongDateTimeFormat; }
const std::string& Localization::DateMask() { return Current().DateMask; }

}  // namespace Ulzo::Library
