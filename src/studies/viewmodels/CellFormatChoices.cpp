/*
 * Turns the parts of a cell format into the labels a picker shows, one overload per enum. Each
 * label views a string literal, so it stays valid for the whole program and needs no owner.
 */
#include "studies/viewmodels/CellFormatChoices.h"

namespace Vantel::SwissEphemeris {

std::string_view Description(AngleForm value) {
    switch (value) {
        case AngleForm::DecimalDegrees:
            return "Degrees";
        case AngleForm::DegreesMinutesSeconds:
            return "d°m′s″";
        case AngleForm::SignDegreesMinutesSeconds:
            return "Sign d°m′s″";
    }
    // A value outside the enum's members, such as a bad cast, matches no case and gets an empty
    // label.
    return {};
}

std::string_view Description(RightAscensionForm value) {
    switch (value) {
        case RightAscensionForm::Degrees:
            return "As angles";
        case RightAscensionForm::HoursMinutesSeconds:
            return "h:m:s";
        case RightAscensionForm::DecimalHours:
            return "Decimal hours";
    }
    return {};
}

std::string_view Description(DistanceUnit value) {
    switch (value) {
        case DistanceUnit::AstronomicalUnits:
            return "AU";
        case DistanceUnit::Kilometres:
            return "km";
        case DistanceUnit::EarthRadiiForTheMoon:
            return "AU, Moon in Earth radii";
    }
    return {};
}

}  // namespace Vantel::SwissEphemeris
