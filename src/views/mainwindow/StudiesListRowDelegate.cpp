#include "views/mainwindow/StudiesListRowDelegate.h"

#include <QStyle>
#include <algorithm>

namespace Ulzo::Views {

void StudiesListRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!option->features.testFlag(QStyleOptionViewItem::HasDecoration)) return;
    // The style puts the text one focus margin (and a pixel) past the icon's box.
    const QStyle* style = option->widget ? option->widget->style() : nullptr;
    const int styleGap = style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, option->widget) + 1 : 3;
    option->decorationSize.rwidth() += std::max(0, IconToNameGap - styleGap);
    option->decorationAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

}  // namespace Ulzo::Views
