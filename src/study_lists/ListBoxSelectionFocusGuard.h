#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "study_selection/CheckListModel.h"

class QFocusEvent;
class QListView;
class QMenu;
class QTimer;
class QWidget;

namespace Ulzo::StudyLists {

// Keeps the keyboard focus and the highlight of a check list sensible while
// check states change:
// - when a check-state change made in the list (mouse, Space, the menu) lets
//   the focus drop out of it, the focus returns to that row 50 ms after the
//   last change;
// - Space toggles every highlighted row;
// - a row reached by keyboard becomes the highlight;
// - the highlight is cleared once the focus has left the list and its menu,
//   after the gesture or the open menu is over.
// The list's model must be a CheckListModel; the guard hears its ticks
// through the model's dataChanged.
class ListBoxSelectionFocusGuard final : public QObject {
    Q_OBJECT

public:
    static constexpr int FocusRestoreDelayMs = 50;

    ListBoxSelectionFocusGuard(QWidget* owner, QListView* listBox, QMenu* contextMenu, std::function<bool()> isLocked);
    ~ListBoxSelectionFocusGuard() override;

    // Hears the ticks of the list's model from now on.
    void Hook();
    void Unhook();
    // Hears the model the list shows now, if it was hooked.
    void FollowModel();
    void HandleListGotFocus(const QFocusEvent& event);
    void HandleListLostFocus(const QFocusEvent& event);

    bool IsFocusWithinListOrMenu() const;
    bool HasPendingRow() const { return pendingRow_ != nullptr; }
    bool IsGestureWindowOpen() const { return gestureWindow_; }
    bool IsMenuOpen() const { return menuOpen_; }
    bool IsHighlightClearDeferred() const { return deferredClear_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using RowPtr = StudySelection::CheckListModel::RowPtr;

    void OnRowTicked(const QModelIndex& index);
    void OnFocusRestoreTimerTick();
    void ResolveDeferredHighlightClear();
    void ArmInputGestureWindow();
    bool OnListKeyDown();
    StudySelection::CheckListModel* Model() const;

    // The list, or null once it is gone or going: its events still reach the
    // guard while its widget part is destroyed, when it is no list any more.
    QListView* List() const;

    QPointer<QWidget> owner_;
    QPointer<QObject> listBox_;
    QPointer<QMenu> contextMenu_;
    std::function<bool()> isLocked_;
    // The context of the connection to the model while hooked.
    std::unique_ptr<QObject> hookScope_;
    RowPtr pendingRow_;
    QTimer* focusRestoreTimer_ = nullptr;
    bool gestureWindow_ = false;
    bool menuOpen_ = false;
    bool deferredClear_ = false;
};

}  // namespace Ulzo::StudyLists
