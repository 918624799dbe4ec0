/*
 * Builds window icons in two ways: by loading an image asset, or by filling a vector shape found
 * among the theme resources. The shape route settles the host's theme variant once and uses it for
 * both the shape and the colour, then has RenderGeometry draw the path. A missing asset or shape
 * ends in a null icon, while an asset that exists but cannot be read or decoded throws.
 */
#include "dialog_services/IconHelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>

#include "controls/AssetPath.h"
#include "dialog_services/WindowResources.h"

namespace Ulzo::DialogServices {

QIcon IconHelper::CreateWindowIconFromAsset(const QString& assetPath) {
    if (assetPath.trimmed().isEmpty()) return {};
    const QString path = Controls::ResolveAssetPath(assetPath);
    if (!QFile::exists(path)) return {};
    QFile asset(path);
    if (!asset.open(QIODevice::ReadOnly))
        throw std::runtime_error("The icon asset " + assetPath.toStdString() + " could not be read.");
    QPixmap pixmap;
    if (!pixmap.loadFromData(asset.readAll()))
        throw std::runtime_error("The icon asset " + assetPath.toStdString() + " is not an image.");
    return QIcon(pixmap);
}

QIcon IconHelper::CreateWindowIconFromStreamGeometry(std::string_view key, double paddingFactor, const QWidget* host) {
    if (!QCoreApplication::instance()) return {};
    const ThemeVariant variant = WindowResources::ActualThemeVariant(host);
    const StreamGeometry* geometry = AsGeometry(WindowResources::Find(host, key, variant));
    if (!geometry) return {};
    const QColor color =
        AsColor(WindowResources::Find(host, "TextFillColorSecondary", variant)).value_or(QColor(0xFF000000u));
    const QImage image = RenderGeometry(geometry->Path(), color, IconSize, paddingFactor);
    if (image.isNull()) return {};
    return QIcon(QPixmap::fromImage(image));
}

QImage IconHelper::RenderGeometry(const QPainterPath& geometry, const QColor& color, int size, double paddingFactor) {
    const QRectF bounds = geometry.boundingRect();
    if (bounds.width() <= 0 || bounds.height() <= 0) return {};
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so without this the area around the shape would show
    // garbage.
    image.fill(Qt::transparent);

    const double target = (1 - paddingFactor) * size;
    // The smaller ratio makes both sides fit. At size 32 and padding 0.1 the target is 28.8, so a
    // 10 by 20 shape gets min(2.88, 1.44) = 1.44.
    const double scale = std::min(target / bounds.width(), target / bounds.height());
    // Half the space left over, less the shape's own scaled origin: if that shape starts at x = 5,
    // this is (32 - 14.4) / 2 - 7.2 = 1.6.
    const double offsetX = (size - bounds.width() * scale) / 2 - bounds.x() * scale;
    const double offsetY = (size - bounds.height() * scale) / 2 - bounds.y() * scale;

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(QTransform(scale, 0, 0, scale, offsetX, offsetY));
    painter.fillPath(geometry, color);
    return image;
}

}  // namespace Ulzo::DialogServices
