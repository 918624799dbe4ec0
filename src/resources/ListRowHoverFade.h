#pragma once

#include <QObject>
#include <QPersistentModelIndex>

#include "HandOverFade.h"

class QAbstractItemView;
class QWidget;

namespace Ulzo::Resources {

// The hover fill of a list's rows, faded in over 0.12 s as the pointer comes
// onto a row and out again as it leaves, which a style sheet cannot animate.
// The row the keyboard has reached (the current row while the list shows
// keyboard focus, FocusVisibility) wears the same fill, faded the same way.
// It is painted on the list's ground beneath the rows; a selected row shows
// its own accent fill instead.
class ListRowHoverFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;

    // Follows the rows of a list that wears "listBox", once; other widgets
    // are left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ListRowHoverFade(QAbstractItemView* view);
    QPersistentModelIndex KeyboardFocusedRow() const;
    void Paint();

    QAbstractItemView* view_;
    HandOverFade<QPersistentModelIndex> hovered_;
    HandOverFade<QPersistentModelIndex> keyboardFocused_;
};

}  // namespace Ulzo::Resources
