#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "presets/EphemerisPreset.h"
#include "presets/IPresetCommands.h"
#include "presets/RecordStudyCapabilities.h"
#include "records/Studies.h"
#include "studies/viewmodels/AyanamsaAndFormatSettings.h"
#include "studies/viewmodels/EnumChoiceFacet.h"
#include "studies/viewmodels/IEphemerisStudySettingsViewModel.h"
#include "studies/viewmodels/PlannedRecordCount.h"
#include "studies/viewmodels/RunBlock.h"

namespace Vantel::Controls::SwissEph::CommandManagers {
class EphemerisPresetCommandManager;
}

namespace Vantel::AppServices::Core {
template <class T>
class PresetCommandSet;
}

namespace Vantel::Controls::SwissEph::ViewModels {

class EphemeridesStudyViewModelBase;
class EphemerisStudyServices;

// The settings part of a study: the dropdowns of its enumerated settings,
// the shared list of places, the ephemeris presets, the origin a study kind
// fixes, and the rule that decides whether the settings allow a run. The
// values themselves are the study's properties; the dropdowns read and
// write through them.
class StudySettingsPart final {
public:
    using LocationCollection = IEphemerisStudySettingsViewModel::LocationCollection;

    StudySettingsPart(EphemeridesStudyViewModelBase& study, EphemerisStudyServices& services,
                      const AppServices::SwissEph::RecordStudyCapabilities& capabilities,
                      std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin);
    ~StudySettingsPart();

    LocationCollection& Locations() { return *locations_; }
    EnumChoiceFacet<SwissEphemeris::ZodiacSystem>& ZodiacSystemChoice() { return *zodiacSystemChoice_; }
    EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>& CoordinateOriginChoice() { return *coordinateOriginChoice_; }
    EnumChoiceFacet<SwissEphemeris::ReferencePlane>& ReferencePlaneChoice() { return *referencePlaneChoice_; }
    EnumChoiceFacet<SwissEphemeris::TimeUnit>& TimeUnitChoice() { return *timeUnitChoice_; }
    EnumChoiceFacet<SwissEphemeris::TimeScale>& TimeScaleChoice() { return *timeScaleChoice_; }
    // Before the dropdowns exist (while they are built) there is nothing to refresh.
    template <class TEnum>
    static void Refresh(const std::unique_ptr<EnumChoiceFacet<TEnum>>& choice) {
        if (choice) choice->Refresh();
    }
    void RefreshZodiacSystem() { Refresh(zodiacSystemChoice_); }
    void RefreshCoordinateOrigin() { Refresh(coordinateOriginChoice_); }
    void RefreshReferencePlane() { Refresh(referencePlaneChoice_); }
    void RefreshTimeUnit() { Refresh(timeUnitChoice_); }
    void RefreshTimeScale() { Refresh(timeScaleChoice_); }

    Contracts::Interfaces::IPresetCommands& PresetCommands();
    AyanamsaAndFormatSettings& AyanamsaAndFormat() { return *ayanamsaAndFormat_; }
    PlannedRecordCount& PlannedRecords() { return *plannedRecords_; }

    const std::optional<SwissEphemeris::CoordinateOrigin>& FixedCoordinateOrigin() const {
        return fixedCoordinateOrigin_;
    }
    // The origins the origin dropdown offers: the fixed one alone, or all three.
    std::vector<SwissEphemeris::CoordinateOrigin> CoordinateOrigins() const;
    // Offers them; the dropdown was built before the study's origin was known.
    void OfferCoordinateOrigins();

    // The first setting that keeps the study from running, in the order the
    // settings are read: the dates, the interval, then the bodies.
    std::optional<RunBlock> RunBlocked() const;
    // What PlannedRecords shows, read after the run block is known.
    std::optional<std::int64_t> CountRecords() const;

private:
    EphemeridesStudyViewModelBase& study_;
    std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin_;
    std::shared_ptr<LocationCollection> locations_;
    std::unique_ptr<CommandManagers::EphemerisPresetCommandManager> presetCommandManager_;
    std::unique_ptr<AppServices::Core::PresetCommandSet<AppServices::SwissEph::EphemerisPreset>> presetCommands_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::ReferencePlane>> referencePlaneChoice_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::TimeUnit>> timeUnitChoice_;
    std::unique_ptr<AyanamsaAndFormatSettings> ayanamsaAndFormat_;
    std::unique_ptr<PlannedRecordCount> plannedRecords_;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::TimeScale>> timeScaleChoice_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
