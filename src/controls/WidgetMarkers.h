#pragma once

#include <QMargins>
#include <QString>
#include <optional>

class QObject;
class QWidget;

namespace Ulzo::Controls {

// Style classes go in the "class" property, space separated, so style sheets
// select them with [class~="name"]; the widget is re-polished so a change
// shows at once.
void SetStyleClasses(QWidget* widget, const QString& classes);
bool HasStyleClass(const QObject* object, const QString& styleClass);

// A menu-bar item's own padding, where it differs from its class's; the
// style reads it when it sizes and paints the item.
void SetItemPadding(QObject* item, const QMargins& padding);
std::optional<QMargins> ItemPadding(const QObject* item);

// The name that UI automation and tests find a control by.
void SetAutomationId(QWidget* widget, const QString& id);

}  // namespace Ulzo::Controls
