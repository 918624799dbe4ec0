#pragma once

#include <QString>

class QObject;
class QWidget;

namespace Vantel::Controls::Views {

// Style classes go in the "class" property, space separated, so style sheets
// select them with [class~="name"]; the widget is re-polished so a change
// shows at once.
void SetStyleClasses(QWidget* widget, const QString& classes);
bool HasStyleClass(const QObject* object, const QString& styleClass);

// The name that UI automation and tests find a control by.
void SetAutomationId(QWidget* widget, const QString& id);

}  // namespace Vantel::Controls::Views
