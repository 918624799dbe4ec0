/*
 * Builds a line edit's context menu from new actions, each bound to a function that runs either
 * the caller's replacement or the line edit's own slot. Which entries exist and which are enabled
 * is settled once, from the box and clipboard as they are at the call, so a menu is built afresh
 * for each showing. The caller receives the menu unshown.
 */
#include "EditContextMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStyleHints>

namespace Ulzo::Controls {

namespace {

// QMenu sets whatever follows a tab in its shortcut column. The shortcut is text alone here: no
// key is bound to the action.
QString WithShortcut(const QString& text, QKeySequence::StandardKey key) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
    if (bindings.isEmpty() || !QGuiApplication::styleHints()->showShortcutsInContextMenus()) return text;
    return text + u'\t' + bindings.front().toString(QKeySequence::NativeText);
}

void AddAction(QMenu& menu, const char* name, const QString& text, bool enabled, std::function<void()> run) {
    QAction* action = menu.addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, [run = std::move(run)] { run(); });
}

}  // namespace

QMenu* CreateEditContextMenu(QLineEdit& box, const EditMenuActions& actions) {
    auto* menu = new QMenu(&box);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);

    const QPointer<QLineEdit> target(&box);
    // The returned function holds its own copies of the guarded pointer and the slot, because it
    // runs long after these locals are gone.
    const auto run = [target](void (QLineEdit::*slot)()) {
        return [target, slot] {
            if (target) (target.data()->*slot)();
        };
    };
    const auto orOwn = [&](const std::function<void()>& replacement, void (QLineEdit::*slot)()) {
        return replacement ? replacement : std::function<void()>(run(slot));
    };
    const bool editable = !box.isReadOnly();
    // Password echo modes rule out both cut and copy, even with text selected.
    const bool copyable = box.hasSelectedText() && box.echoMode() == QLineEdit::Normal;

    // A read-only box is left with copy and select all.
    if (editable) {
        AddAction(*menu, "edit-undo", WithShortcut(QLineEdit::tr("&Undo"), QKeySequence::Undo), box.isUndoAvailable(),
                  run(&QLineEdit::undo));
        AddAction(*menu, "edit-redo", WithShortcut(QLineEdit::tr("&Redo"), QKeySequence::Redo), box.isRedoAvailable(),
                  run(&QLineEdit::redo));
        menu->addSeparator();
        AddAction(*menu, "edit-cut", WithShortcut(QLineEdit::tr("Cu&t"), QKeySequence::Cut), copyable,
                  orOwn(actions.Cut, &QLineEdit::cut));
    }
    AddAction(*menu, "edit-copy", WithShortcut(QLineEdit::tr("&Copy"), QKeySequence::Copy), copyable, [target] {
        if (target) target->copy();
    });
    if (editable) {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        AddAction(*menu, "edit-paste", WithShortcut(QLineEdit::tr("&Paste"), QKeySequence::Paste),
                  clipboard && !clipboard->text().isEmpty(), orOwn(actions.Paste, &QLineEdit::paste));
        // Delete puts nothing on the clipboard, so a selection is enough, whatever the echo mode.
        AddAction(*menu, "edit-delete", QLineEdit::tr("Delete"), box.hasSelectedText(),
                  orOwn(actions.Delete, &QLineEdit::del));
    }
    menu->addSeparator();
    // Disabled for an empty box and when everything is already selected.
    AddAction(*menu, "select-all", WithShortcut(QLineEdit::tr("Select All"), QKeySequence::SelectAll),
              !box.text().isEmpty() && box.selectedText() != box.text(), run(&QLineEdit::selectAll));
    return menu;
}

}  // namespace Ulzo::Controls
