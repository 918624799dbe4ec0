#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/StudyEnums.h"

namespace Ulzo::EphemerisEngine {

// One row of a body catalogue: what a Body is made from.
struct BodyStatistics {
    int32_t Nbr;
    std::string_view Name;
    std::string_view ShortName;
    BodyType Type;
    bool GoesRetrograde;
};

// The bodies one coordinate origin offers, in catalogue order (the order every
// selection list shows). Read-only after construction, so it may be shared
// between the UI thread and the workers.
class EphemerisBodies {
public:
    virtual ~EphemerisBodies() = default;

    const std::vector<Body>& Bodies() const { return bodies_; }
    const std::unordered_map<int32_t, Body>& ByNbr() const { return byNbr_; }

    // The body with that number, or the placeholder (number -999, type
    // Undefined, empty names) when this catalogue does not offer it.
    const Body& GetBody(int32_t nbr) const;
    static const Body& Placeholder();

    // The bodies of the admitted classes, in catalogue order; with
    // onlyRetrograding, only those that can go retrograde.
    std::vector<Body> FilterBodies(bool includePlanets, bool includeMinorBodies, bool includeDiurnalAngles,
                                   bool includeLunarAxes, bool onlyRetrograding, bool includeUranians) const;

    // Only a move into or out of the heliocentric origin changes the catalogue.
    static bool IsUpdateNeeded(CoordinateOrigin current, CoordinateOrigin next);

protected:
    explicit EphemerisBodies(std::span<const BodyStatistics> catalogue);

private:
    std::vector<Body> bodies_;
    std::unordered_map<int32_t, Body> byNbr_;
};

// Geocentric and topocentric studies: 33 bodies, cardinal points included.
class GeoEphemerisBodies final : public EphemerisBodies {
public:
    GeoEphemerisBodies();
    static std::span<const BodyStatistics> Catalogue();
};

// Heliocentric studies: 24 bodies, the Earth in the Sun's place; no row goes
// retrograde.
class HelioEphemerisBodies final : public EphemerisBodies {
public:
    HelioEphemerisBodies();
    static std::span<const BodyStatistics> Catalogue();
};

struct EphemerisBodiesFactory {
    // A new instance on every call; the catalogues behind them are shared.
    static std::unique_ptr<EphemerisBodies> Build(CoordinateOrigin origin);
};

}  // namespace Ulzo::EphemerisEngine
