#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <string_view>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::Resources {

using Ulzo::DialogServices::ThemeVariant;

// The application's theme: both colour sets and the icon shapes in the
// application's resources, and the palette and base style sheet built from
// them. The variant itself is kept by the application's resources, so a
// switch from anywhere (the view model's theme command included) recolours
// every open window, and the controls' colour lookup follows it. The style
// sheet holds both variants' rules and is set once; a switch is a palette
// change and a new variant mark on the widgets (VariantScopedSheet.h).
class AppTheme final : public QObject {
    Q_OBJECT

public:
    static AppTheme& Instance();

    // Registers the colours and shapes in the application's resources, has
    // the controls read their colours there, and applies the palette and
    // style sheet of the current variant to the application (when one
    // exists). Calling it again does nothing more.
    void Install();
    bool IsInstalled() const { return installed_; }

    ThemeVariant Variant() const;
    bool IsDark() const { return Variant() == ThemeVariant::Dark; }
    void SetVariant(ThemeVariant variant);
    void Toggle();

    // A colour of the current variant; KeyNotFoundException for an unknown key.
    QColor Color(std::string_view key) const;

    static QPalette BuildPalette(ThemeVariant variant);
    // The base style sheet's rules in the colours of one variant.
    static QString BuildStyleSheet(ThemeVariant variant);
    // The application's style sheet: the base rules of both variants, each
    // limited to the widgets marked with its variant. Built once.
    static const QString& ApplicationStyleSheet();
    QPalette Palette() const { return BuildPalette(Variant()); }

    // Sets the current variant's palette on the application, which repaints
    // every open window. Sets the style sheet the first time only; afterwards
    // has the style forget what it derived from the sheet for the old variant
    // and re-polishes the widgets on screen in the new one (hidden ones as
    // they are shown).
    void ApplyToApplication();

signals:
    // After the application has taken the new variant's colours.
    void VariantChanged(Ulzo::DialogServices::ThemeVariant variant);

private:
    AppTheme() = default;

    bool installed_ = false;
};

}  // namespace Ulzo::Resources
