/*
 * Fills in the study's settings by hand and attaches ready-made records instead of generating
 * them, so documents built with and without records differ in nothing else.
 */
#pragma once

#include <memory>

#include "Greenwich.h"
#include "MillionRecords.h"
#include "TenBodies.h"
#include "workspace_models/EphemeridesStudies.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

// A workspace of one hourly study of ten bodies, as a save finds it: with
// the million records, or none.
inline Ulzo::WorkspaceModels::WorkspaceDocument MillionRecordDocument(bool withRecords = true) {
    namespace SE = Ulzo::EphemerisEngine;
    Ulzo::WorkspaceModels::WorkspaceDocument document;
    document.Workspace = std::make_shared<Ulzo::WorkspaceModels::Workspace>("Million");
    // 1950 to 2064 is 41,638 days, or 999,312 hourly steps, close to the fixed count of 1,000,000
    // records.
    auto study = std::make_shared<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy>(
        "Hourly", GreenwichLocation("Europe/London"), SE::ZodiacSystem::Tropical, SE::CoordinateOrigin::Geocentric,
        SE::ReferencePlane::Ecliptic, SE::MakeLocalDateTime(1950, 1, 1), SE::MakeLocalDateTime(2064, 1, 1));
    study->Bodies = TenBodies();
    // Keep these in the order of the five cells per body in MillionRecords: 10 bodies x 5 metrics
    // match its 50 cells a record.
    study->Metrics = {SE::EphemerisMetric::Longitude, SE::EphemerisMetric::SignPosition, SE::EphemerisMetric::Latitude,
                      SE::EphemerisMetric::Distance, SE::EphemerisMetric::Speed};
    study->Interval = 1;
    study->TimeUnit = SE::TimeUnit::Hours;
    // These records all carry 1 January 2000 and the same cells, so changing the span or interval
    // above does not change them.
    if (withRecords) study->Records = MillionRecords();
    document.Studies.push_back(study);
    return document;
}
