#pragma once

#include <QString>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::Resources {

using Ulzo::DialogServices::ThemeVariant;

// The looks that views opt into with a style class (buttons, toolbar
// buttons, grids, lists, menus and tabs), as style-sheet rules in the
// colours of the variant. The theme's base style sheet ends with them.
QString ControlStyleSections(ThemeVariant variant);

// The rule templates of each section, in the colour tokens of ResolveColorTokens.
const char* ButtonStyleRules();
const char* ToolbarButtonStyleRules();
const char* GridStyleRules();
const char* ListBoxStyleRules();
const char* MenuItemStyleRules();

}  // namespace Ulzo::Resources
