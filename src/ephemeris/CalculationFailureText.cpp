/*
 * Builds the sentences a user reads when a position fails, from a body name, a date and, where the
 * library's message names one, the missing data file. The helpers fall back to plainer wording
 * when a number or date cannot be resolved, so the sentence is still completed.
 */
#include "ephemeris/CalculationFailureText.h"

#include <cmath>

#include "DateTimeText.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/EphemerisBodies.h"

namespace Ulzo::EphemerisEngine {

namespace {

std::string BodyName(int32_t bodyNbr) {
    // Both catalogues are needed: the Earth, for one, is only in the heliocentric one. Shared
    // numbers carry the same name in both.
    for (const auto catalogue : {GeoEphemerisBodies::Catalogue(), HelioEphemerisBodies::Catalogue()})
        for (const auto& row : catalogue)
            if (row.Nbr == bodyNbr) return std::string(row.Name);
    return "body " + std::to_string(bodyNbr);
}

std::string DateOf(double julDayNbr) {
    if (!std::isfinite(julDayNbr)) return "an unknown date";
    try {
        const DateTimeUTC date(julDayNbr);
        std::string text;
        AppendPadded(text, date.Year(), 4);
        text += '-';
        AppendPadded(text, date.Month(), 2);
        text += '-';
        AppendPadded(text, date.Day(), 2);
        return text;
    } catch (const std::exception&) {
        // A finite day that cannot be turned into a calendar date is shown as its number, so the
        // failure being reported is not replaced by a second one.
        return "Julian day " + std::to_string(julDayNbr);
    }
}

}  // namespace

std::string MissingDataFileIn(std::string_view libraryText) {
    // The library writes: SwissEph file 'semo_36.se1' not found in PATH '...'
    constexpr std::string_view Opening = "file '";
    const auto start = libraryText.find(Opening);
    // Both phrases must occur, since a message may quote a file for another reason. In the sample
    // above the opening starts at 9, the name at 15, and the closing quote is at 26, giving
    // "semo_36.se1".
    if (start == std::string_view::npos || libraryText.find("not found") == std::string_view::npos) return {};
    const auto nameStart = start + Opening.size();
    const auto end = libraryText.find('\'', nameStart);
    if (end == std::string_view::npos) return {};
    return std::string(libraryText.substr(nameStart, end - nameStart));
}

std::string DescribeCalculationFailure(int32_t bodyNbr, double julDayNbr, std::string_view libraryText) {
    std::string text = "The position of " + BodyName(bodyNbr) + " on " + DateOf(julDayNbr) + " could not be calculated";
    const std::string file = MissingDataFileIn(libraryText);
    // Empty means that the message names no missing file.
    if (file.empty()) return text + ". The details are in the log file.";
    return text + ": the data file " + file + " is missing from the application's Ephemerides folder.";
}

std::string DescribeNonFinitePosition(int32_t bodyNbr, double julDayNbr) {
    return "The position of " + BodyName(bodyNbr) + " on " + DateOf(julDayNbr) +
           " could not be calculated: it came out as a value that is not a number. Check the study's location "
           "(a latitude from -90 to 90, a longitude from -180 to 180 and a height from -1000000 to 1000000 feet).";
}

}  // namespace Ulzo::EphemerisEngine
