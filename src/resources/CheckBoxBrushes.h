#pragma once

#include <string_view>

namespace Ulzo::Resources {

// The parts of a check box the style paints and the states it tells apart.
// The check state (unchecked, checked, indeterminate) changes no colour: a
// checked box keeps the neutral field and shows its mark in a text colour.
enum class CheckBoxPart { Foreground, CheckBackgroundStroke, CheckBackgroundFill, CheckGlyphForeground };
enum class CheckBoxInteraction { Rest, PointerOver, Pressed, Focused, Disabled };

// The colour key of a part in a state.
std::string_view CheckBoxColorKey(CheckBoxPart part, CheckBoxInteraction interaction);

// The outline width of the check square in a state.
double CheckBoxStrokeWidth(CheckBoxInteraction interaction);

}  // namespace Ulzo::Resources
