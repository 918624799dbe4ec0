#pragma once

#include <string_view>

namespace Ulzo::ChartSeries {

// The number a record cell shows, in the unit it shows it in: decimals with
// a point or a comma, d°m′s″ (a latitude with its minus sign), a sign and
// d°m′s″ (`03°Leo27′24.4″` reads 123.456...), and h:m:s, which reads as
// hours. Not a number for a text of none of these forms (an empty cell).
double ReadCellNumber(std::string_view text);

}  // namespace Ulzo::ChartSeries
