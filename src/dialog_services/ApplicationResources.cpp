/*
 * Creates the application's resources on first use, connects them to the controls' colour lookup,
 * and announces theme switches.
 */
#include "dialog_services/ApplicationResources.h"

#include "controls/ThemeResources.h"

namespace Ulzo::DialogServices {

ApplicationResources& ApplicationResources::Instance() {
    static ApplicationResources* const instance = [] {
        // Never deleted, so the pointer captured by the lookup stays valid until the process ends.
        auto* resources = new ApplicationResources();
        // The controls read theme colours through their own lookup; it reads here.
        Controls::ThemeResources::Instance().SetLookup([resources](const QString& key) {
            return AsColor(resources->Resources().Find(key.toStdString(), resources->ActualThemeVariant()));
        });
        return resources;
    }();
    return *instance;
}

void ApplicationResources::SetActualThemeVariant(ThemeVariant variant) {
    if (variant_ == variant) return;
    // Stored before anyone is told, because listeners look colours up under the new variant.
    variant_ = variant;
    emit ActualThemeVariantChanged(variant);
    Controls::ThemeResources::Instance().NotifyChanged();
}

}  // namespace Ulzo::DialogServices
