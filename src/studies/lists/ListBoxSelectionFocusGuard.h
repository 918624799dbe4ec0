#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/Views/RowSignalWatch.h"
#include "studies/lists/SelectableRowsSource.h"

class QFocusEvent;
class QListView;
class QMenu;
class QTimer;
class QWidget;

namespace Vantel::Controls::SwissEph {

class SelectableRowsModel;

// Keeps the keyboard focus and the highlight of a check list sensible while
// check states change:
// - when a check-state change made in the list (mouse, Space, the menu) lets
//   the focus drop out of it, the focus returns to that row 50 ms after the
//   last change;
// - Space toggles every highlighted row;
// - a row reached by keyboard becomes the highlight;
// - the highlight is cleared once the focus has left the list and its menu,
//   after the gesture or the open menu is over.
// The list's model must be a SelectableRowsModel.
class ListBoxSelectionFocusGuard final : public QObject {
    Q_OBJECT

public:
    static constexpr int FocusRestoreDelayMs = 50;

    ListBoxSelectionFocusGuard(QWidget* owner, QListView* listBox, QMenu* contextMenu, std::function<bool()> isLocked);
    ~ListBoxSelectionFocusGuard() override;

    // Listens to the rows of the new source, and to the source for rows that
    // come and go.
    void HookItemsSource(const std::shared_ptr<SelectableRowsSource>& oldSource,
                         const std::shared_ptr<SelectableRowsSource>& newSource);
    void Unhook();
    void HandleListGotFocus(const QFocusEvent& event);
    void HandleListLostFocus(const QFocusEvent& event);

    bool IsFocusWithinListOrMenu() const;
    bool HasPendingRow() const { return pendingRow_ != nullptr; }
    bool IsGestureWindowOpen() const { return gestureWindow_; }
    bool IsMenuOpen() const { return menuOpen_; }
    bool IsHighlightClearDeferred() const { return deferredClear_; }
    std::size_t HookedRowCount() const { return rowWatch_.WatchedRowCount(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using RowPtr = SelectableRowsSource::RowPtr;

    void OnItemPropertyChanged(const void* changed);
    void OnFocusRestoreTimerTick();
    void ResolveDeferredHighlightClear();
    void ArmInputGestureWindow();
    bool OnListKeyDown();
    SelectableRowsModel* Model() const;

    QPointer<QWidget> owner_;
    QPointer<QListView> listBox_;
    QPointer<QMenu> contextMenu_;
    std::function<bool()> isLocked_;
    Views::RowSignalWatch rowWatch_;
    std::shared_ptr<SelectableRowsSource> hookedSource_;
    std::optional<Library::SubscriptionId> sourceSubscription_;
    RowPtr pendingRow_;
    QTimer* focusRestoreTimer_ = nullptr;
    bool gestureWindow_ = false;
    bool menuOpen_ = false;
    bool deferredClear_ = false;
};

}  // namespace Vantel::Controls::SwissEph
