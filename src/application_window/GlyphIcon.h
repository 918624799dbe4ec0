#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace Ulzo::ApplicationWindow {

// Icons of the application's shapes in a glyph colour of the theme in force,
// in the disabled glyph colour while their item is disabled; they follow a
// theme switch by themselves.
class GlyphIcon {
public:
    // A null icon, logged, when the shape is missing.
    static QIcon Create(const QString& geometryKey, const QString& colorKey);

    // A colour of the theme in force, or the fallback while the application
    // has none under that key.
    static QColor ThemeColor(const QString& key, const QColor& fallback);
};

}  // namespace Ulzo::ApplicationWindow
