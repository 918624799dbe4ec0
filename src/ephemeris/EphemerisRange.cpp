/*
 * Tells whether a date lies outside the span a body's data covers, and words the answer for the
 * user. Universal time is first turned into terrestrial time, the scale of the table's limits, and
 * one table lookup then serves both entry points. An empty result means either that the date is
 * covered or that the body has no limits listed here.
 */
#include "ephemeris/Ephemeris.h"

#include <algorithm>
#include <iterator>

#include "ephemeris/Compute.h"

namespace Ulzo::EphemerisEngine {
namespace {

struct CoveredSpan {
    int32_t BodyNbr;
    const char* Name;
    double BeginsJulDayTT;
    const char* BeginText;
    double EndsJulDayTT;
    const char* EndText;
};

constexpr CoveredSpan kSpans[] = {
    {15, "Chiron", 1967601.5, "Jan 4, 675", 3419437.5, "Jan 1, 4650"},
    {16, "Pholus", 640648.5, "Dec 8, 2960 BCE", 4390617.5, "Jan 1, 7309"},
};

// Terrestrial time from universal time. The built-in ephemeris's tidal
// acceleration needs no data file and differs from the files' by a fraction
// of a second over these spans.
double TerrestrialTime(double julDayUT) {
    char error[Compute::ErrorTextCapacity] = {};
    return julDayUT + Compute::swe_deltat_ex(julDayUT, Ulzo::EphemerisEngine::Flags::MoshierEphemeris, error);
}

}  // namespace

bool EphemerisRange::HasLimitedSpan(int32_t bodyNbr) {
    return std::any_of(std::begin(kSpans), std::end(kSpans),
                       [bodyNbr](const CoveredSpan& span) { return span.BodyNbr == bodyNbr; });
}

std::optional<std::string> EphemerisRange::TryDescribeUT(int32_t bodyNbr, double julDayUT) {
    // Bodies without a listed span leave here, sparing them the time conversion.
    if (!HasLimitedSpan(bodyNbr)) return std::nullopt;
    return TryDescribe(bodyNbr, TerrestrialTime(julDayUT));
}

std::optional<std::string> EphemerisRange::TryDescribe(int32_t bodyNbr, double julDayTT) {
    for (const auto& span : kSpans) {
        if (span.BodyNbr != bodyNbr) continue;
        // Both limits are inclusive: Chiron at 1967601.5 passes, at 1967601.4 it gets the "begins
        // on" text.
        if (julDayTT < span.BeginsJulDayTT) return std::string(span.Name) + "'s ephemeris begins on " + span.BeginText + ".";
        if (julDayTT > span.EndsJulDayTT) return std::string(span.Name) + "'s ephemeris ends on " + span.EndText + ".";
    }
    return std::nullopt;
}

}  // namespace Ulzo::EphemerisEngine
