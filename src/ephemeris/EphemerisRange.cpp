#include "ephemeris/Ephemeris.h"

namespace Vantel::SwissEphemeris {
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

}  // namespace

std::optional<std::string> EphemerisRange::TryDescribe(int32_t bodyNbr, double julDayTT) {
    for (const auto& span : kSpans) {
        if (span.BodyNbr != bodyNbr) continue;
        if (julDayTT < span.BeginsJulDayTT) return std::string(span.Name) + "'s ephemeris begins on " + span.BeginText + ".";
        if (julDayTT > span.EndsJulDayTT) return std::string(span.Name) + "'s ephemeris ends on " + span.EndText + ".";
    }
    return std::nullopt;
}

}  // namespace Vantel::SwissEphemeris
