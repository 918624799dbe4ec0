#pragma once

#include <QString>

class QObject;
class QWidget;

namespace Ulzo::Controls {

// Adds or removes one style class, keeping the others (see
// Views::SetStyleClasses for how style sheets select them).
void AddStyleClass(QWidget& widget, const QString& styleClass);
void RemoveStyleClass(QWidget& widget, const QString& styleClass);

// A state the control's styles react to, such as "dropdownopen": a boolean
// dynamic property of that name, selected with [dropdownopen="true"].
void SetPseudoClass(QWidget& widget, const char* pseudoClass, bool on);
bool HasPseudoClass(const QObject& object, const char* pseudoClass);

// Has the style sheet match the widget again: it reads properties only when it polishes.
void Repolish(QWidget& widget);

}  // namespace Ulzo::Controls
