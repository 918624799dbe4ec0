#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presets/PresetCommandManagerBase.h"
#include "presets/SelectableBodiesPreset.h"
#include "study_selection/SelectableBody.h"

namespace Ulzo::StudySelection {

// Connects the body presets of one category to the rows of a body selection:
// a preset holds the checked body numbers, and applying one checks exactly
// its bodies that the current body table offers.
class SelectableBodiesPresetCommandManager final
    : public Ulzo::Presets::PresetCommandManagerBase<Ulzo::Presets::SelectableBodiesPreset> {
public:
    using Preset = Ulzo::Presets::SelectableBodiesPreset;
    using Rows = std::vector<std::shared_ptr<SelectableBody>>;

    // The rows are the facet's own list, read at each command; it must
    // outlive the manager.
    SelectableBodiesPresetCommandManager(std::shared_ptr<Ulzo::Presets::IPresetManager<Preset>> presetManager,
                                         std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService,
                                         std::function<bool()> isLocked, const Rows& rows,
                                         Ulzo::Presets::BodyListCategory category);

    bool IsLocked() const override;
    std::optional<std::int32_t> DefaultCategoryId() const override;
    PresetPtr CapturePreset(const std::string& name) override;
    PresetPtr CaptureReplacementPreset(const PresetPtr& existing) override;
    void ApplyPreset(const PresetPtr& preset) override;

    // The checked rows' body numbers, ascending.
    std::vector<std::int32_t> CollectSelectedBodyNumbers() const;

private:
    std::function<bool()> isLocked_;
    const Rows& rows_;
    Ulzo::Presets::BodyListCategory category_;
};

}  // namespace Ulzo::StudySelection
