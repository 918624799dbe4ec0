#include "resources/AppTheme.h"

#include <QApplication>
#include <QStyle>

#include "ButtonPressEffect.h"
#include "VariantMarks.h"
#include "controls/ThemeResources.h"
#include "dialog_services/ApplicationResources.h"
#include "resources/ColorSets.h"
#include "resources/FocusVisibility.h"
#include "resources/IconGeometries.h"
#include "resources/StyleRoot.h"
#include "resources/VariantScopedSheet.h"

namespace Ulzo::Resources {

using Ulzo::DialogServices::ApplicationResources;

AppTheme& AppTheme::Instance() {
    static AppTheme* const instance = new AppTheme();
    return *instance;
}

void AppTheme::Install() {
    if (installed_) return;
    installed_ = true;
    // Reaching the application's resources also points the controls' colour
    // lookup at them.
    auto& application = ApplicationResources::Instance();
    auto& resources = application.Resources();
    for (const ColorSetEntry& entry : ColorSets::Entries()) {
        resources.AddThemed(DialogServices::ThemeVariant::Light, std::string(entry.Key), QColor::fromRgba(entry.Light));
        resources.AddThemed(DialogServices::ThemeVariant::Dark, std::string(entry.Key), QColor::fromRgba(entry.Dark));
    }
    for (const IconGeometryEntry& entry : IconGeometries::Entries())
        resources.AddGeometry(std::string(entry.Key), std::string(entry.PathData));

    // The application's resources announce a switch before the controls are
    // told, so the palette is already the new one when they repaint.
    connect(&application, &ApplicationResources::ActualThemeVariantChanged, this,
            [this](DialogServices::ThemeVariant variant) {
                ApplyToApplication();
                emit VariantChanged(variant);
            });
    ButtonPressEffects::Install();
    FocusVisibility::Install();
    ApplyToApplication();
    Ulzo::Controls::ThemeResources::Instance().NotifyChanged();
}

DialogServices::ThemeVariant AppTheme::Variant() const { return ApplicationResources::Instance().ActualThemeVariant(); }

void AppTheme::SetVariant(DialogServices::ThemeVariant variant) {
    ApplicationResources::Instance().SetActualThemeVariant(variant);
}

void AppTheme::Toggle() {
    SetVariant(IsDark() ? DialogServices::ThemeVariant::Light : DialogServices::ThemeVariant::Dark);
}

QColor AppTheme::Color(std::string_view key) const { return ColorSets::Color(key, Variant()); }

void AppTheme::ApplyToApplication() {
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application) return;
    StyleRoot::InstallOnApplication();
    const DialogServices::ThemeVariant variant = Variant();
    QApplication::setPalette(BuildPalette(variant));
    if (application->styleSheet() != ApplicationStyleSheet()) {
        // Every widget is polished, and so marked, in the variant in force.
        application->setStyleSheet(ApplicationStyleSheet());
        VariantMarks::Install();
        return;
    }
    // The sheet's style keeps, per widget, the rules it matched and the looks
    // it drew from them; unpolishing the application drops all of that, so
    // each widget matches the rules of its variant anew when it next paints.
    QStyle* style = QApplication::style();
    style->unpolish(application);
    style->polish(application);
    VariantMarks::RefreshShown(variant);
}

}  // namespace Ulzo::Resources
