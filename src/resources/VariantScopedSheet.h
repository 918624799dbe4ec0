#pragma once

#include <QString>

#include "dialog_services/ResourceDictionary.h"

class QWidget;

namespace Ulzo::Resources {

using Ulzo::DialogServices::ThemeVariant;

// A style sheet that holds the rules of both theme variants, each rule limited
// to the widgets that carry its variant's name in the ThemeVariantProperty.
// Such a sheet is set once: a switch then has the style forget what it worked
// out from the old variant and re-marks the widgets on screen (hidden ones as
// they are shown), instead of setting another sheet, which would re-polish
// every widget, hidden ones included.
inline constexpr const char* ThemeVariantProperty = "themeVariant";

// "light" or "dark", as the rules select it.
QString VariantName(ThemeVariant variant);

// The rules of a style-sheet template (in the colour tokens of
// ResolveColorTokens) in the colours of each variant, each limited to the
// widgets of that variant. Comments are left out.
QString VariantScopedSheet(const QString& rules);

// Limits every rule of a style sheet to the widgets of the variant.
QString ScopeToVariant(const QString& sheet, ThemeVariant variant);

// The mark picks which variant's rules the widget matches.
bool HasVariantMark(const QWidget& widget, ThemeVariant variant);
void MarkVariant(QWidget& widget, ThemeVariant variant);

}  // namespace Ulzo::Resources
