#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Library {

// Numbers in files meant for other programs: the same text in every culture.
class InvariantNumber {
public:
    // The shortest text that reads back as the same double, with a point and
    // no grouping: fixed notation for magnitudes from 0.0001 up to below 1E+15
    // ("0", "154", "-74.00597"), otherwise an exponent ("1E+15", "2.5E-07").
    // Not-a-number and the infinities read "NaN", "Infinity" and "-Infinity".
    static std::string Format(double value);

    // Reads optional white space, an optional sign, digits with an optional
    // point and fraction, an optional exponent, optional white space; or the
    // spellings above in any letter case. No grouping separators. A value too
    // large for a double reads as an infinity, one too small as zero.
    static bool TryParse(std::string_view text, double& value);
};

}  // namespace Ulzo::Library
