/*
 * Holds a named list of aspect angles with its category in two forms: a plain data object, and a
 * QObject that signals when its category changes. The constructor from Data and ToData convert
 * between them, carrying name, angles, category and default flag both ways. A field added to one
 * form has to be added to the other and to both conversions, or it is lost on the way.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "presets/PresetBase.h"
#include "presets/PresetCategories.h"
#include "presets/PresetData.h"

namespace Ulzo::Presets {

// A list of aspect angles as plain data.
class ChartAspectsPresetData final : public PresetData, public ICategorizedPreset {
public:
    ChartAspectsPresetData(std::string name, std::vector<double> items,
                           AspectListCategory category = AspectListCategory::ChartMundane, bool isDefault = false)
        : PresetData(std::move(name), isDefault), items_(std::move(items)), category_(category) {}

    const std::vector<double>& Items() const { return items_; }
    AspectListCategory Category() const { return category_; }
    // The enumerator's number, for callers that know only ICategorizedPreset; renumbering
    // AspectListCategory changes it.
    std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category_); }

private:
    std::vector<double> items_;
    AspectListCategory category_;
};

// A list of aspect angles within an aspect-list category. Carried by the
// shared preset contract for other programs; this application keeps none.
class ChartAspectsPreset final : public PresetBase, public ICategorizedPreset {
    Q_OBJECT
    Q_PROPERTY(AspectListCategory Category READ Category WRITE SetCategory NOTIFY CategoryChanged)

public:
    using Data = ChartAspectsPresetData;

    ChartAspectsPreset(std::string name, std::vector<double> items,
                       AspectListCategory category = AspectListCategory::ChartMundane)
        : PresetBase(std::move(name)), items_(std::move(items)), category_(category) {}
    explicit ChartAspectsPreset(const Data& data) : ChartAspectsPreset(data.Name(), data.Items(), data.Category()) {
        // Set afterwards because the constructor delegated to takes no default flag.
        SetIsDefault(data.IsDefault());
    }

    Data ToData() const { return Data(Name(), items_, category_, IsDefault()); }

    const std::vector<double>& Items() const { return items_; }
    AspectListCategory Category() const { return category_; }
    void SetCategory(AspectListCategory category) {
        // Assigning the category it already has raises no signal.
        ObjectModel::AssignProperty(this, category_, category, &ChartAspectsPreset::CategoryChanged);
    }
    std::int32_t CategoryId() const override { return static_cast<std::int32_t>(category_); }

signals:
    void CategoryChanged();

private:
    // Fixed at construction, which is why the angles have no setter and no change signal;
    // different angles need a new preset.
    const std::vector<double> items_;
    AspectListCategory category_;
};

}  // namespace Ulzo::Presets
