/*
 * Turns an asset path into one Qt can open, preferring an embedded resource for relative paths.
 */
#include "controls/AssetPath.h"

#include <QDir>
#include <QFileInfo>

namespace Ulzo::Controls {

QString ResolveAssetPath(const QString& path) {
    // Dropping three characters keeps the colon: "qrc:/x" becomes ":/x".
    if (path.startsWith(QLatin1String("qrc:/"))) return path.mid(3);
    if (path.startsWith(QLatin1Char(':')) || !QDir::isRelativePath(path)) return path;
    const QString embedded = QStringLiteral(":/") + QDir::cleanPath(path);
    return QFileInfo::exists(embedded) ? embedded : path;
}

}  // namespace Ulzo::Controls
