/*
 * Supplies theme colours and themed icons by key, turning a missing icon shape into a log entry
 * and an empty icon instead of an exception.
 */
#include "views/mainwindow/GlyphIcon.h"

#include "controls/Views/ThemeResources.h"
#include "core/Logging.h"
#include "views/resources/IconGeometries.h"
#include "views/resources/ResourceErrors.h"

namespace Ulzo::Views {

QColor GlyphIcon::ThemeColor(const QString& key, const QColor& fallback) {
    return Vantel::Controls::Views::ThemeResources::Instance().ColorOr(key, fallback);
}

QIcon GlyphIcon::Create(const QString& geometryKey, const QString& colorKey) {
    try {
        // Only a missing key is handled below; any other exception passes on to the caller.
        return Resources::IconGeometries::ThemedIcon(geometryKey.toStdString(), colorKey,
                                                     QStringLiteral("GlyphDisabledColor"));
    } catch (const Resources::KeyNotFoundException&) {
        // A window without one icon is still usable; the log names the key.
        Vantel::Logging::GetLogger("Ulzo.Views.GlyphIcon")
            .LogError(std::current_exception(), "An icon shape is missing from the application's resources");
        // A default QIcon is null, so the caller can still set it and simply shows no picture.
        return {};
    }
}

}  // namespace Ulzo::Views
