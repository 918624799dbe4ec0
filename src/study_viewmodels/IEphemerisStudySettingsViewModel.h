#pragma once

#include <memory>
#include <optional>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "presets/EphemerisPreset.h"
#include "presets/IPresetCommands.h"
#include "presets/IPresetManager.h"
#include "presets/ReferenceListModel.h"
#include "study_viewmodels/AyanamsaAndFormatSettings.h"
#include "study_viewmodels/ChangeNotifier.h"
#include "study_viewmodels/EnumChoiceFacet.h"
#include "study_viewmodels/PlannedRecordCount.h"
#include "study_viewmodels/RunBlock.h"

namespace Ulzo::StudyViewModels {

// What the settings and date-range panels of a study read and write.
// Changes are raised through Notifier().
class IEphemerisStudySettingsViewModel {
public:
    using LocationPtr = std::shared_ptr<EphemerisEngine::Location>;
    using LocationCollection = Ulzo::Presets::ReferenceListModel<EphemerisEngine::Location>;

    virtual ~IEphemerisStudySettingsViewModel() = default;
    virtual bool IsLocked() const = 0;
    virtual LocationCollection& Locations() = 0;
    virtual const EphemerisEngine::Location& Location() const = 0;
    virtual const LocationPtr& SelectedLocation() const = 0;
    virtual void SetSelectedLocation(LocationPtr value) = 0;
    virtual Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>& EphemerisPresetManager() = 0;
    virtual Ulzo::Presets::IPresetCommands& EphemerisPresetCommands() = 0;
    virtual EnumChoiceFacet<EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() = 0;
    virtual EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>& CoordinateOriginChoice() = 0;
    virtual EnumChoiceFacet<EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() = 0;
    virtual EphemerisEngine::LocalDateTime StartDateTime() const = 0;
    virtual void SetStartDateTime(EphemerisEngine::LocalDateTime value) = 0;
    virtual EphemerisEngine::Ticks StartTime() const = 0;
    virtual void SetStartTime(EphemerisEngine::Ticks value) = 0;
    virtual EphemerisEngine::LocalDateTime EndDateTime() const = 0;
    virtual void SetEndDateTime(EphemerisEngine::LocalDateTime value) = 0;
    virtual int Interval() const = 0;
    virtual void SetInterval(int value) = 0;
    virtual EnumChoiceFacet<EphemerisEngine::TimeUnit>& TimeUnitChoice() = 0;
    // The clock the dates are read in; a settings model without a choice
    // (null) reads them in the location's local time.
    virtual EnumChoiceFacet<EphemerisEngine::TimeScale>* TimeScaleChoice() { return nullptr; }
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

}  // namespace Ulzo::StudyViewModels
