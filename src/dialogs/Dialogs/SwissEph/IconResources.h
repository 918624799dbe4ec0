#pragma once

#include <memory>

#include "dialogs/DialogServices/ResourceDictionary.h"

namespace Vantel::Dialogs::SwissEph {

// The editors' icons: "LocationGeometry", a map pin (the locations editor's
// window icon), and "BirthGeometry", a star over a crescent cradle.
class IconResources {
public:
    static std::shared_ptr<const DialogServices::ResourceDictionary> Dictionary();
};

}  // namespace Vantel::Dialogs::SwissEph
