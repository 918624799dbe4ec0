#pragma once

#include "dialog_services/ResourceDictionary.h"

class QWidget;

namespace Ulzo::Resources {

using Ulzo::DialogServices::ThemeVariant;

// Keeps the variant mark of every widget on screen that of the theme in
// force. The style sheet's style sets, while polishing a widget, the colours
// its rules give into the widget's palette, so a widget takes a new variant's
// colours only by being polished again in that variant. A switch re-polishes
// the widgets on screen; a hidden one keeps its old mark and is re-polished
// when it is shown, so the study views out of sight cost nothing at a switch.
class VariantMarks final {
public:
    // Watches the application's widgets being shown; does nothing the second time.
    static void Install();

    // Re-polishes every widget on screen in the variant.
    static void RefreshShown(ThemeVariant variant);
};

}  // namespace Ulzo::Resources
