#include "dialogs/IconResources.h"

namespace Ulzo::Dialogs {

std::shared_ptr<const DialogServices::ResourceDictionary> IconResources::Dictionary() {
    // A pencil lying from lower left to upper right, with its cap apart.
    static const auto dictionary = DialogServices::ResourceDictionary::OfGeometries(
        {{"EditIconGeometry",
          "M3,21 L3.8,16.6 L14.6,5.8 L18.2,9.4 L7.4,20.2 Z "
          "M15.9,4.5 L17.9,2.5 C18.4,2 19.2,2 19.7,2.5 L21.5,4.3 C22,4.8 22,5.6 21.5,6.1 "
          "L19.5,8.1 Z"}});
    return dictionary;
}

}  // namespace Ulzo::Dialogs
