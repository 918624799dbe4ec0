/*
 * Looks up colours and icons by key and turns a missing key into a usable result: the caller's
 * fallback colour, or an empty icon once the failure is logged. Other exceptions from the icon
 * lookup reach the caller.
 */
#include "application_window/GlyphIcon.h"

#include "controls/ThemeResources.h"
#include "core/Logging.h"
#include "resources/IconGeometries.h"
#include "resources/ResourceErrors.h"

namespace Ulzo::ApplicationWindow {

QColor GlyphIcon::ThemeColor(const QString& key, const QColor& fallback) {
    return Ulzo::Controls::ThemeResources::Instance().ColorOr(key, fallback);
}

QIcon GlyphIcon::Create(const QString& geometryKey, const QString& colorKey) {
    try {
        // The disabled colour is the same for all icons, whatever colorKey the caller picks.
        return Ulzo::Resources::IconGeometries::ThemedIcon(geometryKey.toStdString(), colorKey,
                                                           QStringLiteral("GlyphDisabledColor"));
    } catch (const Ulzo::Resources::KeyNotFoundException&) {
        // A window without one icon is still usable; the log names the key.
        Ulzo::Core::GetLogger("Ulzo.Views.GlyphIcon")
            .LogError(std::current_exception(), "An icon shape is missing from the application's resources");
        return {};
    }
}

}  // namespace Ulzo::ApplicationWindow
