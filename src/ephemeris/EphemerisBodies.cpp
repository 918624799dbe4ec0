/*
 * Holds a catalogue of bodies in two forms filled together by the constructor: a list in catalogue
 * order, which filtering walks, and an index by body number for single lookups. The factory
 * chooses between a heliocentric catalogue and one for every other origin, and IsUpdateNeeded
 * applies the same division to tell whether a change of origin calls for the other catalogue.
 */
#include "ephemeris/EphemerisBodies.h"

#include <string>

#include "core/Exceptions.h"

namespace Ulzo::EphemerisEngine {

EphemerisBodies::EphemerisBodies(std::span<const BodyStatistics> catalogue) {
    bodies_.reserve(catalogue.size());
    byNbr_.reserve(catalogue.size());
    for (const BodyStatistics& row : catalogue) {
        Body body(row.Nbr, std::string(row.Name), std::string(row.ShortName), row.Type, row.GoesRetrograde);
        // emplace refuses a number already present, so a duplicate row stops construction. The
        // index takes a copy, which leaves body intact for the move into the list.
        if (!byNbr_.emplace(row.Nbr, body).second)
            throw Core::InvalidOperationException("The body catalogue lists the body number " +
                                                  std::to_string(row.Nbr) + " twice.");
        bodies_.push_back(std::move(body));
    }
}

const Body& EphemerisBodies::Placeholder() {
    // Built once on first use and kept until the program ends, so the returned reference stays
    // valid.
    static const Body placeholder(-999, std::string(), std::string(), BodyType::Undefined, false);
    return placeholder;
}

const Body& EphemerisBodies::GetBody(int32_t nbr) const {
    const auto found = byNbr_.find(nbr);
    // An unknown number does not throw: the caller gets the placeholder, recognisable by number
    // -999 and type Undefined.
    return found == byNbr_.end() ? Placeholder() : found->second;
}

std::vector<Body> EphemerisBodies::FilterBodies(bool includePlanets, bool includeMinorBodies,
                                                bool includeDiurnalAngles, bool includeLunarAxes,
                                                bool onlyRetrograding, bool includeUranians) const {
    const auto admitted = [&](BodyType type) {
        switch (type) {
            case BodyType::DiurnalAngle: return includeDiurnalAngles;
            case BodyType::Planet: return includePlanets;
            case BodyType::LunarAxis:
            case BodyType::MeanLunarAxis: return includeLunarAxes;
            case BodyType::Uranian: return includeUranians;
            case BodyType::Barycenter:
            case BodyType::Asteroid:
            case BodyType::Centaur: return includeMinorBodies;
            case BodyType::Undefined: return false;
        }
        // Reached only by a value outside the named body types, which is left out like Undefined.
        return false;
    };
    std::vector<Body> result;
    // Both tests must pass, and the result keeps the catalogue's order.
    for (const Body& body : bodies_)
        if (admitted(body.Type()) && (!onlyRetrograding || body.GoesRetrograde())) result.push_back(body);
    return result;
}

bool EphemerisBodies::IsUpdateNeeded(CoordinateOrigin current, CoordinateOrigin next) {
    // Switching between two origins that are not heliocentric gives false, since Build returns the
    // same kind of catalogue for both.
    return (current == CoordinateOrigin::Heliocentric) != (next == CoordinateOrigin::Heliocentric);
}

GeoEphemerisBodies::GeoEphemerisBodies() : EphemerisBodies(Catalogue()) {}
HelioEphemerisBodies::HelioEphemerisBodies() : EphemerisBodies(Catalogue()) {}

std::unique_ptr<EphemerisBodies> EphemerisBodiesFactory::Build(CoordinateOrigin origin) {
    if (origin == CoordinateOrigin::Heliocentric) return std::make_unique<HelioEphemerisBodies>();
    return std::make_unique<GeoEphemerisBodies>();
}

}  // namespace Ulzo::EphemerisEngine
