/*
 * Gives the rest of the views one shared access point to the theme. The variant is held by
 * ApplicationResources, not here, and each colour is looked up for the variant of that moment, so
 * a call after Toggle already gets the new colours.
 */
#include "Vantel/Ulzo/Resources/AppTheme.h"

#include <QApplication>

#include "Vantel/DialogServices/ApplicationResources.h"
#include "Vantel/Ulzo/Resources/ColorSets.h"

namespace Ulzo::Resources {

using Vantel::DialogServices::ApplicationResources;

AppTheme& AppTheme::Instance() {
    // Never deleted, so it stays usable during static destruction.
    static AppTheme* const instance = new AppTheme();
    return *instance;
}

void AppTheme::Install() { installed_ = true; }

ThemeVariant AppTheme::Variant() const { return ApplicationResources::Instance().ActualThemeVariant(); }

void AppTheme::SetVariant(ThemeVariant variant) { ApplicationResources::Instance().SetActualThemeVariant(variant); }

void AppTheme::Toggle() { SetVariant(IsDark() ? ThemeVariant::Light : ThemeVariant::Dark); }

QColor AppTheme::Color(std::string_view key) const { return ColorSets::Color(key, Variant()); }

QPalette AppTheme::BuildPalette(ThemeVariant) { return {}; }

QString AppTheme::BuildStyleSheet(ThemeVariant) { return {}; }

void AppTheme::ApplyToApplication() {}

}  // namespace Ulzo::Resources
