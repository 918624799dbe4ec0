#pragma once

#include <string>

namespace Vantel::AppServices::Core::Interfaces {

// Tells the user that presets could not be saved. Any thread may call it.
class IPresetSaveErrorNotifier {
public:
    virtual ~IPresetSaveErrorNotifier() = default;
    virtual void NotifySaveFailureAsync(const std::string& message) = 0;
};

}  // namespace Vantel::AppServices::Core::Interfaces
