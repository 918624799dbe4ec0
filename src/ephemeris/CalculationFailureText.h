#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ulzo::EphemerisEngine {

// What a user reads when the library cannot calculate a position: the body,
// the date and, when the library names one, the data file that is missing.
// The library's own text (with the folder it searched) belongs in the log.
std::string DescribeCalculationFailure(int32_t bodyNbr, double julDayNbr, std::string_view libraryText);

// The same when the library gave a value that is not a finite number, which
// a location far out of range (a latitude of 400, a height of 1e300) brings.
std::string DescribeNonFinitePosition(int32_t bodyNbr, double julDayNbr);

// The data file a library message says it could not find, or nothing.
std::string MissingDataFileIn(std::string_view libraryText);

}  // namespace Ulzo::EphemerisEngine
