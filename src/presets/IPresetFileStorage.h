#pragma once

#include <filesystem>

namespace Vantel::AppServices::Core::Interfaces {

// A preset store kept in a file.
class IPresetFileStorage {
public:
    virtual ~IPresetFileStorage() = default;
    virtual const std::filesystem::path& FilePath() const = 0;
};

}  // namespace Vantel::AppServices::Core::Interfaces
