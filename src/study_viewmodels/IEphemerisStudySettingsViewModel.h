#pragma once

#include <memory>
#include <optional>

#include "ephemeris/LocalDateTime.h"
#include "ephemeris/Location.h"
#include "presets/EphemerisPreset.h"
#include "presets/IPresetCommands.h"
#include "presets/IPresetManager.h"
#include "presets/ReferenceListModel.h"
#include "records/TimeColumns.h"
#include "study_viewmodels/IAyanamsaAndFormatHost.h"
#include "study_viewmodels/PlannedRecordCount.h"
#include "study_viewmodels/RunBlock.h"

namespace Ulzo::StudyViewModels {

// What the settings and date-range panels of a study read and write.
// Changes are raised through Notifier().
class IEphemerisStudySettingsViewModel : public IAyanamsaAndFormatHost {
public:
    using LocationPtr = std::shared_ptr<EphemerisEngine::Location>;
    using LocationCollection = Ulzo::Presets::ReferenceListModel<EphemerisEngine::Location>;

    virtual ~IEphemerisStudySettingsViewModel() = default;
    virtual LocationCollection& Locations() = 0;
    virtual const EphemerisEngine::Location& Location() const = 0;
    virtual const LocationPtr& SelectedLocation() const = 0;
    virtual void SetSelectedLocation(LocationPtr value) = 0;
    virtual Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>& EphemerisPresetManager() = 0;
    virtual Ulzo::Presets::IPresetCommands& EphemerisPresetCommands() = 0;
    virtual EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>& CoordinateOriginChoice() = 0;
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
    // The columns of each record's instant (ΔT, Julian day, UTC) shown beside
    // Date Time; a settings model without them (null) offers none.
    virtual const Ulzo::Records::TimeColumns* TimeColumns() const { return nullptr; }
    virtual void SetTimeColumns(const Ulzo::Records::TimeColumns&) {}
    // The setting that keeps the study from running and why; raised as RunBlockChanged.
    virtual std::optional<RunBlock> CurrentRunBlock() const { return std::nullopt; }
    virtual const PlannedRecordCount& PlannedRecords() const = 0;
};

}  // namespace Ulzo::StudyViewModels
