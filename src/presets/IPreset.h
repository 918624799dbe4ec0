#pragma once

#include <cstdint>
#include <string>

namespace Ulzo::Presets {

// A named set of study settings, as the presets menu shows it.
class IPreset {
public:
    virtual ~IPreset() = default;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool isDefault) = 0;
};

// A preset that belongs to a category; each category has its own default.
class ICategorizedPreset : public virtual IPreset {
public:
    virtual std::int32_t CategoryId() const = 0;
};

}  // namespace Ulzo::Presets
