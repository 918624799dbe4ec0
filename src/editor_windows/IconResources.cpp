/*
 * Supplies the outlines of two icons as path strings, keyed by name, in one dictionary shared by
 * its callers.
 */
#include "editor_windows/IconResources.h"

namespace Ulzo::EditorWindows {

std::shared_ptr<const DialogServices::ResourceDictionary> IconResources::Dictionary() {
    // Built on the first call and kept until the program ends; C++ runs this initialisation once
    // even when threads arrive together.
    static const auto dictionary = DialogServices::ResourceDictionary::OfGeometries({
        // A pin with a round hole (even-odd fill).
        {"LocationGeometry",
         "M12,2 C8.1,2 5,5.1 5,9 C5,14.2 12,22 12,22 C12,22 19,14.2 19,9 C19,5.1 15.9,2 12,2 Z "
         "M12,6.5 A2.5,2.5 0 1 1 12,11.5 A2.5,2.5 0 1 1 12,6.5 Z"},
        {"BirthGeometry",
         "M12,1 L13.2,4.6 L17,4.6 L13.9,6.8 L15.1,10.4 L12,8.2 L8.9,10.4 L10.1,6.8 L7,4.6 "
         "L10.8,4.6 Z M3,13 A9,9 0 0 0 21,13 L18.5,13 A6.5,6.5 0 0 1 5.5,13 Z"},
    });
    return dictionary;
}

}  // namespace Ulzo::EditorWindows
