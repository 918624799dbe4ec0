#pragma once

#include <QString>

#include "Vantel/DialogServices/ResourceDictionary.h"

namespace Ulzo::Resources {

using Vantel::DialogServices::ThemeVariant;

// The looks that views opt into with a style class (buttons, toolbar
// buttons, grids, lists, menus and tabs), as style-sheet rules in the
// colours of the variant. The theme's base style sheet ends with them.
QString ControlStyleSections(ThemeVariant variant);

// The rule templates of each section. "@Key" stands for the colour of that
// key, "@Key%NN" for the same colour at NN percent opacity, and
// "@Key%NN^Ground" for that translucent colour already laid over the colour
// of Ground (for what a view paints more than once).
const char* ButtonStyleRules();
const char* ToolbarButtonStyleRules();
const char* GridStyleRules();
const char* ListBoxStyleRules();
const char* MenuItemStyleRules();

// Replaces every colour token of a rule template by the variant's colour.
QString ResolveColorTokens(const QString& rules, ThemeVariant variant);

}  // namespace Ulzo::Resources
