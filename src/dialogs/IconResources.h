#pragma once

#include <memory>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::Dialogs {

// The icons of the core dialogs: "EditIconGeometry", a pencil, the name-entry
// dialog's window icon.
class IconResources {
public:
    static std::shared_ptr<const DialogServices::ResourceDictionary> Dictionary();
};

}  // namespace Ulzo::Dialogs
