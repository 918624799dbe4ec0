#pragma once

#include <string>

#include "presets/IPreset.h"

namespace Ulzo::Presets {

// What a preset holds, as plain data: the form a preset takes off the UI
// thread (read from its file, merged, written), since the observable preset
// the window binds to is made and changed on the UI thread only.
class PresetData : public virtual Ulzo::Presets::IPreset {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    bool IsDefault() const override { return isDefault_; }
    void SetIsDefault(bool isDefault) override { isDefault_ = isDefault; }

protected:
    explicit PresetData(std::string name, bool isDefault = false) : name_(std::move(name)), isDefault_(isDefault) {}

private:
    std::string name_;
    bool isDefault_;
};

}  // namespace Ulzo::Presets
