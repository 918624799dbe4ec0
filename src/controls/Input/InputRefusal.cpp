#include "controls/Input/InputRefusal.h"

#include <QToolTip>
#include <QVariant>

#include "controls/Input/Primitives/StyleState.h"
#include "controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Input {

namespace {

// The tooltip the field had before it refused anything.
constexpr const char* OwnToolTipProperty = "refusalOwnToolTip";

}  // namespace

void MarkRefusal(QWidget& field, const QString& reason) {
    if (!IsRefusing(field)) field.setProperty(OwnToolTipProperty, field.toolTip());
    Primitives::AddStyleClass(field, InputErrorClass);
    field.setToolTip(reason);
}

void ShowRefusal(QWidget& field, const QString& reason) {
    MarkRefusal(field, reason);
    if (field.isVisible()) QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), reason, &field);
}

void ClearRefusal(QWidget& field) {
    if (!IsRefusing(field)) return;
    Primitives::RemoveStyleClass(field, InputErrorClass);
    field.setToolTip(field.property(OwnToolTipProperty).toString());
    field.setProperty(OwnToolTipProperty, QVariant());
    if (QToolTip::isVisible()) QToolTip::hideText();
}

void SetOwnToolTip(QWidget& field, const QString& text) {
    if (IsRefusing(field)) {
        field.setProperty(OwnToolTipProperty, text);
    } else if (field.toolTip() != text) {
        field.setToolTip(text);
    }
}

bool IsRefusing(const QWidget& field) { return Views::HasStyleClass(&field, InputErrorClass); }

}  // namespace Vantel::Controls::Input
