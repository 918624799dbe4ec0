#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"
#include "presets/RecordStudyCapabilities.h"
#include "shell/models/DefaultSettingsModel.h"
#include "studies/viewmodels/EnumChoiceFacet.h"
#include "studies/viewmodels/EphemerisStudyServices.h"

namespace Ulzo::ViewModels {

// One side of the default-settings editor over this application's defaults.
// Edits go to a working copy, so the model itself changes only on save; the
// backup copy keeps the model's values from before the last save, so that a
// failed write can be undone.
class DefaultSettingsViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval NOTIFY IntervalChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(std::shared_ptr<Vantel::SwissEphemeris::Location> SelectedLocation READ SelectedLocation WRITE
                   SetSelectedLocation NOTIFY SelectedLocationChanged)
    Q_PROPERTY(Vantel::SwissEphemeris::LocalDateTime StartDateTime READ StartDateTime WRITE SetStartDateTime NOTIFY
                   StartDateTimeChanged)
    Q_PROPERTY(Vantel::SwissEphemeris::LocalDateTime EndDateTime READ EndDateTime WRITE SetEndDateTime NOTIFY
                   EndDateTimeChanged)
    Q_PROPERTY(Vantel::SwissEphemeris::Ticks StartTime READ StartTime WRITE SetStartTime NOTIFY StartTimeChanged)

public:
    using Model = Ulzo::Models::DefaultSettingsModel;
    using LocationsDataService = Vantel::Controls::SwissEph::ViewModels::EphemerisStudyServices::ILocationsDataService;
    using LocationPtr = std::shared_ptr<Vantel::SwissEphemeris::Location>;
    template <class TEnum>
    using Choice = Vantel::Controls::SwissEph::ViewModels::EnumChoiceFacet<TEnum>;

    // The locations are the list a side offers; the capabilities say which
    // time units it offers.
    DefaultSettingsViewModel(std::shared_ptr<Model> settings, std::shared_ptr<LocationsDataService> locations,
                             const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities);
    ~DefaultSettingsViewModel() override;

    auto& Locations() const { return locationsDataService_->Items(); }

    const LocationPtr& SelectedLocation() const { return selectedLocation_; }
    // Clearing the selection keeps the working copy's location; choosing one
    // copies it, so later edits of the shared list do not leak into the
    // defaults.
    void SetSelectedLocation(LocationPtr location);

    Choice<Vantel::SwissEphemeris::ZodiacSystem>& ZodiacSystemChoice() const { return *zodiacSystemChoice_; }
    Choice<Vantel::SwissEphemeris::CoordinateOrigin>& CoordinateOriginChoice() const {
        return *coordinateOriginChoice_;
    }
    Choice<Vantel::SwissEphemeris::ReferencePlane>& ReferencePlaneChoice() const { return *referencePlaneChoice_; }
    Choice<Vantel::SwissEphemeris::TimeUnit>& TimeUnitChoice() const { return *timeUnitChoice_; }

    Vantel::SwissEphemeris::LocalDateTime StartDateTime() const { return working_->StartDateTime; }
    void SetStartDateTime(Vantel::SwissEphemeris::LocalDateTime value);
    Vantel::SwissEphemeris::LocalDateTime EndDateTime() const { return working_->EndDateTime; }
    void SetEndDateTime(Vantel::SwissEphemeris::LocalDateTime value);
    Vantel::SwissEphemeris::Ticks StartTime() const { return working_->StartTime; }
    void SetStartTime(Vantel::SwissEphemeris::Ticks value);
    int Interval() const { return working_->Interval; }
    void SetInterval(int value);

    bool IsDirty() const { return isDirty_; }
    // Announces only when the flag really turns on.
    void MarkDirty();

    void SaveChanges();
    // Puts the model back to its values from before the last save.
    void RestoreFromBackup();

    static void CopySettings(const Model& source, Model& target);

signals:
    void SelectedLocationChanged();
    void StartDateTimeChanged();
    void EndDateTimeChanged();
    void StartTimeChanged();
    void IntervalChanged();
    void IsDirtyChanged();

private:
    static std::vector<Vantel::SwissEphemeris::TimeUnit> AllowedTimeUnits(
        const Vantel::AppServices::SwissEph::RecordStudyCapabilities& capabilities);

    std::shared_ptr<Model> settings_;
    std::shared_ptr<Model> working_;
    std::shared_ptr<Model> backup_;
    std::shared_ptr<LocationsDataService> locationsDataService_;
    LocationPtr selectedLocation_;
    bool isDirty_ = false;
    std::unique_ptr<Choice<Vantel::SwissEphemeris::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<Choice<Vantel::SwissEphemeris::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<Choice<Vantel::SwissEphemeris::ReferencePlane>> referencePlaneChoice_;
    std::unique_ptr<Choice<Vantel::SwissEphemeris::TimeUnit>> timeUnitChoice_;
};

}  // namespace Ulzo::ViewModels
