#pragma once

#include <string>

namespace Ulzo::Library {

// An item shown in lists and in the dropdown under its name.
class INamedItem {
public:
    virtual ~INamedItem() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace Ulzo::Library
