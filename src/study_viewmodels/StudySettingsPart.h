#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "presets/EphemerisPreset.h"
#include "presets/IPresetCommands.h"
#include "presets/RecordStudyCapabilities.h"
#include "records/Studies.h"
#include "study_viewmodels/AyanamsaAndFormatSettings.h"
#include "study_viewmodels/EnumChoiceFacet.h"
#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"
#include "study_viewmodels/PlannedRecordCount.h"
#include "study_viewmodels/RunBlock.h"

namespace Ulzo::StudyViewModels {
class EphemerisPresetCommandManager;
}

namespace Ulzo::Presets {
template <class T>
class PresetCommandSet;
}

namespace Ulzo::StudyViewModels {

class EphemeridesStudyViewModel;
class EphemerisStudyServices;

// The settings part of a study: the dropdowns of its enumerated settings,
// the shared list of places, the ephemeris presets, the origin a study kind
// fixes, and the rule that decides whether the settings allow a run. The
// values themselves are the study's properties; the dropdowns read and
// write through them.
class StudySettingsPart final {
public:
    using LocationCollection = IEphemerisStudySettingsViewModel::LocationCollection;

    StudySettingsPart(EphemeridesStudyViewModel& study, EphemerisStudyServices& services,
                      const Ulzo::Presets::RecordStudyCapabilities& capabilities,
                      std::optional<EphemerisEngine::CoordinateOrigin> fixedCoordinateOrigin);
    ~StudySettingsPart();

    LocationCollection& Locations() { return *locations_; }
    EnumChoiceFacet<EphemerisEngine::ZodiacSystem>& ZodiacSystemChoice() { return *zodiacSystemChoice_; }
    EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>& CoordinateOriginChoice() { return *coordinateOriginChoice_; }
    EnumChoiceFacet<EphemerisEngine::ReferencePlane>& ReferencePlaneChoice() { return *referencePlaneChoice_; }
    EnumChoiceFacet<EphemerisEngine::TimeUnit>& TimeUnitChoice() { return *timeUnitChoice_; }
    EnumChoiceFacet<EphemerisEngine::TimeScale>& TimeScaleChoice() { return *timeScaleChoice_; }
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

    Ulzo::Presets::IPresetCommands& PresetCommands();
    AyanamsaAndFormatSettings& AyanamsaAndFormat() { return *ayanamsaAndFormat_; }
    PlannedRecordCount& PlannedRecords() { return *plannedRecords_; }

    const std::optional<EphemerisEngine::CoordinateOrigin>& FixedCoordinateOrigin() const {
        return fixedCoordinateOrigin_;
    }
    // The origins the origin dropdown offers: the fixed one alone, or all three.
    std::vector<EphemerisEngine::CoordinateOrigin> CoordinateOrigins() const;
    // Offers them; the dropdown was built before the study's origin was known.
    void OfferCoordinateOrigins();

    // The first setting that keeps the study from running, in the order the
    // settings are read: the dates, the interval, then the bodies.
    std::optional<RunBlock> RunBlocked() const;
    // What PlannedRecords shows, read after the run block is known.
    std::optional<std::int64_t> CountRecords() const;

private:
    EphemeridesStudyViewModel& study_;
    std::optional<EphemerisEngine::CoordinateOrigin> fixedCoordinateOrigin_;
    std::shared_ptr<LocationCollection> locations_;
    std::unique_ptr<EphemerisPresetCommandManager> presetCommandManager_;
    std::unique_ptr<Ulzo::Presets::PresetCommandSet<Ulzo::Presets::EphemerisPreset>> presetCommands_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::ZodiacSystem>> zodiacSystemChoice_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>> coordinateOriginChoice_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::ReferencePlane>> referencePlaneChoice_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::TimeUnit>> timeUnitChoice_;
    std::unique_ptr<AyanamsaAndFormatSettings> ayanamsaAndFormat_;
    std::unique_ptr<PlannedRecordCount> plannedRecords_;
    std::unique_ptr<EnumChoiceFacet<EphemerisEngine::TimeScale>> timeScaleChoice_;
};

}  // namespace Ulzo::StudyViewModels
