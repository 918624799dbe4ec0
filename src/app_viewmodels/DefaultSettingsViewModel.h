#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "ephemeris/StudyEnums.h"
#include "presets/RecordStudyCapabilities.h"
#include "study_viewmodels/EnumChoiceFacet.h"
#include "study_viewmodels/EphemerisStudyServices.h"
#include "study_viewmodels/IAyanamsaAndFormatHost.h"
#include "workspace_models/DefaultSettingsModel.h"

namespace Ulzo::AppViewModels {

// One side of the default-settings editor over this application's defaults.
// Edits go to a working copy, so the model itself changes only on save; the
// backup copy keeps the model's values from before the last save, so that a
// failed write can be undone. The settings studies gained after schema 2
// (time scale, clock, ayanamsa, cell format, time columns) are edited as a
// study's are, under the same rules.
class DefaultSettingsViewModel final : public QObject, public Ulzo::StudyViewModels::IAyanamsaAndFormatHost {
    Q_OBJECT
    Q_PROPERTY(int Interval READ Interval WRITE SetInterval NOTIFY IntervalChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(std::shared_ptr<Ulzo::EphemerisEngine::Location> SelectedLocation READ SelectedLocation WRITE
                   SetSelectedLocation NOTIFY SelectedLocationChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::LocalDateTime StartDateTime READ StartDateTime WRITE SetStartDateTime NOTIFY
                   StartDateTimeChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::LocalDateTime EndDateTime READ EndDateTime WRITE SetEndDateTime NOTIFY
                   EndDateTimeChanged)
    Q_PROPERTY(Ulzo::EphemerisEngine::Ticks StartTime READ StartTime WRITE SetStartTime NOTIFY StartTimeChanged)
    Q_PROPERTY(bool KeepClockTime READ KeepClockTime WRITE SetKeepClockTime NOTIFY KeepClockTimeChanged)
    Q_PROPERTY(Ulzo::Records::TimeColumns TimeColumns READ TimeColumns WRITE SetTimeColumns NOTIFY TimeColumnsChanged)

public:
    using Model = Ulzo::WorkspaceModels::DefaultSettingsModel;
    using LocationsDataService = Ulzo::StudyViewModels::EphemerisStudyServices::ILocationsDataService;
    using LocationPtr = std::shared_ptr<Ulzo::EphemerisEngine::Location>;
    template <class TEnum>
    using Choice = Ulzo::StudyViewModels::EnumChoiceFacet<TEnum>;

    // The locations are the list a side offers; the capabilities say which
    // time units it offers.
    DefaultSettingsViewModel(std::shared_ptr<Model> settings, std::shared_ptr<LocationsDataService> locations,
                             const Ulzo::Presets::RecordStudyCapabilities& capabilities);
    ~DefaultSettingsViewModel() override;

    auto& Locations() const { return locationsDataService_->Items(); }

    const LocationPtr& SelectedLocation() const { return selectedLocation_; }
    // Clearing the selection keeps the working copy's location; choosing one
    // copies it, so later edits of the shared list do not leak into the
    // defaults.
    void SetSelectedLocation(LocationPtr location);

    Choice<Ulzo::EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() const { return *zodiacSystemChoice_; }
    Choice<Ulzo::EphemerisEngine::CoordinateOrigin>& CoordinateOriginChoice() const { return *coordinateOriginChoice_; }
    Choice<Ulzo::EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() const { return *referencePlaneChoice_; }
    Choice<Ulzo::EphemerisEngine::TimeUnit>& TimeUnitChoice() const { return *timeUnitChoice_; }
    Choice<Ulzo::EphemerisEngine::TimeScale>& TimeScaleChoice() const { return *timeScaleChoice_; }
    Choice<Ulzo::EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() override { return *zodiacSystemChoice_; }
    Choice<Ulzo::EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() override { return *referencePlaneChoice_; }

    // The defaults are never locked: no run holds them.
    bool IsLocked() const override { return false; }
    Ulzo::StudyViewModels::ChangeNotifier& Notifier() override { return notifier_; }
    Ulzo::StudyViewModels::AyanamsaAndFormatSettings& AyanamsaAndFormat() override { return *ayanamsaAndFormat_; }
    // At the defaults' start date and time, in their location's zone.
    std::optional<double> AyanamsaAtStart() const override;
    bool KeepClockTime() const { return working_->BeyondSchema2.KeepClockTime; }
    void SetKeepClockTime(bool value);
    // Local time with steps of a day or longer, as for a study.
    bool KeepClockTimeApplies() const;
    Ulzo::Records::TimeColumns TimeColumns() const { return working_->BeyondSchema2.TimeColumns; }
    void SetTimeColumns(const Ulzo::Records::TimeColumns& value);

    Ulzo::EphemerisEngine::LocalDateTime StartDateTime() const { return working_->StartDateTime; }
    void SetStartDateTime(Ulzo::EphemerisEngine::LocalDateTime value);
    Ulzo::EphemerisEngine::LocalDateTime EndDateTime() const { return working_->EndDateTime; }
    void SetEndDateTime(Ulzo::EphemerisEngine::LocalDateTime value);
    Ulzo::EphemerisEngine::Ticks StartTime() const { return working_->StartTime; }
    void SetStartTime(Ulzo::EphemerisEngine::Ticks value);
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
    void KeepClockTimeChanged();
    void TimeColumnsChanged();
    void IsDirtyChanged();

private:
    void FollowChanges();
    static std::vector<Ulzo::EphemerisEngine::TimeUnit> AllowedTimeUnits(
        const Ulzo::Presets::RecordStudyCapabilities& capabilities);

    std::shared_ptr<Model> settings_;
    std::shared_ptr<Model> working_;
    std::shared_ptr<Model> backup_;
    std::shared_ptr<LocationsDataService> locationsDataService_;
    LocationPtr selectedLocation_;
    bool isDirty_ = false;
    std::unique_ptr<Choice<Ulzo::EphemerisEngine::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<Choice<Ulzo::EphemerisEngine::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<Choice<Ulzo::EphemerisEngine::ReferencePlane>> referencePlaneChoice_;
    std::unique_ptr<Choice<Ulzo::EphemerisEngine::TimeUnit>> timeUnitChoice_;
    std::unique_ptr<Choice<Ulzo::EphemerisEngine::TimeScale>> timeScaleChoice_;
    std::unique_ptr<Ulzo::StudyViewModels::AyanamsaAndFormatSettings> ayanamsaAndFormat_;
    Ulzo::StudyViewModels::ChangeNotifier notifier_;
};

}  // namespace Ulzo::AppViewModels
