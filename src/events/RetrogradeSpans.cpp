#include "events/RetrogradeSpans.h"

#include <cmath>
#include <optional>

#include "ephemeris/ZodiacMath.h"
#include "events/RootFinding.h"

namespace Ulzo::Events {

using Ulzo::EphemerisEngine::ZodiacMath;

namespace {

// The first instant, walking from `from` in steps of `step` days (negative
// to walk back), where the longitude has gone past `target` as seen from
// `origin`, refined; none within `limitDays`.
std::optional<double> FirstPassage(const Channel& longitude, double from, double origin, double target, double step,
                                   double limitDays) {
    const double goal = ZodiacMath::Travel(origin, target);
    const auto offset = [&](double t) { return ZodiacMath::Travel(origin, longitude(t).Value) - goal; };
    double previous = from;
    double previousOffset = -goal;
    const int steps = static_cast<int>(std::ceil(limitDays / std::abs(step)));
    for (int i = 1; i <= steps; ++i) {
        const double t = from + i * step;
        const double value = offset(t);
        if ((value < 0) != (previousOffset < 0) || value == 0)
            return FindRoot(offset, previous, t, previousOffset, value);
        previous = t;
        previousOffset = value;
    }
    return std::nullopt;
}

}  // namespace

std::vector<RetrogradeSpan> RetrogradeSpansOf(const std::vector<Event>& stations, bool shadows,
                                              const Channel& longitude, double step) {
    std::vector<RetrogradeSpan> spans;
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
        const Event& retrograde = stations[i];
        const Event& direct = stations[i + 1];
        if (retrograde.Motion != StationMotion::Retrograde || direct.Motion != StationMotion::Direct) continue;
        RetrogradeSpan span{retrograde.Body, retrograde.JulianDayUt, direct.JulianDayUt, retrograde.Position,
                            direct.Position, std::nullopt,           std::nullopt};
        if (shadows) {
            // The shadows stand about as far out as the span is long; three
            // times that, and two months, leave room for the slowest.
            const double limit = 3 * (direct.JulianDayUt - retrograde.JulianDayUt) + 60;
            span.PreShadowJulianDayUt =
                FirstPassage(longitude, retrograde.JulianDayUt, retrograde.Position, direct.Position, -step, limit);
            span.PostShadowJulianDayUt =
                FirstPassage(longitude, direct.JulianDayUt, direct.Position, retrograde.Position, step, limit);
        }
        spans.push_back(span);
    }
    return spans;
}

}  // namespace Ulzo::Events
