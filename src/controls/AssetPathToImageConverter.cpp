/*
 * Turns an asset path into a pixmap through a process-wide cache. Convert looks the path up and,
 * on a miss, has Load resolve and decode it, or throw.
 */
#include "controls/AssetPathToImageConverter.h"

#include <QHash>
#include <QImageReader>
#include <mutex>

#include "controls/AssetPath.h"

namespace Ulzo::Controls {
namespace {

std::mutex cacheGate;
QHash<QString, QPixmap>& Cache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

}  // namespace

QVariant AssetPathToImageConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QLocale&) const {
    if (value.typeId() != QMetaType::QString) return {};
    const QString path = value.toString();
    if (path.trimmed().isEmpty()) return {};
    // Held through the load as well, so two callers missing on the same path cannot both decode
    // it.
    std::lock_guard lock(cacheGate);
    auto& cache = Cache();
    // The key is the path as given, so ":/x" and "qrc:/x" are cached separately.
    if (const auto found = cache.constFind(path); found != cache.constEnd()) return *found;
    QPixmap image = Load(path);
    // Reached only when Load has returned, so a failed path is tried again next time.
    cache.insert(path, image);
    return image;
}

QVariant AssetPathToImageConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QLocale&) const {
    throw NotSupportedException("AssetPathToImageConverter does not convert back.");
}

QPixmap AssetPathToImageConverter::Load(const QString& path) {
    QImageReader reader(ResolveAssetPath(path));
    const QImage image = reader.read();
    if (image.isNull()) {
        throw AssetLoadException("The image asset " + path.toStdString() +
                                 " could not be read: " + reader.errorString().toStdString());
    }
    return QPixmap::fromImage(image);
}

}  // namespace Ulzo::Controls
