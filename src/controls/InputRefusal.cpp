#include "controls/InputRefusal.h"

#include <QToolTip>
#include <QVariant>

#include "controls/RefusalNote.h"
#include "controls/StyleState.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

// The tooltip the field had before it refused anything.
constexpr const char* OwnToolTipProperty = "refusalOwnToolTip";

}  // namespace

void MarkRefusal(QWidget& field, const QString& reason) {
    if (!IsRefusing(field)) field.setProperty(OwnToolTipProperty, field.toolTip());
    AddStyleClass(field, InputErrorClass);
    field.setToolTip(reason);
    if (auto* note = RefusalNote::For(field)) note->SetReason(reason);
}

void ShowRefusal(QWidget& field, const QString& reason) {
    MarkRefusal(field, reason);
    // The note says it while the keyboard is in the field; elsewhere the
    // tooltip says it once.
    const auto* note = RefusalNote::Find(field);
    if (field.isVisible() && !(note && note->isVisible()))
        QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), reason, &field);
}

void ClearRefusal(QWidget& field) {
    if (!IsRefusing(field)) return;
    RemoveStyleClass(field, InputErrorClass);
    field.setToolTip(field.property(OwnToolTipProperty).toString());
    field.setProperty(OwnToolTipProperty, QVariant());
    if (auto* note = RefusalNote::Find(field)) note->Withdraw();
    if (QToolTip::isVisible()) QToolTip::hideText();
}

void SetOwnToolTip(QWidget& field, const QString& text) {
    if (IsRefusing(field)) {
        field.setProperty(OwnToolTipProperty, text);
    } else if (field.toolTip() != text) {
        field.setToolTip(text);
    }
}

bool IsRefusing(const QWidget& field) { return HasStyleClass(&field, InputErrorClass); }

}  // namespace Ulzo::Controls
