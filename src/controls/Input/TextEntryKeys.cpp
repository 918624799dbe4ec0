#include "TextEntryKeys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace Vantel::Controls::Input {

bool TypesText(const QKeyEvent& event) {
    const QString text = event.text();
    if (text.isEmpty()) return false;
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    const QChar first = text.front();
    return first.isPrint() || (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

void RedirectStandardAction(QMenu& menu, StandardEditAction which, std::function<void()> action) {
    // Known by the line edit's own (translated) text before the shortcut, as
    // Qt before 6.5 gives the actions no names.
    const char* sourceText = which == StandardEditAction::Cut     ? "Cu&t"
                             : which == StandardEditAction::Paste ? "&Paste"
                                                                  : "Delete";
    const QString text = QLineEdit::tr(sourceText);
    for (QAction* item : menu.actions()) {
        if (item->text().section(u'\t', 0, 0) != text) continue;
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, &menu, [action] { action(); });
    }
}

}  // namespace Vantel::Controls::Input
