/*
 * Gives each body type its header text and builds group headers with their first fold state.
 * CreateGroup takes the text from DisplayName, which asks HeaderOf and throws when there is none;
 * MemberText only words that error. Nothing is stored between calls.
 */
#include "study_selection/BodyGroupCatalog.h"

#include <optional>

#include "ephemeris/DateTimeExceptions.h"

namespace Ulzo::StudySelection {

using EphemerisEngine::BodyType;

namespace {

// Undefined is a proper group, headed Other. The empty result is left for a value that none of the
// cases names.
std::optional<std::string> HeaderOf(BodyType type) {
    switch (type) {
    case BodyType::DiurnalAngle: return "Diurnal Angles";
    case BodyType::Planet: return "Planets";
    case BodyType::LunarAxis: return "Lunar Axis";
    case BodyType::Barycenter: return "Barycenters";
    case BodyType::Asteroid: return "Asteroids";
    case BodyType::Centaur: return "Centaurs";
    case BodyType::Uranian: return "Uranians";
    case BodyType::MeanLunarAxis: return "Mean Lunar Axis";
    case BodyType::Undefined: return "Other";
    }
    return std::nullopt;
}

// The member name, or the number for a value no member has.
std::string MemberText(BodyType type) {
    switch (type) {
    case BodyType::Undefined: return "Undefined";
    case BodyType::DiurnalAngle: return "DiurnalAngle";
    case BodyType::Planet: return "Planet";
    case BodyType::LunarAxis: return "LunarAxis";
    case BodyType::Barycenter: return "Barycenter";
    case BodyType::Asteroid: return "Asteroid";
    case BodyType::Centaur: return "Centaur";
    case BodyType::Uranian: return "Uranian";
    case BodyType::MeanLunarAxis: return "MeanLunarAxis";
    }
    // A value of 42 that matches no case makes the error begin with "BodyType.42 has no group
    // header".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

std::string BodyGroupCatalog::DisplayName(BodyType groupType) {
    if (auto header = HeaderOf(groupType)) return *header;
    throw EphemerisEngine::ArgumentOutOfRangeException(
        "BodyType." + MemberText(groupType) + " has no group header in BodyGroupCatalog. (Parameter 'groupType')");
}

std::shared_ptr<SelectableBodyGroup> BodyGroupCatalog::CreateGroup(BodyType groupType, bool hasSelectedBody,
                                                                   bool anyBodySelected) {
    // With only an asteroid checked, Asteroids opens and Planets stays folded; with nothing
    // checked, Planets alone opens. hasSelectedBody is not looked at when anyBodySelected is
    // false, so the caller must pass the two in agreement.
    const bool isExpanded = anyBodySelected ? hasSelectedBody : groupType == BodyType::Planet;
    return std::make_shared<SelectableBodyGroup>(groupType, DisplayName(groupType), isExpanded);
}

}  // namespace Ulzo::StudySelection
