#pragma once

#include <QString>

namespace Ulzo::Controls {

// Where an application asset is read from. The application names its assets
// as paths inside its own folder ("Assets/Images/logo.png"); they travel
// embedded in the executable, so such a relative path is read from the
// resource ":/Assets/Images/logo.png" when one is embedded under it. "qrc:/x"
// is the address form of the resource ":/x". Any other path is a file and
// stays as it is.
QString ResolveAssetPath(const QString& path);

}  // namespace Ulzo::Controls
