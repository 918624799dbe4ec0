/*
 * Offers the moduli and turns the reference-line entry into degrees and back. ParseReferenceLines
 * cuts the text at separators, reads each item with ReadCellNumber and lets IsReferenceLine
 * decide. One refused item discards the whole list, while an empty text gives an empty list.
 */
#include "chart_series/ChartChoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "chart_series/CellNumber.h"

namespace Ulzo::ChartSeries {

namespace {
constexpr std::array Choices = {
    ModulusChoice{"360\xC2\xB0", 360}, ModulusChoice{"180\xC2\xB0", 180}, ModulusChoice{"120\xC2\xB0", 120},
    ModulusChoice{"90\xC2\xB0", 90},   ModulusChoice{"60\xC2\xB0", 60},   ModulusChoice{"45\xC2\xB0", 45},
    ModulusChoice{"30\xC2\xB0", 30},   ModulusChoice{"22.5\xC2\xB0", 22.5}, ModulusChoice{"15\xC2\xB0", 15},
    ModulusChoice{"360\xC2\xB0/N", 0},
};

bool IsSeparator(char c) { return c == ';' || c == ' ' || c == '\t'; }
}  // namespace

std::span<const ModulusChoice> ModulusChoices() { return Choices; }

double ModulusOf(const ModulusChoice& choice, int harmonic) {
    // Zero marks the harmonic. Its number is clamped to 1 through 360, which rules out a division
    // by zero: 8 gives 45°, 0 gives 360°.
    if (choice.Degrees > 0) return choice.Degrees;
    return 360.0 / std::clamp(harmonic, 1, LargestHarmonic);
}

// NaN, which ReadCellNumber returns for unreadable text, fails this test too.
bool IsReferenceLine(double degrees) { return std::isfinite(degrees) && degrees >= 0 && degrees < 360; }

std::optional<std::vector<double>> ParseReferenceLines(std::string_view text, std::string& refused) {
    std::vector<double> lines;
    while (!text.empty()) {
        if (IsSeparator(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        // A comma does not end an item, since it may be a decimal mark: "15,5; 20" is cut into
        // 15.5 and 20.
        std::size_t end = 0;
        while (end < text.size() && !IsSeparator(text[end])) ++end;
        const std::string_view item = text.substr(0, end);
        const double degrees = ReadCellNumber(item);
        if (!IsReferenceLine(degrees)) {
            refused = "\u201C" + std::string(item) + "\u201D is not a number of degrees from 0 up to 360.";
            return std::nullopt;
        }
        lines.push_back(degrees);
        text.remove_prefix(end);
    }
    return lines;
}

std::string FormatReferenceLines(const std::vector<double>& lines) {
    std::string text;
    for (const double line : lines) {
        if (!text.empty()) text += "; ";
        char number[32];
        std::snprintf(number, sizeof number, "%.10g", line);
        text += number;
    }
    return text;
}

}  // namespace Ulzo::ChartSeries
