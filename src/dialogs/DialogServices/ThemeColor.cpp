/*
 * Copies colour resources into widget palettes and does so again on every theme change. The two
 * convenience methods choose palette roles and hand over to Bind, which applies the colour once at
 * once and then leaves the same step connected to the application's theme signal.
 */
#include "dialogs/DialogServices/ThemeColor.h"

#include <QWidget>

#include "dialogs/DialogServices/ApplicationResources.h"
#include "dialogs/DialogServices/WindowResources.h"

namespace Vantel::DialogServices {

void ThemeColor::Bind(QWidget* target, QPalette::ColorRole role, const QString& resourceKey) {
    // The key is copied into the step because the step outlives this call. It looks the resource
    // up afresh on each run, starting from the target.
    auto apply = [target, role, key = resourceKey.toStdString()] {
        const auto color = AsColor(WindowResources::Find(target, key));
        if (!color) return;
        QPalette palette = target->palette();
        palette.setColor(role, *color);
        target->setPalette(palette);
    };
    apply();
    // With the target as context object, Qt drops the connection when the widget is destroyed, so
    // the captured pointer is not used afterwards. Each Bind adds a connection, and for one role
    // the later binding runs last.
    QObject::connect(&ApplicationResources::Instance(), &ApplicationResources::ActualThemeVariantChanged, target, apply);
}

void ThemeColor::BindBackground(QWidget* target, const QString& resourceKey) {
    // A plain child widget does not paint its Window colour unless this is on.
    target->setAutoFillBackground(true);
    Bind(target, QPalette::Window, resourceKey);
}

void ThemeColor::BindForeground(QWidget* target, const QString& resourceKey) {
    Bind(target, QPalette::WindowText, resourceKey);
    Bind(target, QPalette::Text, resourceKey);
}

}  // namespace Vantel::DialogServices
