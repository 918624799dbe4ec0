#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace Ulzo::Controls {

// The texts of the masked pickers, always in the invariant culture, so a date
// typed as 02/03/2024 means the same on every machine with that pattern.

// A date in a pattern of the usual letters (yyyy, MM, dd, MMM).
QString FormatDate(const QDate& date, const QString& pattern);
// Reads a date written exactly in a pattern: fixed-width fields take exactly
// their width of ASCII digits, every other character must match itself, and
// nothing may follow. A pattern with time fields reads nothing.
std::optional<QDate> ParseDateExact(const QString& text, const QString& pattern);

// A time of day as hours, minutes and seconds ("08:05:09"); milliseconds are
// not shown.
QString FormatTimeOfDay(const QTime& time);
// Reads exactly "hh:mm:ss" with hours below 24 and minutes and seconds below 60.
std::optional<QTime> ParseTimeOfDayExact(const QString& text);

}  // namespace Ulzo::Controls
