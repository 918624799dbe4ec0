/*
 * Orders events by instant; equal instants fall through to body, other body, kind.
 */
#include "events/Event.h"

#include <tuple>

namespace Ulzo::Events {

bool ComesBefore(const Event& a, const Event& b) {
    return std::tie(a.JulianDayUt, a.Body, a.OtherBody, a.Kind) < std::tie(b.JulianDayUt, b.Body, b.OtherBody, b.Kind);
}

}  // namespace Ulzo::Events
