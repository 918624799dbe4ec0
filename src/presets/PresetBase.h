#pragma once

#include <string>

#include "presets/IPreset.h"
#include "library/ObservableObject.h"

namespace Vantel::AppServices::Core {

// The name and default flag every preset kind has, observable.
class PresetBase : public virtual Controls::Contracts::Interfaces::IPreset, public Library::ObservableObject {
public:
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { SetProperty(name_, std::move(name), "Name"); }
    bool IsDefault() const override { return isDefault_; }
    void SetIsDefault(bool isDefault) override { SetProperty(isDefault_, isDefault, "IsDefault"); }

protected:
    explicit PresetBase(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
    bool isDefault_ = false;
};

}  // namespace Vantel::AppServices::Core
