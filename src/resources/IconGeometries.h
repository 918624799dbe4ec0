#pragma once

#include <QColor>
#include <QIcon>
#include <QPainterPath>
#include <QString>
#include <memory>
#include <span>
#include <string_view>

#include "dialog_services/StreamGeometry.h"

namespace Ulzo::Resources {

// One icon shape of the application: its key and its path data (even-odd fill).
struct IconGeometryEntry {
    std::string_view Key;
    std::string_view PathData;
};

// The application's icon shapes. They live in the application's resources
// (registered by AppTheme::Install), so every lookup of a key returns the same
// geometry, parsed once on first use.
class IconGeometries {
public:
    // Every shape, in the order the entries are registered.
    static std::span<const IconGeometryEntry> Entries();

    // The registered geometry of a key. KeyNotFoundException when the key is
    // not in the application's resources, InvalidCastException when it holds
    // something other than a shape.
    static std::shared_ptr<const Ulzo::DialogServices::StreamGeometry> Geometry(std::string_view key);
    static const QPainterPath& Path(std::string_view key);

    // An icon of the shape, fitted into any requested size (aspect kept,
    // centred) and filled with one colour. Throws as Geometry does.
    static QIcon Icon(std::string_view key, const QColor& color);

    // An icon of the shape filled with a colour resource, looked up each time
    // the icon is drawn, so it follows the theme; its disabled form takes the
    // second colour resource.
    static QIcon ThemedIcon(std::string_view key, const QString& colorKey = QStringLiteral("TextFillColorSecondary"),
                            const QString& disabledColorKey = QStringLiteral("TextFillColorDisabled"));

    // The themed icon in one of the twelve glyph colours ("GlyphType<n>Color"),
    // "GlyphDisabledColor" when disabled.
    static QIcon GlyphIcon(std::string_view key, int glyphType);
};

}  // namespace Ulzo::Resources
