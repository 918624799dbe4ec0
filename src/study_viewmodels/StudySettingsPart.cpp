#include "study_viewmodels/StudySettingsPart.h"

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "ephemeris/DateBounds.h"
#include "library/Localization.h"
#include "presets/PresetCommandSet.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/EphemerisPresetCommandManager.h"
#include "study_viewmodels/RunLimits.h"

namespace Ulzo::StudyViewModels {

using namespace Ulzo::EphemerisEngine;

namespace {

std::vector<EphemerisEngine::TimeUnit> AllowedTimeUnits(const Ulzo::Presets::RecordStudyCapabilities& capabilities) {
    std::vector<EphemerisEngine::TimeUnit> units;
    for (const auto unit : Library::EnumValues<EphemerisEngine::TimeUnit>::Values)
        if (capabilities.IsTimeUnitAllowed(unit)) units.push_back(unit);
    return units;
}

}  // namespace

StudySettingsPart::StudySettingsPart(EphemeridesStudyViewModel& study, EphemerisStudyServices& services,
                                     const Ulzo::Presets::RecordStudyCapabilities& capabilities,
                                     std::optional<EphemerisEngine::CoordinateOrigin> fixedCoordinateOrigin)
    : study_(study), fixedCoordinateOrigin_(fixedCoordinateOrigin) {
    presetCommandManager_ = std::make_unique<EphemerisPresetCommandManager>(services.EphemerisPresetManager(),
                                                                            services.StudyDialogService(), study_);
    if (!services.LocationsDataService()) throw Core::ArgumentException("locationsDataService");
    // The shared list itself, not a copy: edits in the locations editor show
    // in every study at once.
    locations_ =
        std::shared_ptr<LocationCollection>(services.LocationsDataService(), &services.LocationsDataService()->Items());

    auto& model = study_.Model();
    zodiacSystemChoice_ = std::make_unique<EnumChoiceFacet<EphemerisEngine::ZodiacSystem>>(
        [&model] { return model.ZodiacSystem; },
        [this](EphemerisEngine::ZodiacSystem v) { study_.SetZodiacSystem(v); });
    // Every origin at first; the study's own are offered once it is built.
    coordinateOriginChoice_ = std::make_unique<EnumChoiceFacet<EphemerisEngine::CoordinateOrigin>>(
        [this] { return study_.CoordinateOrigin(); },
        [this](EphemerisEngine::CoordinateOrigin v) { study_.SetCoordinateOrigin(v); });
    referencePlaneChoice_ = std::make_unique<EnumChoiceFacet<EphemerisEngine::ReferencePlane>>(
        [&model] { return model.ReferencePlane; },
        [this](EphemerisEngine::ReferencePlane v) { study_.SetReferencePlane(v); });
    presetCommands_ =
        std::make_unique<Ulzo::Presets::PresetCommandSet<Ulzo::Presets::EphemerisPreset>>(*presetCommandManager_);
    // A stored unit this application does not offer (a sub-hour one) is
    // replaced by the first offered unit through the setter, which marks the
    // study dirty; the dropdown is not stored yet, so the setter skips its refresh.
    timeUnitChoice_ = std::make_unique<EnumChoiceFacet<EphemerisEngine::TimeUnit>>(
        [&model] { return model.TimeUnit; }, [this](EphemerisEngine::TimeUnit v) { study_.SetTimeUnit(v); },
        std::function<void()>{}, AllowedTimeUnits(capabilities));
    ayanamsaAndFormat_ =
        std::make_unique<AyanamsaAndFormatSettings>(model.Ayanamsa, model.CellFormat, [this] { study_.MarkDirty(); });
    plannedRecords_ = std::make_unique<PlannedRecordCount>([this] { return CountRecords(); });
    timeScaleChoice_ = std::make_unique<EnumChoiceFacet<EphemerisEngine::TimeScale>>(
        [&model] { return model.TimeScale; }, [this](EphemerisEngine::TimeScale v) { study_.SetTimeScale(v); });
}

StudySettingsPart::~StudySettingsPart() = default;

Ulzo::Presets::IPresetCommands& StudySettingsPart::PresetCommands() { return *presetCommands_; }

std::vector<EphemerisEngine::CoordinateOrigin> StudySettingsPart::CoordinateOrigins() const {
    if (fixedCoordinateOrigin_) return {*fixedCoordinateOrigin_};
    return {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric, CoordinateOrigin::Heliocentric};
}

void StudySettingsPart::OfferCoordinateOrigins() { coordinateOriginChoice_->Offer(CoordinateOrigins()); }

std::optional<std::int64_t> StudySettingsPart::CountRecords() const {
    // Dates or an interval a run refuses count nothing, nor does a run too
    // large to hold: the run block says why.
    const auto& block = study_.CurrentRunBlock();
    if (block && (block->Setting == RunSetting::StartDate || block->Setting == RunSetting::EndDate ||
                  block->Setting == RunSetting::Interval))
        return std::nullopt;
    if (!study_.Model().Location) return std::nullopt;
    try {
        return study_.Model().CountRecordsOfRun();
    } catch (const std::exception&) {
        // Dates the zone cannot place are the run's to report.
        return std::nullopt;
    }
}

std::optional<RunBlock> StudySettingsPart::RunBlocked() const {
    const auto& model = study_.Model();
    // The library's data files end not long after the last supported date; a
    // run beyond it would fail part way with the library's own words.
    static const LocalDateTime first = MakeLocalDateTime(DateBounds::MinYear, 1, 1);
    static const LocalDateTime last = MakeLocalDateTime(DateBounds::MaxYear, 1, 1);
    const auto within = [](LocalDateTime value) { return value >= first && value <= last; };
    const auto range = [] {
        const std::string& pattern = Library::Localization::ShortDateFormat();
        return Core::FormatDateTime(DateBounds::MinYear, 1, 1, 0, 0, 0, pattern, *Core::Culture::Current()) + " and " +
               Core::FormatDateTime(DateBounds::MaxYear, 1, 1, 0, 0, 0, pattern, *Core::Culture::Current());
    };
    if (!within(model.StartDateTime))
        return RunBlock{RunSetting::StartDate, "The start date must lie between " + range() + "."};
    if (!within(model.EndDateTime))
        return RunBlock{RunSetting::EndDate, "The end date must lie between " + range() + "."};
    if (!(model.StartDateTime < model.EndDateTime))
        return RunBlock{RunSetting::EndDate, "The end must be after the start."};
    if (model.Interval <= 0) return RunBlock{RunSetting::Interval, "Enter an interval of 1 or more."};
    if (model.Bodies.empty()) return RunBlock{RunSetting::Bodies, "Choose at least one body."};
    // A run with no metric ticked would make a table of dates alone. What
    // counts is what the list shows: off the ecliptic a chosen Sign Position
    // is held off and fills no column.
    if (study_.selection_ && !study_.selection_->ShowsAnyMetric())
        return RunBlock{RunSetting::Metrics, "Choose at least one metric."};
    return RunLimits::Check(model);
}

}  // namespace Ulzo::StudyViewModels
