#pragma once

#include <string>

#include "library/EnumExtensions.h"
#include "library/INamedItem.h"

namespace Ulzo::Library {

// An enumeration value as a list item, named by its description text.
template <class T>
class EnumItem final : public Library::INamedItem {
public:
    explicit EnumItem(T value) : value_(value), name_(GetDescription(value)) {}

    T Value() const { return value_; }
    const std::string& Name() const override { return name_; }

private:
    T value_;
    std::string name_;
};

}  // namespace Ulzo::Library
