#pragma once

#include <memory>
#include <string>

#include "presets/PresetBase.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Vantel::AppServices::SwissEph {

// The frame and place of a study: location (or none), zodiac system,
// coordinate origin and reference plane. Uncategorized: one default in all.
class EphemerisPreset final : public Core::PresetBase {
public:
    using LocationPtr = std::shared_ptr<SwissEphemeris::Location>;

    EphemerisPreset(std::string name, LocationPtr location, SwissEphemeris::ZodiacSystem zodiacSystem,
                    SwissEphemeris::CoordinateOrigin coordinateOrigin, SwissEphemeris::ReferencePlane referencePlane)
        : PresetBase(std::move(name)), location_(std::move(location)), zodiacSystem_(zodiacSystem),
          coordinateOrigin_(coordinateOrigin), referencePlane_(referencePlane) {}

    const LocationPtr& Location() const { return location_; }
    // A different object counts as a change, even with the same values.
    void SetLocation(LocationPtr location) { SetProperty(location_, std::move(location), "Location"); }
    SwissEphemeris::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    void SetZodiacSystem(SwissEphemeris::ZodiacSystem value) { SetProperty(zodiacSystem_, value, "ZodiacSystem"); }
    SwissEphemeris::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    void SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) {
        SetProperty(coordinateOrigin_, value, "CoordinateOrigin");
    }
    SwissEphemeris::ReferencePlane ReferencePlane() const { return referencePlane_; }
    void SetReferencePlane(SwissEphemeris::ReferencePlane value) { SetProperty(referencePlane_, value, "ReferencePlane"); }

private:
    LocationPtr location_;
    SwissEphemeris::ZodiacSystem zodiacSystem_;
    SwissEphemeris::CoordinateOrigin coordinateOrigin_;
    SwissEphemeris::ReferencePlane referencePlane_;
};

}  // namespace Vantel::AppServices::SwissEph
