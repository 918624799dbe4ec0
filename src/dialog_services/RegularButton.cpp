/*
 * Creates the plain dialog button with its identifiers and style class, and routes a bare Escape
 * key press to a cancel button.
 */
#include "dialog_services/RegularButton.h"

#include <QKeyEvent>
#include <QPushButton>

#include "controls/WidgetMarkers.h"

namespace Ulzo::DialogServices {

QPushButton* MakeRegularButton(const QString& text, const QString& objectName, const QString& automationId,
                               QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    Controls::SetAutomationId(button, automationId);
    button->setObjectName(objectName);
    Controls::SetStyleClasses(button, QStringLiteral("regularButton"));
    button->setAutoDefault(false);
    return button;
}

bool ClickOnEscape(QKeyEvent* event, QAbstractButton* cancelButton) {
    // Escape with a modifier is left to others. A disabled button ignores click(), yet the key
    // still counts as taken.
    if (!cancelButton || event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
    cancelButton->click();
    event->accept();
    return true;
}

}  // namespace Ulzo::DialogServices
