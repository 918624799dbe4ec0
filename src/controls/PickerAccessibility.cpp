/*
 * Supplies Qt with a factory that gives each masked picker a single accessible object with a role
 * of its own. For other classes it returns null, which lets Qt look further.
 */
#include "PickerAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <mutex>

#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"

namespace Ulzo::Controls {
namespace {

QAccessibleInterface* CreatePickerAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // Qt asks for an object's own class first and then for its base classes, so a subclass of a
    // picker is matched too.
    if (className == QLatin1String(MaskedDatePicker::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    if (className == QLatin1String(MaskedTimePicker::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::UserRole);
    }
    return nullptr;
}

}  // namespace

void InstallPickerAccessibility() {
    static std::once_flag installed;
    // Picker constructors call this each time; only the first call registers the factory, even
    // with several threads.
    std::call_once(installed, [] { QAccessible::installFactory(&CreatePickerAccessible); });
}

}  // namespace Ulzo::Controls
