#pragma once

#include <string>

namespace Ulzo::Presets {

// Tells the user that presets could not be saved. Any thread may call it.
class IPresetSaveErrorNotifier {
public:
    virtual ~IPresetSaveErrorNotifier() = default;
    virtual void NotifySaveFailure(const std::string& message) = 0;
};

}  // namespace Ulzo::Presets
