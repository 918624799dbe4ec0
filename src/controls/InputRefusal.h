#pragma once

#include <QString>

class QWidget;

namespace Ulzo::Controls {

// A field that turned down what was typed or pasted says so instead of
// quietly going back: it takes the style class "inputError" (its frame in the
// critical colour) and shows the reason as its tooltip whenever the pointer
// rests on it, and in a note below it while the keyboard is in it (or, once,
// as a tooltip beside it when the keyboard is elsewhere). The field's own
// tooltip comes back when the refusal is cleared.
void ShowRefusal(QWidget& field, const QString& reason);
// The look, the tooltip and the note, without the pop-up: for text that is
// still being typed.
void MarkRefusal(QWidget& field, const QString& reason);
void ClearRefusal(QWidget& field);
bool IsRefusing(const QWidget& field);
// Sets the tooltip the field shows when it refuses nothing, without cutting
// short a refusal on show.
void SetOwnToolTip(QWidget& field, const QString& text);

inline const QString InputErrorClass = QStringLiteral("inputError");

}  // namespace Ulzo::Controls
