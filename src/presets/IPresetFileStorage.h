#pragma once

#include <filesystem>

namespace Ulzo::Presets {

// A preset store kept in a file.
class IPresetFileStorage {
public:
    virtual ~IPresetFileStorage() = default;
    virtual const std::filesystem::path& FilePath() const = 0;
};

}  // namespace Ulzo::Presets
