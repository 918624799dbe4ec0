#pragma once

#include <QString>

class QAbstractButton;
class QKeyEvent;
class QPushButton;
class QWidget;

namespace Ulzo::DialogServices {

// A dialog button in the plain look. Tests and assistive tools find it by
// `automationId`; `objectName` stays the element's own name. It never takes
// the default role from focus: Enter belongs to the button the dialog chose.
QPushButton* MakeRegularButton(const QString& text, const QString& objectName, const QString& automationId,
                               QWidget* parent);

// Escape alone means the dialog's cancel button, whichever control has the
// focus; returns whether the key was taken.
bool ClickOnEscape(QKeyEvent* event, QAbstractButton* cancelButton);

}  // namespace Ulzo::DialogServices
