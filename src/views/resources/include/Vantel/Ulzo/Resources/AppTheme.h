#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <string_view>

#include "Vantel/DialogServices/ResourceDictionary.h"

namespace Ulzo::Resources {

using Vantel::DialogServices::ThemeVariant;

// The application's theme: both colour sets and the icon shapes in the
// application's resources, and the palette and base style sheet built from
// them. The variant itself is kept by the application's resources, so a
// switch from anywhere (the view model's theme command included) recolours
// every open window, and the controls' colour lookup follows it.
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
    static QString BuildStyleSheet(ThemeVariant variant);
    QPalette Palette() const { return BuildPalette(Variant()); }
    QString StyleSheet() const { return BuildStyleSheet(Variant()); }

    // Sets the palette and style sheet of the current variant on the
    // application, which repaints every open window.
    void ApplyToApplication();

signals:
    // After the application has taken the new variant's colours.
    void VariantChanged(Ulzo::Resources::ThemeVariant variant);

private:
    AppTheme() = default;

    bool installed_ = false;
};

}  // namespace Ulzo::Resources
