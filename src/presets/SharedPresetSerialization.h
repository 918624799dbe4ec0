#pragma once

#include <nlohmann/json.hpp>

#include "presets/ChartAspectsPreset.h"
#include "presets/EphemerisPreset.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/ContractJson.h"

namespace Ulzo::Presets {

// The JSON form of the preset kinds, shared with the maker's other programs.
// Members are written in declaration order with the base's "Name" and
// "IsDefault" last; enumerations as their numbers; "CategoryId" is never
// written and is ignored on reading. A member absent on reading takes its
// default (null, 0, Single for a body list, ChartMundane for aspects, not
// default).
class SharedPresetSerializationContext {
public:
    static void Write(Ulzo::Services::JsonWriter& writer, const EphemerisPresetData& preset);
    static void Write(Ulzo::Services::JsonWriter& writer, const SelectableBodiesPresetData& preset);
    static void Write(Ulzo::Services::JsonWriter& writer, const ChartAspectsPresetData& preset);

    static std::shared_ptr<EphemerisPresetData> ReadEphemerisPreset(const nlohmann::json& value);
    static std::shared_ptr<SelectableBodiesPresetData> ReadSelectableBodiesPreset(const nlohmann::json& value);
    static std::shared_ptr<ChartAspectsPresetData> ReadChartAspectsPreset(const nlohmann::json& value);
};

// The settings of the preset files: each kind's list, indented, as plain
// data (a list is read and written on workers).
class SharedPresetSerialization {
public:
    struct Settings {
        Ulzo::Services::JsonTypeInfo<ElementList<EphemerisPresetData>> EphemerisPresets;
        Ulzo::Services::JsonTypeInfo<ElementList<SelectableBodiesPresetData>> SelectableBodiesPresets;
        Ulzo::Services::JsonTypeInfo<ElementList<ChartAspectsPresetData>> ChartAspectsPresets;

        // The list of the preset kind T.
        template <class T>
        const Ulzo::Services::JsonTypeInfo<ElementList<typename T::Data>>& ListOf() const {
            if constexpr (std::is_same_v<T, EphemerisPreset>) return EphemerisPresets;
            else if constexpr (std::is_same_v<T, SelectableBodiesPreset>) return SelectableBodiesPresets;
            else return ChartAspectsPresets;
        }
    };

    // Made once for the life of the process.
    static const Settings& Options();
};

}  // namespace Ulzo::Presets
