#pragma once

#include <memory>
#include <optional>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "presets/EphemerisPreset.h"
#include "presets/IPresetCommands.h"
#include "presets/IPresetManager.h"
#include "presets/ReferenceListModel.h"
#include "studies/viewmodels/AyanamsaAndFormatSettings.h"
#include "studies/viewmodels/ChangeNotifier.h"
#include "studies/viewmodels/EnumChoiceFacet.h"
#include "studies/viewmodels/PlannedRecordCount.h"
#include "studies/viewmodels/RunBlock.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// What the settings and date-range panels of a study read and write.
// Changes are raised through Notifier().
class IEphemerisStudySettingsViewModel {
public:
    using LocationPtr = std::shared_ptr<SwissEphemeris::Location>;
    using LocationCollection = AppServices::SwissEph::ReferenceData::ReferenceListModel<SwissEphemeris::Location>;

    virtual ~IEphemerisStudySettingsViewModel() = default;
    virtual bool IsLocked() const = 0;
    virtual LocationCollection& Locations() = 0;
    virtual const SwissEphemeris::Location& Location() const = 0;
    virtual const LocationPtr& SelectedLocation() const = 0;
    virtual void SetSelectedLocation(LocationPtr value) = 0;
    virtual Contracts::Interfaces::IPresetManager<AppServices::SwissEph::EphemerisPreset>& EphemerisPresetManager() = 0;
    virtual Contracts::Interfaces::IPresetCommands& EphemerisPresetCommands() = 0;
    virtual EnumChoiceFacet<SwissEphemeris::ZodiacSystem>& ZodiacSystemChoice() = 0;
    virtual EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>& CoordinateOriginChoice() = 0;
    virtual EnumChoiceFacet<SwissEphemeris::ReferencePlane>& ReferencePlaneChoice() = 0;
    virtual SwissEphemeris::LocalDateTime StartDateTime() const = 0;
    virtual void SetStartDateTime(SwissEphemeris::LocalDateTime value) = 0;
    virtual SwissEphemeris::Ticks StartTime() const = 0;
    virtual void SetStartTime(SwissEphemeris::Ticks value) = 0;
    virtual SwissEphemeris::LocalDateTime EndDateTime() const = 0;
    virtual void SetEndDateTime(SwissEphemeris::LocalDateTime value) = 0;
    virtual int Interval() const = 0;
    virtual void SetInterval(int value) = 0;
    virtual EnumChoiceFacet<SwissEphemeris::TimeUnit>& TimeUnitChoice() = 0;
    // The clock the dates are read in; a settings model without a choice
    // (null) reads them in the location's local time.
    virtual EnumChoiceFacet<SwissEphemeris::TimeScale>* TimeScaleChoice() { return nullptr; }
    // What the dates are read in, named: the zone and its offset, or the scale.
    virtual std::string ClockText() const { return {}; }
    // Days and longer keep their wall-clock time across offset changes;
    // whether that applies to the present scale and unit.
    virtual bool KeepClockTime() const { return false; }
    virtual void SetKeepClockTime(bool) {}
    virtual bool KeepClockTimeApplies() const { return false; }
    // The setting that keeps the study from running and why; raised as RunBlockChanged.
    virtual std::optional<RunBlock> CurrentRunBlock() const { return std::nullopt; }
    virtual ChangeNotifier& Notifier() = 0;
    // The ayanamsa and the cell format, with their own change signals.
    virtual AyanamsaAndFormatSettings& AyanamsaAndFormat() = 0;
    virtual const PlannedRecordCount& PlannedRecords() const = 0;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
