#pragma once

#include <QIcon>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <string_view>

class QWidget;

namespace Ulzo::DialogServices {

// Window icons from an application asset, or drawn from a shape resource in
// the current theme's secondary text colour.
class IconHelper {
public:
    static constexpr int IconSize = 32;

    // A null icon for a blank path or an asset that does not exist; an
    // embedded asset is found by its path inside the application folder.
    static QIcon CreateWindowIconFromAsset(const QString& path);

    // The shape under the key, looked up for the host window's theme variant,
    // centred in a 32-pixel square with the padding factor's share left empty.
    // A null icon without an application, for a key that is no shape, or for
    // an empty shape.
    static QIcon CreateWindowIconFromStreamGeometry(std::string_view key, double paddingFactor, const QWidget* host);

    // The drawing behind it: the shape keeps its aspect ratio, fills a square of
    // (1 - padding factor) x size and is centred. A null image for a shape
    // without width or height.
    static QImage RenderGeometry(const QPainterPath& geometry, const QColor& color, int size, double paddingFactor);
};

}  // namespace Ulzo::DialogServices
