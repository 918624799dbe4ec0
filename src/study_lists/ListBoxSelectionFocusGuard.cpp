/*
 * Filters the list's key, focus and mouse events and listens to its model's dataChanged, then
 * settles focus and highlight afterwards. gestureWindow_ and menuOpen_ mark that the user is
 * acting in the list or its menu, and deferredClear_ that a clearing of the highlight waits for
 * that to end. A ticked row is parked in pendingRow_ and starts the timer, whose tick brings a
 * lost focus back and then settles the deferred clearing. Ticks are heard only between Hook and
 * Unhook, while the event filters work from construction on.
 */
#include "study_lists/ListBoxSelectionFocusGuard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "ListFrame.h"
#include "core/Exceptions.h"
#include "study_selection/ISelectableItem.h"
#include "study_selection/ISelectableMetric.h"

namespace Ulzo::StudyLists {

using StudySelection::ISelectableItem;

ListBoxSelectionFocusGuard::ListBoxSelectionFocusGuard(QWidget* owner, QListView* listBox, QMenu* contextMenu,
                                                       std::function<bool()> isLocked)
    : QObject(owner), owner_(owner), listBox_(listBox), contextMenu_(contextMenu), isLocked_(std::move(isLocked)) {
    if (!owner) throw Core::ArgumentException("owner");
    if (!listBox) throw Core::ArgumentException("listBox");
    // The parameter has been moved from by now, so the member is tested. contextMenu may be null;
    // menuOpen_ then stays false.
    if (!isLocked_) throw Core::ArgumentException("isLocked");
    // Key and focus events reach the list itself, mouse events its viewport, so both need the
    // filter.
    listBox->installEventFilter(this);
    listBox->viewport()->installEventFilter(this);
    if (contextMenu) {
        connect(contextMenu, &QMenu::aboutToShow, this, [this] { menuOpen_ = true; });
        connect(contextMenu, &QMenu::aboutToHide, this, [this] {
            // Posted, so the command the menu runs and what it changes come first.
            QTimer::singleShot(0, this, [this] {
                menuOpen_ = false;
                // With a row pending, the focus timer does the clearing once it has tried to bring
                // the focus back. Clearing here would find the focus still outside and drop the
                // highlight too early.
                if (!pendingRow_) ResolveDeferredHighlightClear();
            });
        });
    }
}

ListBoxSelectionFocusGuard::~ListBoxSelectionFocusGuard() { Unhook(); }

void ListBoxSelectionFocusGuard::Hook() {
    Unhook();
    // Made even when there is no model, because FollowModel takes the scope's presence as the sign
    // of being hooked. The Unhook before it ends the old connection, so hooking twice does not
    // report a tick twice.
    hookScope_ = std::make_unique<QObject>();
    auto* model = Model();
    if (!model) return;
    connect(model, &QAbstractItemModel::dataChanged, hookScope_.get(),
            [this](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                // An empty role list is Qt's way of saying that every role may have changed, so it
                // counts as a tick too.
                if (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)) return;
                for (int row = first.row(); row <= last.row(); ++row) OnRowTicked(first.siblingAtRow(row));
            });
}

void ListBoxSelectionFocusGuard::Unhook() { hookScope_.reset(); }

void ListBoxSelectionFocusGuard::FollowModel() {
    if (hookScope_) Hook();
}

bool ListBoxSelectionFocusGuard::IsFocusWithinListOrMenu() const {
    if (!owner_ || !List()) return false;
    if (contextMenu_ && QApplication::activePopupWidget() == contextMenu_) return true;
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    if (focus == List() || List()->isAncestorOf(focus)) return true;
    return contextMenu_ && (focus == contextMenu_ || contextMenu_->isAncestorOf(focus));
}

void ListBoxSelectionFocusGuard::OnRowTicked(const QModelIndex& index) {
    const auto* model = Model();
    RowPtr row = model ? model->RowAt(index.row()) : nullptr;
    if (!row) return;
    // A metric that is not available neither becomes the row to return to nor restarts the timer.
    if (const auto* metric = dynamic_cast<const StudySelection::ISelectableMetric*>(row.get());
        metric && !metric->IsAvailable())
        return;
    // The first row of a run is kept and later ticks only restart the timer. With ticks on rows 3,
    // 4 and 5 at 0, 20 and 40 ms, the focus goes to row 3 at about 90 ms.
    if (!pendingRow_) {
        // A change the user did not make in this list never pulls the focus in.
        if (!IsFocusWithinListOrMenu() && !gestureWindow_ && !menuOpen_) return;
        pendingRow_ = std::move(row);
    }
    if (!focusRestoreTimer_) {
        focusRestoreTimer_ = new QTimer(this);
        focusRestoreTimer_->setSingleShot(true);
        focusRestoreTimer_->setInterval(FocusRestoreDelayMs);
        connect(focusRestoreTimer_, &QTimer::timeout, this, &ListBoxSelectionFocusGuard::OnFocusRestoreTimerTick);
    }
    focusRestoreTimer_->start();  // counts from the last change
}

