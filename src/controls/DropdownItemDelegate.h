#pragma once

#include <QStyledItemDelegate>

namespace Ulzo::Controls {

// Paints an item of a dropdown's list: the row's ground (pointer-over and
// highlight) across the whole row, the name 10 pixels in from either side.
// The combo box's own list paints its items as menu entries, which keep
// neither the theme's item height nor its padding.
class DropdownItemDelegate final : public QStyledItemDelegate {
public:
    static constexpr int HorizontalPadding = 10;
    static constexpr int ItemHeight = 26;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace Ulzo::Controls
