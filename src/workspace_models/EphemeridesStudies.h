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
template <Ulzo::EphemerisEngine::CoordinateOrigin Origin, class TGenerator, class TStudy>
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

    void StartGenerator(std::shared_ptr<Ulzo::EphemerisEngine::Ephemeris> ephemeris,
                        Ulzo::EphemerisEngine::LocalDateTime firstInstant,
                        std::shared_ptr<Ulzo::Records::BaseRecordFactory> factory, Ulzo::Records::ProgressSink progress,
                        Ulzo::Core::CancellationToken token, Ulzo::Records::RunEnd end) override {
        auto generator = std::make_shared<TGenerator>(*ephemeris, RequireLocation(), firstInstant, EndDateTime);
        generator->Bodies = Bodies;
        generator->RecordFactory = std::dynamic_pointer_cast<Ulzo::Records::EphemerisRecordFactory>(factory);
        // The run's end owns what the ranges use until they are all done.
        generator->Generate(
            Interval, TimeUnit, std::move(progress), std::move(token),
            [generator, ephemeris, end = std::move(end)](std::vector<Ulzo::Records::Record> records,
                                                         std::exception_ptr error) { end(std::move(records), error); });
    }
};

class GeocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Geocentric,
                                         Ulzo::Records::GeocentricEphemerisRecordGenerator,
                                         GeocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class TopocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Topocentric,
                                         Ulzo::Records::TopocentricEphemerisRecordGenerator,
                                         TopocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class HeliocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Ulzo::EphemerisEngine::CoordinateOrigin::Heliocentric,
                                         Ulzo::Records::HeliocentricEphemerisRecordGenerator,
                                         HeliocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

}  // namespace Ulzo::WorkspaceModels
