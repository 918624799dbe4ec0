#pragma once

#include <nlohmann/json.hpp>

#include "presets/ChartAspectsPreset.h"
#include "presets/EphemerisPreset.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/ContractJson.h"

namespace Vantel::AppServices::SwissEph::Serialization {

// The JSON form of the preset kinds, shared with the maker's other programs.
// Members are written in declaration order with the base's "Name" and
// "IsDefault" last; enumerations as their numbers; "CategoryId" is never
// written and is ignored on reading. A member absent on reading takes its
// default (null, 0, Single for a body list, ChartMundane for aspects, not
// default).
class SharedPresetSerializationContext {
public:
    static void Write(Infrastructure::JsonWriter& writer, const EphemerisPreset& preset);
    static void Write(Infrastructure::JsonWriter& writer, const SelectableBodiesPreset& preset);
    static void Write(Infrastructure::JsonWriter& writer, const ChartAspectsPreset& preset);

    static std::shared_ptr<EphemerisPreset> ReadEphemerisPreset(const nlohmann::json& value);
    static std::shared_ptr<SelectableBodiesPreset> ReadSelectableBodiesPreset(const nlohmann::json& value);
    static std::shared_ptr<ChartAspectsPreset> ReadChartAspectsPreset(const nlohmann::json& value);
};

// The settings of the preset files: each kind's list, indented.
class SharedPresetSerialization {
public:
    struct Settings {
        Infrastructure::JsonTypeInfo<ElementList<EphemerisPreset>> EphemerisPresets;
        Infrastructure::JsonTypeInfo<ElementList<SelectableBodiesPreset>> SelectableBodiesPresets;
        Infrastructure::JsonTypeInfo<ElementList<ChartAspectsPreset>> ChartAspectsPresets;

        template <class T>
        const Infrastructure::JsonTypeInfo<ElementList<T>>& ListOf() const {
            if constexpr (std::is_same_v<T, EphemerisPreset>) return EphemerisPresets;
            else if constexpr (std::is_same_v<T, SelectableBodiesPreset>) return SelectableBodiesPresets;
            else return ChartAspectsPresets;
        }
    };

    // Made once for the life of the process.
    static const Settings& Options();
};

}  // namespace Vantel::AppServices::SwissEph::Serialization
