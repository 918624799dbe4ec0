#pragma once

#include <QStyledItemDelegate>

namespace Ulzo::Views {

// A studies-list row: the study's icon, then its name 8 pixels after it. The
// style's own gap between an item's icon and its text is narrower; the icon's
// box is widened by the difference and the icon painted at its left, on the
// row's padding.
class StudiesListRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int IconToNameGap = 8;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace Ulzo::Views
