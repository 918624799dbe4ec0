/*
 * Picks the colour key and the outline width for a check box part from its interaction state.
 */
#include "CheckBoxBrushes.h"

#include <array>

namespace Ulzo::Resources {

namespace {

// Rows by part, columns by interaction in the order of the enum.
constexpr std::array<std::array<std::string_view, 5>, 4> Keys = {{
    {"TextFillColorPrimary", "TextFillColorPrimary", "TextFillColorPrimary", "TextFillColorPrimary",
     "TextFillColorPrimary"},
    {"ControlStrokeColorDefault", "ControlStrokeColorSecondary", "ControlStrokeColorSecondary", "SystemAccentColor",
     "ControlStrokeColorDisabled"},
    {"ControlFillColorDefault", "ControlFillColorSecondary", "ControlFillColorSecondary", "ControlFillColorDefault",
     "ControlFillColorDisabled"},
    {"TextFillColorTertiary", "TextFillColorSecondary", "TextFillColorSecondary", "TextFillColorTertiary",
     "ControlStrokeColorSecondary"},
}};

}  // namespace

// The enum values are the indices, so reordering either enum means reordering the table:
// CheckBackgroundStroke (1) with Focused (3) gives SystemAccentColor. Values outside the enums
// would read past the table, as nothing checks them.
std::string_view CheckBoxColorKey(CheckBoxPart part, CheckBoxInteraction interaction) {
    return Keys[static_cast<std::size_t>(part)][static_cast<std::size_t>(interaction)];
}

double CheckBoxStrokeWidth(CheckBoxInteraction interaction) {
    return interaction == CheckBoxInteraction::Focused ? 1.5 : 1.0;
}

}  // namespace Ulzo::Resources