void ListBoxSelectionFocusGuard::OnFocusRestoreTimerTick() {
    focusRestoreTimer_->stop();
    const RowPtr row = std::exchange(pendingRow_, nullptr);
    if (row && List() && !IsFocusWithinListOrMenu() && List()->isVisible()) {
        // The model may have dropped or moved the row while the timer ran, so its place is looked
        // up again. If it is gone, the focus stays where it is.
        if (auto* model = Model(); model && model->IndexOf(row.get()) >= 0) {
            // NoUpdate moves the current row without touching the highlight. It comes before
            // setFocus so the list receives the focus on this row; HandleListGotFocus then
            // highlights it if nothing else is highlighted.
            List()->selectionModel()->setCurrentIndex(model->index(model->IndexOf(row.get())),
                                                        QItemSelectionModel::NoUpdate);
            List()->setFocus(Qt::OtherFocusReason);
        }
    }
    // Runs even when no focus was moved, because the ends of the gesture and of the menu leave the
    // clearing to this tick while a row is pending.
    ResolveDeferredHighlightClear();
}

void ListBoxSelectionFocusGuard::ResolveDeferredHighlightClear() {
    // While a gesture or the menu is still open the flag stays set, and whichever ends last calls
    // here again.
    if (!deferredClear_ || gestureWindow_ || menuOpen_) return;
    deferredClear_ = false;
    if (!IsFocusWithinListOrMenu() && List()) List()->clearSelection();
}

void ListBoxSelectionFocusGuard::ArmInputGestureWindow() {
    gestureWindow_ = true;
    // Posted behind the input, so the window lasts until the input and what
    // it caused have been processed.
    QTimer::singleShot(0, this, [this] {
        gestureWindow_ = false;
        if (!pendingRow_) ResolveDeferredHighlightClear();
    });
}

bool ListBoxSelectionFocusGuard::OnListKeyDown() {
    // Opened before the toggling, so that a focus loss caused by it is deferred in
    // HandleListLostFocus instead of clearing the highlight at once.
    ArmInputGestureWindow();
    const auto* model = Model();
    if (!model) return true;
    // Works on a copied list of rows, so model changes during the toggling do not disturb the
    // loop. Each row flips by itself: a checked and an unchecked row swap states. Rows that are no
    // ISelectableItem are passed over.
    for (const auto& row : HighlightedRows(*List(), *model))
        if (auto selectable = std::dynamic_pointer_cast<ISelectableItem>(row)) selectable->SetIsSelected(!selectable->IsSelected());
    return true;
}

bool ListBoxSelectionFocusGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!List()) return false;
    if (watched == List()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // False hands the key on to the list. OnListKeyDown returns true even without a model,
            // so the list's own handling of Space does not run as well.
            if (key->key() != Qt::Key_Space || isLocked_()) return false;
            return OnListKeyDown();
        }
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && !isLocked_()) ArmInputGestureWindow();
            return false;
        case QEvent::FocusIn: HandleListGotFocus(*static_cast<QFocusEvent*>(event)); return false;
        case QEvent::FocusOut: HandleListLostFocus(*static_cast<QFocusEvent*>(event)); return false;
        default: return false;
        }
    }
    // The filter runs before the viewport handles the release, so the window is already open when
    // a tick made by that release arrives.
    if (watched == List()->viewport() && event->type() == QEvent::MouseButtonRelease && !isLocked_())
        ArmInputGestureWindow();
    return false;
}

void ListBoxSelectionFocusGuard::HandleListLostFocus(const QFocusEvent& event) {
    // A popup takes the keyboard without taking the focus: the menu is open.
    if (!List() || event.reason() == Qt::PopupFocusReason || IsFocusWithinListOrMenu()) return;
    // The focus may still come back, so the clearing is only noted here and decided when the
    // gesture or menu is over.
    if (gestureWindow_ || menuOpen_) {
        deferredClear_ = true;
        return;
    }
    deferredClear_ = false;
    List()->clearSelection();
}

void ListBoxSelectionFocusGuard::HandleListGotFocus(const QFocusEvent& event) {
    // Only keyboard navigation chooses a highlight: a click makes its own,
    // and the focus coming back from a closed menu must not revive the one
    // the menu's closing cleared.
    if (!List() || event.reason() == Qt::MouseFocusReason || event.reason() == Qt::PopupFocusReason) return;
    // After the list has placed its current row for the arriving focus.
    QTimer::singleShot(0, this, [this] {
        // An existing highlight is kept, so coming back to several highlighted rows does not
        // shrink them to the current one.
        if (!List() || !List()->selectionModel() || List()->selectionModel()->hasSelection()) return;
        const QModelIndex current = List()->currentIndex();
        if (current.isValid() && (current.flags() & Qt::ItemIsSelectable))
            List()->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    });
}

QListView* ListBoxSelectionFocusGuard::List() const { return qobject_cast<QListView*>(listBox_.data()); }

StudySelection::CheckListModel* ListBoxSelectionFocusGuard::Model() const {
    return List() ? qobject_cast<StudySelection::CheckListModel*>(List()->model()) : nullptr;
}

}  // namespace Ulzo::StudyLists
