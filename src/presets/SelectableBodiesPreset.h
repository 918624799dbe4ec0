/*
 * Holds a body selection in two forms: a plain data object and a QObject whose category can change
 * with a signal. The live preset is built from the data form and turned back into it by ToData, so
 * name, numbers, category and default flag survive the round trip. In both forms the category also
 * serves as the number that CategoryId returns.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "presets/PresetBase.h"
#include "presets/PresetCategories.h"
#include "presets/PresetData.h"

namespace Ulzo::Presets {

// A selection of bodies as plain data.
class SelectableBodiesPresetData final : public PresetData, public ICategorizedPreset {
public:
    SelectableBodiesPresetData(std::string name, std::vector<std::int32_t> bodyNumbers,
                               BodyListCategory category = BodyListCategory::Single, bool isDefault = false)
        : PresetData(std::move(name), isDefault), bodyNumbers_(std::move(bodyNumbers)), category_(category) {}

    const std::vector<std::int32_t>& BodyNumbers() const { return bodyNumbers_; }
    BodyListCategory Category() const { return category_; }
    std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category_); }

private:
    std::vector<std::int32_t> bodyNumbers_;
    BodyListCategory category_;
};

// A selection of bodies, by Swiss Ephemeris body number, within a body-list
// category; each category has its own default.
class SelectableBodiesPreset final : public PresetBase, public ICategorizedPreset {
    Q_OBJECT
    Q_PROPERTY(BodyListCategory Category READ Category WRITE SetCategory NOTIFY CategoryChanged)

public:
    using Data = SelectableBodiesPresetData;

    SelectableBodiesPreset(std::string name, std::vector<std::int32_t> bodyNumbers,
                           BodyListCategory category = BodyListCategory::Single)
        : PresetBase(std::move(name)), bodyNumbers_(std::move(bodyNumbers)), category_(category) {}
    explicit SelectableBodiesPreset(const Data& data)
        : SelectableBodiesPreset(data.Name(), data.BodyNumbers(), data.Category()) {
        // The constructor delegated to takes no default flag, so it has to be carried over
        // separately or it would be lost.
        SetIsDefault(data.IsDefault());
    }

    // The result holds its own copy of the numbers, so later changes to this preset do not reach
    // it.
    Data ToData() const { return Data(Name(), bodyNumbers_, category_, IsDefault()); }

    const std::vector<std::int32_t>& BodyNumbers() const { return bodyNumbers_; }
    BodyListCategory Category() const { return category_; }
    void SetCategory(BodyListCategory category) {
        ObjectModel::AssignProperty(this, category_, category, &SelectableBodiesPreset::CategoryChanged);
    }
    std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category_); }

signals:
    void CategoryChanged();

private:
    // Fixed for the life of the preset, which is why there is no setter or signal; another
    // selection of bodies needs a new preset.
    const std::vector<std::int32_t> bodyNumbers_;
    BodyListCategory category_;
};

}  // namespace Ulzo::Presets
