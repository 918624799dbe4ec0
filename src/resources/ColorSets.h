#pragma once

#include <QColor>
#include <QRgb>
#include <span>
#include <string_view>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::Resources {

using Ulzo::DialogServices::ThemeVariant;

// One named colour of the application with its value in each theme (#AARRGGBB).
struct ColorSetEntry {
    std::string_view Key;
    QRgb Light;
    QRgb Dark;
};

// Both colour sets as one table, in the order the entries are registered.
// Every key has a light and a dark value; nothing else defines these keys.
class ColorSets {
public:
    static std::span<const ColorSetEntry> Entries();

    // The colour of a key in a theme; KeyNotFoundException for an unknown key.
    static QColor Color(std::string_view key, ThemeVariant variant);
};

}  // namespace Ulzo::Resources
