/*
 * Loads the application's icon from its compiled-in Qt resource and sets it as the default window
 * icon.
 */
#include "resources/ApplicationIcon.h"

#include <QApplication>

#include "controls/AssetPath.h"

// Outside any namespace, as the resource's initialiser must be named.
static void InitialiseApplicationAssets() { Q_INIT_RESOURCE(ApplicationAssets); }

namespace Ulzo::Resources {

QIcon ApplicationIcon::Icon() {
    // Registers the resource once, before the path is first resolved; one linked from a static
    // library would not be found otherwise.
    static const bool initialised = (InitialiseApplicationAssets(), true);
    (void)initialised;
    return QIcon(Ulzo::Controls::ResolveAssetPath(QString::fromLatin1(ImageAsset)));
}

void ApplicationIcon::InstallAsWindowIcon() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QIcon icon = Icon();
    if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

}  // namespace Ulzo::Resources
