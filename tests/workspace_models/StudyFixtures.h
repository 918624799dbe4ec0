#pragma once

#include <memory>

#include "records/Record.h"
#include "workspace_models/EphemeridesStudies.h"

// Small studies with settings off their defaults, so a round trip that drops
// or mixes up a member shows.
inline std::shared_ptr<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy> MakeGeocentricStudy(
    std::string name = "Mars run") {
    using namespace Ulzo::EphemerisEngine;
    using Ulzo::Records::Record;
    using Ulzo::Records::RecordType;
    auto study = std::make_shared<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy>(
        std::move(name), Location("Paris", "Europe/Paris", 48.8566, 2.3522, 1e-05), ZodiacSystem::Sidereal,
        CoordinateOrigin::Geocentric, ReferencePlane::Equatorial, MakeLocalDateTime(2024, 3, 5),
        MakeLocalDateTime(2024, 3, 6, 12, 0, 0.5));
    study->Bodies = {Body(4, "Mars", "Ma", BodyType::Planet, true)};
    study->Metrics = {EphemerisMetric::Longitude, EphemerisMetric::Speed};
    study->StartTime = std::chrono::hours(9) + std::chrono::minutes(30);
    study->Interval = 6;
    study->TimeUnit = TimeUnit::Hours;
    study->Records.emplace_back(DateTimeUTC(2024, 3, 5, 14, 7, 9.2507), MakeLocalDateTime(2024, 3, 5, 15, 7, 9.25),
                                RecordType::GeocentricEphemeris, "Geocentric Ephemeris",
                                std::vector<std::string>{"15.12345", "0.71234"});
    return study;
}
