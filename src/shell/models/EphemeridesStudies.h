#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "records/Studies.h"

namespace Ulzo::Models {

// The display name of the catalog's kind whose model class is `modelType`.
std::string DefaultNameOfKind(std::type_index modelType);

// An ephemerides study whose origin is fixed by its kind: the origin given to
// the constructor is ignored, so a study can never be of another origin than
// the kind it is stored and shown as, and each kind runs its own generator.
// `TStudy` is the kind itself, which a copy is made as; its catalog entry
// names it.
template <Vantel::SwissEphemeris::CoordinateOrigin Origin, class TGenerator, class TStudy>
class FixedOriginEphemeridesStudy : public Vantel::RecordGenerators::Studies::EphemeridesStudy {
public:
    static constexpr Vantel::SwissEphemeris::CoordinateOrigin KindOrigin = Origin;

    FixedOriginEphemeridesStudy(std::string name, std::optional<Vantel::SwissEphemeris::Location> location,
                                Vantel::SwissEphemeris::ZodiacSystem zodiacSystem,
                                Vantel::SwissEphemeris::CoordinateOrigin /*coordinateOrigin*/,
                                Vantel::SwissEphemeris::ReferencePlane referencePlane,
                                Vantel::SwissEphemeris::LocalDateTime startDateTime,
                                Vantel::SwissEphemeris::LocalDateTime endDateTime)
        : EphemeridesStudy(std::move(name), std::move(location), zodiacSystem, Origin, referencePlane, startDateTime,
                           endDateTime) {}

    std::string DefaultName() const override { return DefaultNameOfKind(typeid(TStudy)); }

protected:
    std::shared_ptr<Vantel::RecordGenerators::Studies::EphemeridesStudy> NewOfKind(
        std::string name, std::optional<Vantel::SwissEphemeris::Location> location,
        Vantel::SwissEphemeris::ZodiacSystem zodiacSystem, Vantel::SwissEphemeris::CoordinateOrigin coordinateOrigin,
        Vantel::SwissEphemeris::ReferencePlane referencePlane, Vantel::SwissEphemeris::LocalDateTime startDateTime,
        Vantel::SwissEphemeris::LocalDateTime endDateTime) const override {
        return std::make_shared<TStudy>(std::move(name), std::move(location), zodiacSystem, coordinateOrigin,
                                        referencePlane, startDateTime, endDateTime);
    }

    void StartGenerator(std::shared_ptr<Vantel::SwissEphemeris::Ephemeris> ephemeris,
                        Vantel::SwissEphemeris::LocalDateTime firstInstant,
                        std::shared_ptr<Vantel::RecordGenerators::Factories::BaseRecordFactory> factory,
                        Vantel::RecordGenerators::Base::ProgressSink progress, Vantel::CancellationToken token,
                        Vantel::RecordGenerators::Base::RunEnd end) override {
        auto generator = std::make_shared<TGenerator>(*ephemeris, RequireLocation(), firstInstant, EndDateTime);
        generator->Bodies = Bodies;
        generator->RecordFactory =
            std::dynamic_pointer_cast<Vantel::RecordGenerators::Factories::EphemerisRecordFactory>(factory);
        // The run's end owns what the ranges use until they are all done.
        generator->Generate(Interval, TimeUnit, std::move(progress), std::move(token),
                            [generator, ephemeris, end = std::move(end)](
                                std::vector<Vantel::RecordGenerators::Records::Record> records, std::exception_ptr error) {
                                end(std::move(records), error);
                            });
    }
};

class GeocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Vantel::SwissEphemeris::CoordinateOrigin::Geocentric,
                                         Vantel::RecordGenerators::Base::GeocentricEphemerisRecordGenerator,
                                         GeocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class TopocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Vantel::SwissEphemeris::CoordinateOrigin::Topocentric,
                                         Vantel::RecordGenerators::Base::TopocentricEphemerisRecordGenerator,
                                         TopocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

class HeliocentricEphemeridesStudy final
    : public FixedOriginEphemeridesStudy<Vantel::SwissEphemeris::CoordinateOrigin::Heliocentric,
                                         Vantel::RecordGenerators::Base::HeliocentricEphemerisRecordGenerator,
                                         HeliocentricEphemeridesStudy> {
public:
    using FixedOriginEphemeridesStudy::FixedOriginEphemeridesStudy;
};

}  // namespace Ulzo::Models
