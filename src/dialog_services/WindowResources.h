#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string_view>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::DialogServices {

// Resources that a window adds to the application's (its icon dictionary), and
// a theme variant of its own when it asks for one.
class WindowResources {
public:
    static void Merge(QWidget* window, std::shared_ptr<const ResourceDictionary> dictionary);
    static void SetRequestedThemeVariant(QWidget* window, std::optional<ThemeVariant> variant);

    // The window's own variant when it asked for one, else the application's.
    static ThemeVariant ActualThemeVariant(const QWidget* window);

    // A resource for the host's window and its theme variant: the application's
    // resources first, then the window's own.
    static const ResourceValue* Find(const QWidget* host, std::string_view key);
    static const ResourceValue* Find(const QWidget* host, std::string_view key, ThemeVariant variant);
};

}  // namespace Ulzo::DialogServices
