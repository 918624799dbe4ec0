#pragma once

#include <string>

namespace Vantel::Library::Interfaces {

// An item shown in lists and in the dropdown under its name.
class INamedItem {
public:
    virtual ~INamedItem() = default;
    virtual const std::string& Name() const = 0;
};

}  // namespace Vantel::Library::Interfaces
