#pragma once

#include <memory>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::EditorWindows {

// The editors' icons: "LocationGeometry", a map pin (the locations editor's
// window icon), and "BirthGeometry", a star over a crescent cradle.
class IconResources {
public:
    static std::shared_ptr<const DialogServices::ResourceDictionary> Dictionary();
};

}  // namespace Ulzo::EditorWindows
