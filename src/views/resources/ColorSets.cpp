/*
 * Finds a colour by its key in a fixed table that holds one ARGB value for light and one for dark.
 * A key not in the table throws KeyNotFoundException.
 */
#include "Vantel/Ulzo/Resources/ColorSets.h"

#include <algorithm>

#include "Vantel/Ulzo/Resources/ResourceErrors.h"

namespace Ulzo::Resources {

namespace {

constexpr ColorSetEntry Table[] = {
    {"SystemAccentColor", 0xFF2563EB, 0xFFBF4800},
};

}  // namespace

std::span<const ColorSetEntry> ColorSets::Entries() { return Table; }

QColor ColorSets::Color(std::string_view key, ThemeVariant variant) {
    const auto entry = std::ranges::find(Table, key, &ColorSetEntry::Key);
    if (entry == std::end(Table)) throw KeyNotFoundException(key);
    // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor would ignore.
    return QColor::fromRgba(variant == ThemeVariant::Light ? entry->Light : entry->Dark);
}

}  // namespace Ulzo::Resources
