#include "DigitKey.h"

#include <QKeyEvent>

namespace Ulzo::Controls {

std::optional<QChar> DigitOfKey(const QKeyEvent& event) {
    // Top-row and keypad digits share these codes; the keypad only adds a modifier.
    if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9) return QChar(u'0' + (event.key() - Qt::Key_0));
    const QString text = event.text();
    if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9') return text.front();
    return std::nullopt;
}

}  // namespace Ulzo::Controls
