/*
 * Captures the checked rows of a body list as a preset and applies a preset back to those rows.
 * Both directions work on body numbers read from the live row list at the moment of the call, so a
 * preset made with one body table can be applied to another.
 */
#include "study_selection/SelectableBodiesPresetCommandManager.h"

#include <algorithm>
#include <unordered_set>

namespace Ulzo::StudySelection {

using Ulzo::Presets::BodyListCategory;

namespace {
constexpr std::int32_t SunNbr = 0;
constexpr std::int32_t EarthNbr = 14;
}  // namespace

SelectableBodiesPresetCommandManager::SelectableBodiesPresetCommandManager(
    std::shared_ptr<Ulzo::Presets::IPresetManager<Preset>> presetManager,
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService, std::function<bool()> isLocked, const Rows& rows,
    BodyListCategory category)
    : PresetCommandManagerBase(std::move(presetManager), std::move(dialogService)),
      isLocked_(std::move(isLocked)),
      rows_(rows),
      category_(category) {
    // Tests the member because the parameter has been moved from. An empty function would
    // otherwise throw only later, when IsLocked calls it.
    if (!isLocked_) throw Core::ArgumentException("isLocked");
}

bool SelectableBodiesPresetCommandManager::IsLocked() const { return isLocked_(); }

std::optional<std::int32_t> SelectableBodiesPresetCommandManager::DefaultCategoryId() const {
    return static_cast<std::int32_t>(category_);
}

SelectableBodiesPresetCommandManager::PresetPtr SelectableBodiesPresetCommandManager::CapturePreset(
    const std::string& name) {
    return std::make_shared<Preset>(name, CollectSelectedBodyNumbers(), category_);
}

SelectableBodiesPresetCommandManager::PresetPtr SelectableBodiesPresetCommandManager::CaptureReplacementPreset(
    const PresetPtr& existing) {
    // Name and category come from the replaced preset, not from this manager, so only the body
    // numbers change.
    return std::make_shared<Preset>(existing->Name(), CollectSelectedBodyNumbers(), existing->Category());
}

void SelectableBodiesPresetCommandManager::ApplyPreset(const PresetPtr& preset) {
    std::unordered_set<std::int32_t> offered;
    for (const auto& row : rows_) offered.insert(row->Body().Nbr());

    // Numbers the table lacks are dropped, except that 0 and 14 stand in for each other. A preset
    // of 0, 4 and 99 applied to a table with 4 and 14 gives 14 and 4.
    std::unordered_set<std::int32_t> wanted;
    for (const std::int32_t nbr : preset->BodyNumbers()) {
        if (offered.contains(nbr)) wanted.insert(nbr);
        else if (nbr == SunNbr && offered.contains(EarthNbr)) wanted.insert(EarthNbr);
        else if (nbr == EarthNbr && offered.contains(SunNbr)) wanted.insert(SunNbr);
    }

    // A copy: a tick's listeners may rebuild the rows.
    const Rows rows = rows_;
    // Writes every row, so rows outside the preset lose their check.
    for (const auto& row : rows) row->SetIsSelected(wanted.contains(row->Body().Nbr()));
}

std::vector<std::int32_t> SelectableBodiesPresetCommandManager::CollectSelectedBodyNumbers() const {
    std::vector<std::int32_t> numbers;
    for (const auto& row : rows_)
        if (row->IsSelected()) numbers.push_back(row->Body().Nbr());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace Ulzo::StudySelection
