/*
 * Marks widgets through Qt properties, so that style sheets and lookups by name can find them.
 */
#include "Vantel/Controls/Views/WidgetMarkers.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Vantel::Controls::Views {

void SetStyleClasses(QWidget* widget, const QString& classes) {
    widget->setProperty("class", classes);
    // Style sheet rules on a dynamic property are not matched again until the widget is
    // re-polished.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

bool HasStyleClass(const QObject* object, const QString& styleClass) {
    return object->property("class").toString().split(u' ', Qt::SkipEmptyParts).contains(styleClass);
}

void SetAutomationId(QWidget* widget, const QString& id) {
    widget->setObjectName(id);
    widget->setAccessibleName(id);
}

}  // namespace Vantel::Controls::Views
