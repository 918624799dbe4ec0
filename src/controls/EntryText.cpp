/*
 * Converts dates and times of day to text and back without the system locale. The parser walks the
 * pattern and the text side by side: each run of a pattern letter consumes a field through the
 * digit or month-name reader, and other characters are matched one for one. A shared position
 * records how much text is used, and any mismatch ends the parse with an empty result. The date is
 * built after the whole text has been consumed.
 */
#include "EntryText.h"

#include <QStringView>
#include <algorithm>
#include <string>

#include "core/Culture.h"

namespace Ulzo::Controls {
namespace {

// Reads from `minimum` to `maximum` ASCII digits at `position`.
std::optional<int> ReadDigits(const QString& text, qsizetype& position, int minimum, int maximum) {
    // The position moves on success alone. With a minimum of 1 and a maximum of 2, "7/" gives 7
    // and moves by one, while "123" gives 12 and leaves the 3 for the next field.
    int value = 0;
    int count = 0;
    while (count < maximum && position + count < text.size()) {
        const QChar c = text[position + count];
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        ++count;
    }
    if (count < minimum) return std::nullopt;
    position += count;
    return value;
}

std::optional<int> ReadMonthName(const QString& text, qsizetype& position) {
    const auto& names = Core::Culture::Invariant().AbbreviatedMonthNames;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = QString::fromStdString(names[i]);
        // Near the end of the text the slice comes out shorter than the name and does not match,
        // so no length check is needed.
        if (QStringView(text).mid(position, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            position += name.size();
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

// Two-digit years fall in 1950 to 2049.
int ExpandTwoDigitYear(int year) { return year <= 49 ? 2000 + year : 1900 + year; }

}  // namespace

QString FormatDate(const QDate& date, const QString& pattern) {
    return QString::fromStdString(Core::FormatDateTime(date.year(), date.month(), date.day(), 0, 0, 0,
                                                       pattern.toStdString(), Core::Culture::Invariant()));
}

std::optional<QDate> ParseDateExact(const QString& text, const QString& pattern) {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    qsizetype position = 0;
    // Consumes one character when it matches exactly, case included.
    const auto matchLiteral = [&](QChar expected) {
        if (position >= text.size() || text[position] != expected) return false;
        ++position;
        return true;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        // Quoted text is matched literally, so letters such as d or y lose their meaning there.
        // The quotes themselves are not expected in the text, and an unclosed quote runs to the
        // end of the pattern.
        if (c == u'\'' || c == u'"') {
            const qsizetype close = pattern.indexOf(c, i + 1);
            const qsizetype end = close < 0 ? pattern.size() : close;
            for (qsizetype k = i + 1; k < end; ++k) {
                if (!matchLiteral(pattern[k])) return std::nullopt;
            }
            i = end + 1;
            continue;
        }
        // Equal letters in a row form one field, whose length decides how it is read.
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run;
        switch (c.unicode()) {
            case u'y':
                // Exactly two digits: "49" gives 2049 and "50" gives 1950.
                if (run == 2) {
                    const auto value = ReadDigits(text, position, 2, 2);
                    if (!value) return std::nullopt;
                    year = ExpandTwoDigitYear(*value);
                } else {
                    // "yyyy" takes exactly four digits, while a single "y" takes one to four and
                    // is not expanded, so "24" means the year 24.
                    year = ReadDigits(text, position, run, std::max(run, 4));
                    if (!year) return std::nullopt;
                }
                break;
            case u'M':
                // "MM" needs two digits, "M" takes one or two, and "MMM" takes an abbreviated
                // name. Full month names are refused.
                month = run >= 4 ? std::nullopt
                        : run == 3 ? ReadMonthName(text, position)
                                   : ReadDigits(text, position, run, 2);
                if (!month) return std::nullopt;
                break;
            case u'd':
                // Three or more letters would be a weekday name, which is refused.
                day = run >= 3 ? std::nullopt : ReadDigits(text, position, run, 2);
                if (!day) return std::nullopt;
                break;
            case u'H':
            case u'h':
            case u'm':
            case u's':
            case u'f':
            case u'F':
            case u't':
            case u'z':
            case u'K':
            case u'g': return std::nullopt;
            default:
                // A repeated separator has to appear as often in the text as in the pattern.
                for (int k = 0; k < run; ++k) {
                    if (!matchLiteral(c)) return std::nullopt;
                }
                break;
        }
    }
    // Text left over fails, as does a pattern without a year, month or day: a default is never
    // filled in. If a pattern repeats a field, the later value counts.
    if (position != text.size() || !year || !month || !day) return std::nullopt;
    const QDate date(*year, *month, *day);
    // Fields can be well formed and still name no day, such as 30 February.
    if (!date.isValid() || *year < 1) return std::nullopt;
    return date;
}

QString FormatTimeOfDay(const QTime& time) {
    return QStringLiteral("%1:%2:%3")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

std::optional<QTime> ParseTimeOfDayExact(const QString& text) {
    // The fixed length and colons put the three fields at 0, 3 and 6, so "8:05:09" is refused for
    // its missing zero.
    if (text.size() != 8 || text[2] != u':' || text[5] != u':') return std::nullopt;
    qsizetype position = 0;
    const auto hours = ReadDigits(text, position, 2, 2);
    position = 3;
    const auto minutes = ReadDigits(text, position, 2, 2);
    position = 6;
    const auto seconds = ReadDigits(text, position, 2, 2);
    // 23:59:59 is the last time accepted; 24:00:00 and a leap second's 60 are refused.
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    return QTime(*hours, *minutes, *seconds);
}

}  // namespace Ulzo::Controls
