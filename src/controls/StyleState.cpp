/*
 * Keeps a widget's style classes as words in its "class" property and its on/off states as boolean
 * properties. A call that would change nothing returns early, which spares the widget a needless
 * restyle.
 */
#include "controls/StyleState.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {
namespace {

QStringList ClassesOf(const QWidget& widget) {
    // Skipping empty parts makes an unset property an empty list, not a list of one empty class.
    return widget.property("class").toString().split(u' ', Qt::SkipEmptyParts);
}

}  // namespace

void AddStyleClass(QWidget& widget, const QString& styleClass) {
    auto classes = ClassesOf(widget);
    if (classes.contains(styleClass)) return;
    classes.append(styleClass);
    SetStyleClasses(&widget, classes.join(u' '));
}

void RemoveStyleClass(QWidget& widget, const QString& styleClass) {
    auto classes = ClassesOf(widget);
    if (classes.removeAll(styleClass) == 0) return;
    SetStyleClasses(&widget, classes.join(u' '));
}

void SetPseudoClass(QWidget& widget, const char* pseudoClass, bool on) {
    // An unset property reads as false, so switching off a state never set does nothing.
    if (HasPseudoClass(widget, pseudoClass) == on) return;
    widget.setProperty(pseudoClass, on);
    Repolish(widget);
}

bool HasPseudoClass(const QObject& object, const char* pseudoClass) { return object.property(pseudoClass).toBool(); }

void Repolish(QWidget& widget) {
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

}  // namespace Ulzo::Controls
