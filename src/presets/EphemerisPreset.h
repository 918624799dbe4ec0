/*
 * Holds the same settings in two forms: a plain data object without setters, and a live Qt object
 * whose properties announce changes. ToData and the constructor from Data convert between them,
 * and both conversions make a new Location, so that neither form sees later edits to the other's
 * place. The live form's setters hand field, new value and signal to AssignProperty.
 */
#pragma once

#include <memory>
#include <string>

#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"
#include "presets/PresetBase.h"
#include "presets/PresetData.h"

namespace Ulzo::Presets {

// An ephemeris preset as plain data. Its location is its own copy.
class EphemerisPresetData final : public PresetData {
public:
    using LocationPtr = std::shared_ptr<EphemerisEngine::Location>;

    // Copies the Location object, not just the pointer, so later edits to the caller's object do
    // not show here. Null stays null.
    EphemerisPresetData(std::string name, const LocationPtr& location, EphemerisEngine::ZodiacSystem zodiacSystem,
                        EphemerisEngine::CoordinateOrigin coordinateOrigin,
                        EphemerisEngine::ReferencePlane referencePlane, bool isDefault = false)
        : PresetData(std::move(name), isDefault),
          location_(location ? std::make_shared<EphemerisEngine::Location>(*location) : nullptr),
          zodiacSystem_(zodiacSystem),
          coordinateOrigin_(coordinateOrigin),
          referencePlane_(referencePlane) {}

    // The pointer leads to a non-const Location, so writing through it changes this object's own
    // copy.
    const LocationPtr& Location() const { return location_; }
    EphemerisEngine::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    EphemerisEngine::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    EphemerisEngine::ReferencePlane ReferencePlane() const { return referencePlane_; }

private:
    LocationPtr location_;
    EphemerisEngine::ZodiacSystem zodiacSystem_;
    EphemerisEngine::CoordinateOrigin coordinateOrigin_;
    EphemerisEngine::ReferencePlane referencePlane_;
};

// The frame and place of a study: location (or none), zodiac system,
// coordinate origin and reference plane. Uncategorized: one default in all.
class EphemerisPreset final : public PresetBase {
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<Ulzo::EphemerisEngine::Location> Location READ Location WRITE SetLocation NOTIFY
                   LocationChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::ZodiacSystem ZodiacSystem READ ZodiacSystem WRITE SetZodiacSystem NOTIFY
                   ZodiacSystemChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::CoordinateOrigin CoordinateOrigin READ CoordinateOrigin WRITE SetCoordinateOrigin
                   NOTIFY CoordinateOriginChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::ReferencePlane ReferencePlane READ ReferencePlane WRITE SetReferencePlane NOTIFY
                   ReferencePlaneChanged)

public:
    using LocationPtr = std::shared_ptr<EphemerisEngine::Location>;
    using Data = EphemerisPresetData;

    // Takes the pointer as it is, so the preset shares the Location with the caller, unlike the
    // constructor from Data.
    EphemerisPreset(std::string name, LocationPtr location, EphemerisEngine::ZodiacSystem zodiacSystem,
                    EphemerisEngine::CoordinateOrigin coordinateOrigin, EphemerisEngine::ReferencePlane referencePlane)
        : PresetBase(std::move(name)),
          location_(std::move(location)),
          zodiacSystem_(zodiacSystem),
          coordinateOrigin_(coordinateOrigin),
          referencePlane_(referencePlane) {}
    explicit EphemerisPreset(const Data& data)
        : EphemerisPreset(data.Name(),
                          data.Location() ? std::make_shared<EphemerisEngine::Location>(*data.Location()) : nullptr,
                          data.ZodiacSystem(), data.CoordinateOrigin(), data.ReferencePlane()) {
        // The constructor delegated to has no parameter for the flag, so it is set afterwards.
        SetIsDefault(data.IsDefault());
    }

    // Passing the shared pointer is enough, since the constructor of Data makes the copy. The
    // result is a snapshot that later changes to this preset do not reach.
    Data ToData() const {
        return Data(Name(), location_, zodiacSystem_, coordinateOrigin_, referencePlane_, IsDefault());
    }

    // A reference to the member itself: after SetLocation it shows the new pointer, so copy the
    // pointer to keep hold of the old location.
    const LocationPtr& Location() const { return location_; }
    // A different object counts as a change, even with the same values.
    void SetLocation(LocationPtr location) {
        // Editing the current Location in place does not pass through here and raises no
        // LocationChanged; set another object to announce a new place.
        ObjectModel::AssignProperty(this, location_, std::move(location), &EphemerisPreset::LocationChanged);
    }
    EphemerisEngine::ZodiacSystem ZodiacSystem() const { return zodiacSystem_; }
    void SetZodiacSystem(EphemerisEngine::ZodiacSystem value) {
        // Field and signal must belong together. The four signals have the same type, so a
        // mismatched pair would compile and notify the wrong property.
        ObjectModel::AssignProperty(this, zodiacSystem_, value, &EphemerisPreset::ZodiacSystemChanged);
    }
    EphemerisEngine::CoordinateOrigin CoordinateOrigin() const { return coordinateOrigin_; }
    void SetCoordinateOrigin(EphemerisEngine::CoordinateOrigin value) {
        ObjectModel::AssignProperty(this, coordinateOrigin_, value, &EphemerisPreset::CoordinateOriginChanged);
    }
    EphemerisEngine::ReferencePlane ReferencePlane() const { return referencePlane_; }
    void SetReferencePlane(EphemerisEngine::ReferencePlane value) {
        ObjectModel::AssignProperty(this, referencePlane_, value, &EphemerisPreset::ReferencePlaneChanged);
    }

signals:
    // The signals carry no value, so a listener calls the getter to learn the new one.
    void LocationChanged();
    void ZodiacSystemChanged();
    void CoordinateOriginChanged();
    void ReferencePlaneChanged();

private:
    // May be shared with whoever passed it to the constructor or to SetLocation; null means no
    // location.
    LocationPtr location_;
    EphemerisEngine::ZodiacSystem zodiacSystem_;
    EphemerisEngine::CoordinateOrigin coordinateOrigin_;
    EphemerisEngine::ReferencePlane referencePlane_;
};

}  // namespace Ulzo::Presets
