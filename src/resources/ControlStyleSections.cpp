#include "ControlStyleSections.h"

#include "resources/ColorTokens.h"

namespace Ulzo::Resources {

QString ControlStyleSections(DialogServices::ThemeVariant variant) {
    // Later sections win over earlier ones for the same selector weight, so
    // the toolbar buttons come last.
    QString rules;
    for (const char* section :
         {GridStyleRules(), ListBoxStyleRules(), MenuItemStyleRules(), ButtonStyleRules(), ToolbarButtonStyleRules()})
        rules += QString::fromLatin1(section);
    return ResolveColorTokens(rules, variant);
}

}  // namespace Ulzo::Resources
