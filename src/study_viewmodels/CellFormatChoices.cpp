/*
 * Gives each part of a cell format its display text. The returned views point at string literals,
 * so they stay valid for the whole run.
 */
#include "study_viewmodels/CellFormatChoices.h"

namespace Ulzo::StudyViewModels {

std::string_view Description(EphemerisEngine::AngleForm value) {
    switch (value) {
        case EphemerisEngine::AngleForm::DecimalDegrees:
            return "Degrees";
        case EphemerisEngine::AngleForm::DegreesMinutesSeconds:
            // The degree and prime marks are not ASCII: in UTF-8 these 6 characters take 11 bytes,
            // so the view's size is not a character count.
            return "d°m′s″";
        case EphemerisEngine::AngleForm::SignDegreesMinutesSeconds:
            return "Sign d°m′s″";
    }
    // A value outside the listed members gets an empty text. Without a default case, compilers can
    // warn when a new member is not handled.
    return {};
}

std::string_view Description(EphemerisEngine::RightAscensionForm value) {
    switch (value) {
        case EphemerisEngine::RightAscensionForm::Degrees:
            return "As angles";
        case EphemerisEngine::RightAscensionForm::HoursMinutesSeconds:
            return "h:m:s";
        case EphemerisEngine::RightAscensionForm::DecimalHours:
            return "Decimal hours";
    }
    return {};
}

std::string_view Description(EphemerisEngine::DistanceUnit value) {
    switch (value) {
        case EphemerisEngine::DistanceUnit::AstronomicalUnits:
            return "AU";
        case EphemerisEngine::DistanceUnit::Kilometres:
            return "km";
        case EphemerisEngine::DistanceUnit::EarthRadiiForTheMoon:
            return "AU, Moon in Earth radii";
    }
    return {};
}

}  // namespace Ulzo::StudyViewModels
