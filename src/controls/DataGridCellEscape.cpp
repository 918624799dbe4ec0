/*
 * Puts an event filter on a view's viewport to notice editors as they appear, and the same filter
 * on each line edit to catch Escape. On Escape the delegate refills the editor from the model, and
 * the key then travels on so that the view ends the edit.
 */
#include "controls/DataGridCellEscape.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QChildEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "controls/Dispatch.h"

namespace Ulzo::Controls {
namespace {

// One filter for every view: on the viewports it meets new editors, on the
// editors it sees Escape.
class CellEscapeFilter final : public QObject {
public:
    using QObject::QObject;

    void Watch(QAbstractItemView& view) {
        view.viewport()->installEventFilter(this);
        // Editors already open raise no further ChildAdded event, so they are picked up here.
        for (auto* editor : view.viewport()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) WatchEditor(*editor);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (child->isWidgetType()) {
                // The view hands the editor to its delegate's own filter after
                // creating it; installed later, this filter runs before that one.
                QPointer<QObject> editor = child;
                // The child may still be under construction when it is added, so its type is
                // tested only in the posted call. It may also be gone by then; the guarded pointer
                // is null in that case and the cast gives null.
                Post(*watched, [this, editor] {
                    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor.data())) WatchEditor(*lineEdit);
                });
            }
            return false;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            if (auto* editor = qobject_cast<QLineEdit*>(watched)) RestoreStoredValue(*editor);
        }
        return false;
    }

private:
    void WatchEditor(QLineEdit& editor) {
        // An editor can be met more than once; this leaves a single registration, placed last and
        // so run first.
        editor.removeEventFilter(this);
        editor.installEventFilter(this);
    }

    static void RestoreStoredValue(QLineEdit& editor) {
        QWidget* viewport = editor.parentWidget();
        // An item view's editors are children of its viewport, so the view is two levels up; a
        // line edit placed elsewhere is left alone.
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (!view) return;
        const QModelIndex index = view->currentIndex();
        if (!index.isValid()) return;
        if (QAbstractItemDelegate* delegate = view->itemDelegateForIndex(index)) delegate->setEditorData(&editor, index);
    }
};

CellEscapeFilter& SharedFilter() {
    // The application owns the filter and may delete it before this static goes; the guarded
    // pointer then turns null and the next call makes a new filter.
    static QPointer<CellEscapeFilter> filter;
    if (!filter) filter = new CellEscapeFilter(QCoreApplication::instance());
    return *filter;
}

}  // namespace

void DataGridCellEscape::DiscardTypedTextOnEscape(QAbstractItemView& view) { SharedFilter().Watch(view); }

}  // namespace Ulzo::Controls
