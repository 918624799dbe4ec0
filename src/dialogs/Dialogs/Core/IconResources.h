#pragma once

#include <memory>

#include "dialogs/DialogServices/ResourceDictionary.h"

namespace Vantel::Dialogs::Core {

// The icons of the core dialogs: "EditIconGeometry", a pencil, the name-entry
// dialog's window icon.
class IconResources {
public:
    static std::shared_ptr<const DialogServices::ResourceDictionary> Dictionary();
};

}  // namespace Vantel::Dialogs::Core
