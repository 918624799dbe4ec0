#pragma once

#include <string>
#include <string_view>

namespace Ulzo::Presets {

class PresetContentText {
public:
    // From the JSON text of a one-preset list: the preset object written
    // compactly, members in their order and values as serialised, without
    // "IsDefault". Two presets that differ only in their default flag give
    // the same text.
    static std::string WithoutDefaultFlag(std::string_view oneElementListJson);
};

}  // namespace Ulzo::Presets
