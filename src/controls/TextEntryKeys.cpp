/*
 * Tells a key press that enters text from a shortcut or a bare function key, going by the event's
 * text and modifiers alone.
 */
#include "TextEntryKeys.h"

#include <QKeyEvent>

namespace Ulzo::Controls {

bool TypesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar first = text.front();
    // Characters beyond 16 bits arrive as a surrogate pair, whose first half alone doesn't count
    // as printable.
    return first.isPrint() || (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

}  // namespace Ulzo::Controls
