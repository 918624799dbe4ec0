#include "application_window/StudiesListRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace Ulzo::ApplicationWindow {

// As the base delegate takes an item's icon: the mode from the row's state,
// and a box no larger than the icon.
void StudiesListRowDelegate::AddIcon(QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QIcon icon = Icon(index);
    if (icon.isNull()) return;
    option.features |= QStyleOptionViewItem::HasDecoration;
    option.icon = icon;
    QIcon::Mode mode = QIcon::Normal;
    if (!(option.state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (option.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
    option.decorationSize = option.decorationSize.boundedTo(icon.actualSize(option.decorationSize, mode, state));
}

void StudiesListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    AddIcon(*option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDecoration)) return;
    // The style's own gap between the icon's box and where the name's text
    // starts (the text rectangle plus its one focus margin and a pixel); the
    // box is widened by what it lacks of the row's gap.
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemDecoration, option, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, option, widget);
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, widget) + 1;
    const int styleGap = text.left() + textMargin - (box.left() + option->decorationSize.width());
    option->decorationSize.rwidth() += std::max(0, IconToNameGap - styleGap);
    option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

// The style centres the icon in its widened box whatever the alignment asks,
// which would set it off the row's padding; the row is drawn without it and
// the icon then at the box's left.
void StudiesListRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem row(option);
    initStyleOption(&row, index);
    const QIcon icon = row.icon;
    row.icon = QIcon();
    const QWidget* widget = row.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
    if (icon.isNull()) return;
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &row, widget);
    const QSize iconSize = option.decorationSize;
    const QIcon::Mode mode = (row.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    icon.paint(painter, QStyle::alignedRect(row.direction, row.decorationAlignment, iconSize, box), Qt::AlignCenter,
               mode);
}

}  // namespace Ulzo::ApplicationWindow
