#pragma once

#include <QPalette>
#include <QString>

class QWidget;

namespace Ulzo::DialogServices {

// A palette colour of a widget taken from a colour resource of the theme and
// taken again whenever the theme changes. Without the resource the widget
// keeps the colour it has.
class ThemeColor {
public:
    // Marks a widget whose background BindBackground keeps.
    static constexpr const char* OwnBackgroundProperty = "themeOwnBackground";

    static void Bind(QWidget* target, QPalette::ColorRole role, const QString& resourceKey);
    // The window's background, over the one the application's style sheet
    // gives every window and dialog.
    static void BindBackground(QWidget* target, const QString& resourceKey);
    static void BindForeground(QWidget* target, const QString& resourceKey);
};

}  // namespace Ulzo::DialogServices
