#include "controls/InputKey.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace Ulzo::Controls {

bool InputKey::IsNumericKey(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

bool InputKey::IsNavigationKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: return true;
        default: return false;
    }
}

bool InputKey::IsGridRowDeleteKey(const QKeyEvent& event, const QObject* source) {
    if (event.key() != Qt::Key_Backspace && event.key() != Qt::Key_Delete) return false;
    if (!source || !source->isWidgetType()) return true;
    // The view keeps the editor of the cell being edited as that cell's index widget.
    const auto notEditing = [](const QAbstractItemView& view) {
        return view.indexWidget(view.currentIndex()) == nullptr;
    };
    if (const auto* view = qobject_cast<const QAbstractItemView*>(source)) return notEditing(*view);
    // An editor lives in the viewport of the view whose cell it edits.
    for (const QObject* ancestor = source->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto* view = qobject_cast<const QAbstractItemView*>(ancestor)) {
            return source == view->viewport() && notEditing(*view);
        }
    }
    return true;
}

QString InputKey::KeepDigits(const QString& text) {
    QString digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') digits.append(c);
    }
    return digits;
}

}  // namespace Ulzo::Controls
