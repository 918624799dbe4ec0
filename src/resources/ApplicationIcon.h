#pragma once

#include <QIcon>

namespace Ulzo::Resources {

// The application's own icon, embedded in the executable under the asset
// path the about box and the windows name it by.
class ApplicationIcon {
public:
    static constexpr const char* ImageAsset = "Assets/Images/ulzo-icon.png";

    // The icon read from its embedded image; null only when the image is not
    // embedded in this executable.
    static QIcon Icon();

    // Makes it the icon of every window that sets none of its own. Needs the
    // application object; without one it does nothing.
    static void InstallAsWindowIcon();
};

}  // namespace Ulzo::Resources
