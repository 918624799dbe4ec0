#pragma once

#include <memory>
#include <utility>

#include "studies/viewmodels/EnumChoiceFacet.h"
#include "studies/viewmodels/EphemerisStudyServices.h"
#include "core/Exceptions.h"
#include "library/ObservableObject.h"
#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"

namespace Vantel::AppShell::ViewModels {

// One side of the default-settings editor. Edits go to a working copy, so the
// model itself changes only on save; the backup copy keeps the model's values
// from before the last save, so that a failed write can be undone.
template <class TSettings>
class DefaultSettingsViewModelBase : public Library::ObservableObject {
public:
    using LocationsDataService = Controls::SwissEph::ViewModels::EphemerisStudyServices::ILocationsDataService;
    using LocationPtr = std::shared_ptr<SwissEphemeris::Location>;
    template <class TEnum>
    using Choice = Controls::SwissEph::ViewModels::EnumChoiceFacet<TEnum>;

    ~DefaultSettingsViewModelBase() override = default;

    auto& Locations() const { return locationsDataService_->Items(); }

    const LocationPtr& SelectedLocation() const { return selectedLocation_; }
    // Clearing the selection keeps the working copy's location; choosing one
    // copies it, so later edits of the shared list do not leak into the
    // defaults.
    void SetSelectedLocation(LocationPtr location) {
        if (!SetProperty(selectedLocation_, std::move(location), "SelectedLocation")) return;
        if (!selectedLocation_) return;
        working_->Location = std::make_shared<SwissEphemeris::Location>(*selectedLocation_);
        MarkDirty();
    }

    Choice<SwissEphemeris::ZodiacSystem>& ZodiacSystemChoice() const { return *zodiacSystemChoice_; }
    Choice<SwissEphemeris::CoordinateOrigin>& CoordinateOriginChoice() const { return *coordinateOriginChoice_; }
    Choice<SwissEphemeris::ReferencePlane>& ReferencePlaneChoice() const { return *referencePlaneChoice_; }

    SwissEphemeris::LocalDateTime StartDateTime() const { return working_->StartDateTime; }
    void SetStartDateTime(SwissEphemeris::LocalDateTime value) {
        if (SetProperty(working_->StartDateTime, value, "StartDateTime")) MarkDirty();
    }
    SwissEphemeris::LocalDateTime EndDateTime() const { return working_->EndDateTime; }
    void SetEndDateTime(SwissEphemeris::LocalDateTime value) {
        if (SetProperty(working_->EndDateTime, value, "EndDateTime")) MarkDirty();
    }

    bool IsDirty() const { return isDirty_; }
    // Raises the notifications only when the flag really turns on.
    void MarkDirty() { SetProperty(isDirty_, true, "IsDirty"); }

    void SaveChanges() {
        CopySettings(*settings_, *backup_);
        CopySettings(*working_, *settings_);
        SetProperty(isDirty_, false, "IsDirty");
    }

    // Puts the model back to its values from before the last save.
    void RestoreFromBackup() { CopySettings(*backup_, *settings_); }

    virtual void CopySettings(const TSettings& source, TSettings& target) {
        // Each model keeps its own location object, so an edit of one never
        // shows through another.
        target.Location = source.Location ? std::make_shared<SwissEphemeris::Location>(*source.Location) : nullptr;
        target.ZodiacSystem = source.ZodiacSystem;
        target.CoordinateOrigin = source.CoordinateOrigin;
        target.ReferencePlane = source.ReferencePlane;
        target.StartDateTime = source.StartDateTime;
        target.EndDateTime = source.EndDateTime;
    }

protected:
    DefaultSettingsViewModelBase(std::shared_ptr<TSettings> settings, std::shared_ptr<TSettings> working,
                                 std::shared_ptr<TSettings> backup, std::shared_ptr<LocationsDataService> locations)
        : settings_(Require(std::move(settings), "settings")),
          working_(Require(std::move(working), "working")),
          backup_(Require(std::move(backup), "backup")),
          locationsDataService_(Require(std::move(locations), "locations")),
          selectedLocation_(working_->Location) {
        auto dirty = [this] { MarkDirty(); };
        zodiacSystemChoice_ = std::make_unique<Choice<SwissEphemeris::ZodiacSystem>>(
            [this] { return working_->ZodiacSystem; }, [this](auto v) { working_->ZodiacSystem = v; }, dirty);
        coordinateOriginChoice_ = std::make_unique<Choice<SwissEphemeris::CoordinateOrigin>>(
            [this] { return working_->CoordinateOrigin; }, [this](auto v) { working_->CoordinateOrigin = v; }, dirty);
        referencePlaneChoice_ = std::make_unique<Choice<SwissEphemeris::ReferencePlane>>(
            [this] { return working_->ReferencePlane; }, [this](auto v) { working_->ReferencePlane = v; }, dirty);
    }

    TSettings& Working() const { return *working_; }

private:
    template <class T>
    static std::shared_ptr<T> Require(std::shared_ptr<T> value, const char* name) {
        if (!value) throw ArgumentException(name);
        return value;
    }

    std::shared_ptr<TSettings> settings_;
    std::shared_ptr<TSettings> working_;
    std::shared_ptr<TSettings> backup_;
    std::shared_ptr<LocationsDataService> locationsDataService_;
    LocationPtr selectedLocation_;
    bool isDirty_ = false;
    std::unique_ptr<Choice<SwissEphemeris::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<Choice<SwissEphemeris::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<Choice<SwissEphemeris::ReferencePlane>> referencePlaneChoice_;
};

}  // namespace Vantel::AppShell::ViewModels
