#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "records/Studies.h"

namespace Ulzo::WorkspaceModels {

// The display name of the catalog's kind whose model class is `modelType`.
std::string DefaultNameOfKind(std::type_index modelType);

// An ephemerides study whose origin is fixed by its kind: the origin given to
// the constructor is ignored, so a study can never be of another origin than
// the kind it is stored and shown as, and each kind runs its own generator.
// `TStudy` is the kind itself, which a copy is made as; its catalog entry
// names it.
template <Ulzo::EphemerisEngine::CoordinateOrigin Origin, class TStudy>
class FixedOriginEphemeridesStudy : public Ulzo::Records::EphemeridesStudy {
public:
    static constexpr Ulzo::EphemerisEngine::CoordinateOrigin KindOrigin = Origin;

    FixedOriginEphemeridesStudy(std::string name, std::optional<Ulzo::EphemerisEngine::Location> location,
                                Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem,
                                Ulzo::EphemerisEngine::CoordinateOrigin /*coordinateOrigin*/,
                                Ulzo::EphemerisEngine::ReferencePlane referencePlane,
                                Ulzo::EphemerisEngine::LocalDateTime startDateTime,
                                Ulzo::EphemerisEngine::LocalDateTime endDateTime)
        : EphemeridesStudy(std::move(name), std::move(location), zodiacSystem, Origin, referencePlane, startDateTime,
                           endDateTime) {}

    std::string DefaultName() const override { return DefaultNameOfKind(typeid(TStudy)); }

protected:
    std::shared_ptr<Ulzo::Records::EphemeridesStudy> NewOfKind(
        std::string name, std::optional<Ulzo::EphemerisEngine::Location> location,
        Ulzo::EphemerisEngine::ZodiacSystem zodiacSystem, Ulzo::EphemerisEngine::CoordinateOrigin coordinateOrigin,
        Ulzo::EphemerisEngine::ReferencePlane referencePlane, Ulzo::EphemerisEngine::LocalDateTime startDateTime,
        Ulzo::EphemerisEngine::LocalDateTime endDateTime) const override {
        return std::make_shared<TStudy>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                        referencePlane, startDateTime, endDateTime);
    }
};

class GeocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Geocentric,
                                         GeocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class TopocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Topocentric,
                                         TopocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class HeliocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Heliocentric,
                                         HeliocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

}  // namespace Ulzo::WorkspaceModels
