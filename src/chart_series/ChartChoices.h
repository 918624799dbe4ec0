#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ulzo::ChartSeries {

// The moduli a longitude chart offers, by their names ("360°" ... "15°"),
// the last of them a harmonic: 360° divided by a whole number the user picks.
struct ModulusChoice {
    std::string_view Name;
    // 0 for the harmonic.
    double Degrees;
};
std::span<const ModulusChoice> ModulusChoices();
inline constexpr int LargestHarmonic = 360;
// The modulus of a choice, with the harmonic's number for the last.
double ModulusOf(const ModulusChoice& choice, int harmonic);

// Reference lines as the user types them: degrees parted by semicolons or
// blanks, each a decimal (a point or a comma) or d°m′s″ from 0 up to 360.
// None for a text that holds anything else, with `refused` saying what.
std::optional<std::vector<double>> ParseReferenceLines(std::string_view text, std::string& refused);
// The lines as the entry shows them again: "15.5; 123.25".
std::string FormatReferenceLines(const std::vector<double>& lines);
// Whether a stored line is one the entry would take.
bool IsReferenceLine(double degrees);

}  // namespace Ulzo::ChartSeries
