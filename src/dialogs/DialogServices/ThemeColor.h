#pragma once

#include <QPalette>
#include <QString>

class QWidget;

namespace Vantel::DialogServices {

// A palette colour of a widget taken from a colour resource of the theme and
// taken again whenever the theme changes. Without the resource the widget
// keeps the colour it has.
class ThemeColor {
public:
    static void Bind(QWidget* target, QPalette::ColorRole role, const QString& resourceKey);
    static void BindBackground(QWidget* target, const QString& resourceKey);
    static void BindForeground(QWidget* target, const QString& resourceKey);
};

}  // namespace Vantel::DialogServices
