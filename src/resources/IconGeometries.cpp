/*
 * Turns a shape's key into a path or an icon. Each maker goes through Geometry, so an unknown key
 * throws while the icon is being made, before any engine exists. The icons differ only in the
 * colour source given to their engine.
 */
#include "resources/IconGeometries.h"

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/GlyphIconEngine.h"
#include "resources/ResourceErrors.h"

namespace Ulzo::Resources {

using Ulzo::DialogServices::ApplicationResources;
using Ulzo::DialogServices::GlyphIconEngine;
using Ulzo::DialogServices::StreamGeometry;

namespace {

// What a disabled view shows of a fixed colour: the colour, fainter.
constexpr double DisabledOpacity = 0.4;

}  // namespace

std::shared_ptr<const StreamGeometry> IconGeometries::Geometry(std::string_view key) {
    auto& application = ApplicationResources::Instance();
    const auto* value = application.Resources().Find(key, application.ActualThemeVariant());
    if (!value) throw KeyNotFoundException(key);
    const auto* geometry = std::get_if<std::shared_ptr<const StreamGeometry>>(value);
    // An entry holding a null pointer is refused like one of another type, so callers can
    // dereference the result unchecked.
    if (!geometry || !*geometry) throw InvalidCastException(key, "StreamGeometry");
    return *geometry;
}

// The returned reference doesn't keep the geometry alive; it lasts only while another owner, such
// as the resources, holds it.
const QPainterPath& IconGeometries::Path(std::string_view key) { return Geometry(key)->Path(); }

QIcon IconGeometries::Icon(std::string_view key, const QColor& color) {
    return QIcon(new GlyphIconEngine(Geometry(key), [color](QIcon::Mode mode) {
        if (mode != QIcon::Disabled) return color;
        QColor faint = color;
        // Scales the colour's own alpha: 0.5 becomes 0.2.
        faint.setAlphaF(static_cast<float>(color.alphaF() * DisabledOpacity));
        return faint;
    }));
}

QIcon IconGeometries::ThemedIcon(std::string_view key, const QString& colorKey, const QString& disabledColorKey) {
    return QIcon(new GlyphIconEngine(Geometry(key), GlyphIconEngine::ThemeColors(colorKey, disabledColorKey)));
}

QIcon IconGeometries::GlyphIcon(std::string_view key, int glyphType) {
    // Type 3 gives "GlyphType3Color".
    return ThemedIcon(key, QStringLiteral("GlyphType%1Color").arg(glyphType), QStringLiteral("GlyphDisabledColor"));
}

}  // namespace Ulzo::Resources
