#include "dialog_services/ThemeColor.h"

#include <QWidget>

#include "dialog_services/ApplicationResources.h"
#include "dialog_services/WindowResources.h"

namespace Ulzo::DialogServices {

void ThemeColor::Bind(QWidget* target, QPalette::ColorRole role, const QString& resourceKey) {
    auto apply = [target, role, key = resourceKey.toStdString()] {
        const auto color = AsColor(WindowResources::Find(target, key));
        if (!color) return;
        QPalette palette = target->palette();
        palette.setColor(role, *color);
        target->setPalette(palette);
    };
    apply();
    QObject::connect(&ApplicationResources::Instance(), &ApplicationResources::ActualThemeVariantChanged, target, apply);
}

void ThemeColor::BindBackground(QWidget* target, const QString& resourceKey) {
    target->setAutoFillBackground(true);
    Bind(target, QPalette::Window, resourceKey);
    // The application's style sheet gives windows and dialogs the base
    // background, and a sheet's colour wins over the palette's; the window's
    // own sheet wins over the application's. Its rule matches the window
    // alone, not the widgets inside it.
    target->setProperty(OwnBackgroundProperty, true);
    auto apply = [target, key = resourceKey.toStdString()] {
        const auto color = AsColor(WindowResources::Find(target, key));
        if (!color) return;
        target->setStyleSheet(QStringLiteral("*[%1=\"true\"] { background-color: %2; }")
                                  .arg(QLatin1String(OwnBackgroundProperty), color->name(QColor::HexArgb)));
    };
    apply();
    QObject::connect(&ApplicationResources::Instance(), &ApplicationResources::ActualThemeVariantChanged, target, apply);
}

void ThemeColor::BindForeground(QWidget* target, const QString& resourceKey) {
    Bind(target, QPalette::WindowText, resourceKey);
    Bind(target, QPalette::Text, resourceKey);
}

}  // namespace Ulzo::DialogServices
