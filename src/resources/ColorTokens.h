#pragma once

#include <QString>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::Resources {

// Turns a style-sheet template into the colours of a theme variant. "@Key"
// stands for the colour of that key, "@Key%NN" for the same colour at NN
// percent opacity, and "@Key%NN^Ground" for that translucent colour already
// laid over the colour of Ground (for what a view paints more than once).
QString ResolveColorTokens(const QString& rules, Ulzo::DialogServices::ThemeVariant variant);

}  // namespace Ulzo::Resources
