/*
 * Puts events into English words. EventWords picks the phrase by the event's kind and reads just
 * the fields that kind uses, building it from the name helpers; KindName instead gives the plural
 * heading for a whole kind. Values the tables or switches don't know give an empty text, except an
 * aspect angle, which falls back to its number.
 */
#include "event_lists/EventWords.h"

#include <array>
#include <cmath>
#include <utility>

#include "library/InvariantNumber.h"

namespace Ulzo::EventLists {

using Events::AspectMoment;
using Events::DeclinationSide;
using Events::Event;
using Events::EventKind;
using Events::LunarPhase;
using Events::StationMotion;

namespace {

// Indexed by sign number from 0, so the order is fixed: 0 is Aries, 3 is Cancer, 11 is Pisces.
constexpr std::array<std::string_view, 12> Signs{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                                 "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// Keys are whole degrees, which a double holds exactly; AspectName relies on that when it compares
// with ==.
constexpr std::array<std::pair<double, std::string_view>, 11> Aspects{{{0, "Conjunction"},
                                                                       {30, "Semi-sextile"},
                                                                       {45, "Semi-square"},
                                                                       {60, "Sextile"},
                                                                       {72, "Quintile"},
                                                                       {90, "Square"},
                                                                       {120, "Trine"},
                                                                       {135, "Sesquiquadrate"},
                                                                       {144, "Biquintile"},
                                                                       {150, "Quincunx"},
                                                                       {180, "Opposition"}}};

std::string_view PhaseName(LunarPhase phase) {
    switch (phase) {
        case LunarPhase::New:
            return "New Moon";
        case LunarPhase::FirstQuarter:
            return "First quarter";
        case LunarPhase::Full:
            return "Full Moon";
        case LunarPhase::LastQuarter:
            return "Last quarter";
    }
    return {};
}

// Any side other than North reads as south.
std::string_view SideName(DeclinationSide side) { return side == DeclinationSide::North ? "north" : "south"; }

// Each text starts with a space because it is appended straight to the aspect's name.
std::string_view MomentWords(AspectMoment moment) {
    switch (moment) {
        case AspectMoment::Exact:
            return " exact";
        case AspectMoment::Enter:
            return " enters orb";
        case AspectMoment::Leave:
            return " leaves orb";
    }
    return {};
}

}  // namespace

// The range is checked before the cast, since a negative sign would turn into a huge index.
std::string_view SignName(int sign) { return sign >= 0 && sign < 12 ? Signs[static_cast<size_t>(sign)] : ""; }

// Only an exact match gets a name: 72 gives "Quintile", while 72.5 matches no entry and is written
// as a number with a degree sign.
std::string AspectName(double angle) {
    for (const auto& [degrees, name] : Aspects)
        if (degrees == angle) return std::string(name);
    return Ulzo::Library::InvariantNumber::Format(angle) + "°";
}

std::string_view KindName(EventKind kind) {
    switch (kind) {
        case EventKind::Station:
            return "Stations";
        case EventKind::Ingress:
            return "Ingresses";
        case EventKind::Aspect:
            return "Aspects";
        case EventKind::LunarPhase:
            return "Lunar phases";
        case EventKind::DeclinationZero:
            return "Equator crossings";
        case EventKind::OutOfBounds:
            return "Out of bounds";
        case EventKind::RetrogradeSpan:
            return "Retrograde spans";
    }
    return {};
}

std::string EventWords(const Event& event) {
    switch (event.Kind) {
        case EventKind::Station:
            return event.Motion == StationMotion::Retrograde ? "Stationary retrograde" : "Stationary direct";
        case EventKind::Ingress:
            return "Enters " + std::string(SignName(event.Sign));
        case EventKind::Aspect:
            // An angle of 120 with the moment Enter reads "Trine enters orb".
            return AspectName(event.Angle) + std::string(MomentWords(event.Moment));
        case EventKind::LunarPhase:
            return std::string(PhaseName(event.Phase));
        case EventKind::DeclinationZero:
            // The side's name is completed to "northward" or "southward", so SideName must stay a
            // bare lower-case word.
            return "Crosses the equator " + std::string(SideName(event.Side)) + "ward";
        case EventKind::OutOfBounds:
            // Only Leave means a return within bounds; Enter and Exact both read "Out of bounds",
            // followed by the side, as in "Out of bounds north".
            return (event.Moment == AspectMoment::Leave ? "Back in bounds " : "Out of bounds ") +
                   std::string(SideName(event.Side));
        case EventKind::RetrogradeSpan:
            return "Retrograde";
    }
    return {};
}

}  // namespace Ulzo::EventLists
