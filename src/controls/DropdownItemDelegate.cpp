/*
 * Draws a list row in two passes and sizes it. paint lets the style draw the item without its
 * text, then writes the shortened name over that within the side padding. sizeHint widens the row
 * by the same padding, so an item given its hinted width has room for its name.
 */
#include "DropdownItemDelegate.h"

#include <QApplication>
#include <QPainter>

namespace Ulzo::Controls {

void DropdownItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    QStyleOptionViewItem ground = item;
    // With the text and its flag gone, the style draws just the row's ground; otherwise the name
    // would appear twice.
    ground.text.clear();
    ground.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, widget);

    const QRect nameArea = item.rect.adjusted(HorizontalPadding, 0, -HorizontalPadding, 0);
    const QString name = item.fontMetrics.elidedText(item.text, Qt::ElideRight, nameArea.width());
    painter->save();
    painter->setFont(item.font);
    style->drawItemText(painter, nameArea, Qt::AlignLeft | Qt::AlignVCenter, item.palette,
                        item.state.testFlag(QStyle::State_Enabled), name, QPalette::Text);
    painter->restore();
}

QSize DropdownItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // A 60-pixel hint becomes 80, which paint takes off again.
    size.setWidth(size.width() + 2 * HorizontalPadding);
    size.setHeight(ItemHeight);
    return size;
}

}  // namespace Ulzo::Controls
