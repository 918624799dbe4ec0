#pragma once

#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <functional>

#include "controls/EventFilterFunction.h"
#include "controls/ListItems.h"
#include "core/Exceptions.h"

namespace Ulzo::Controls {

// Alt+Up and Alt+Down move the selected item of a list one place and keep it
// focused. The list is not changed here: the owner is told (from, to) and
// moves the item in its own collection, or refuses to. The items are the
// rows' data in itemRole, of type T.
template <class T>
class ListBoxKeyboardReorder final {
public:
    using MoveCallback = std::function<void(int from, int to)>;

    ListBoxKeyboardReorder(QListView* listBox, MoveCallback moveCallback, int itemRole = Qt::UserRole)
        : listBox_(listBox), moveCallback_(std::move(moveCallback)), itemRole_(itemRole) {
        if (!listBox_) throw Core::ArgumentException("listBox");
        if (!moveCallback_) throw Core::ArgumentException("moveCallback");
        // Before the list's own navigation, which would take Alt+Up as Up.
        filter_ = new EventFilterFunction(listBox_, [this](QObject*, QEvent* event) {
            return event->type() == QEvent::KeyPress && OnKeyDown(static_cast<QKeyEvent*>(event));
        });
    }
    ~ListBoxKeyboardReorder() {
        if (filter_) filter_->Detach();
    }
    ListBoxKeyboardReorder(const ListBoxKeyboardReorder&) = delete;
    ListBoxKeyboardReorder& operator=(const ListBoxKeyboardReorder&) = delete;

    // Step -1 or +1; true when a move was reported.
    bool MoveSelectedItem(int step) {
        if (step == 0 || !listBox_ || !listBox_->model() || !listBox_->selectionModel()) return false;
        const auto selected = listBox_->selectionModel()->selectedIndexes();
        if (selected.isEmpty()) return false;
        const auto item = ItemAt<T>(selected.first(), itemRole_);
        if (!item) return false;
        const int from = RowOf<T>(*listBox_, *item, itemRole_);
        const int to = from + step;
        const int count = listBox_->model()->rowCount(listBox_->rootIndex());
        if (from < 0 || to < 0 || to >= count) return false;
        moveCallback_(from, to);
        RestoreFocus(*item);
        return true;
    }

private:
    bool OnKeyDown(QKeyEvent* event) {
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
        int step = 0;
        if (event->key() == Qt::Key_Up) step = -1;
        if (event->key() == Qt::Key_Down) step = +1;
        if (step == 0) return false;
        MoveSelectedItem(step);
        // Swallowed at either end too, so Alt+Up on the first item does nothing.
        event->accept();
        return true;
    }

    // After the owner has moved the item and the list has caught up.
    void RestoreFocus(const T& item) {
        const QPointer<QListView> listBox = listBox_;
        const int role = itemRole_;
        QTimer::singleShot(0, listBox_, [listBox, item, role] {
            if (!listBox || !listBox->model()) return;
            const int row = RowOf<T>(*listBox, item, role);
            if (row < 0) return;
            const QModelIndex index = listBox->model()->index(row, listBox->modelColumn(), listBox->rootIndex());
            listBox->scrollTo(index);
            listBox->setCurrentIndex(index);
            listBox->setFocus(Qt::OtherFocusReason);
        });
    }

    QPointer<QListView> listBox_;
    MoveCallback moveCallback_;
    int itemRole_;
    QPointer<EventFilterFunction> filter_;
};

}  // namespace Ulzo::Controls
