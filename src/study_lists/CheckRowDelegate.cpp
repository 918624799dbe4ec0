/*
 * Completes the style option that the base class fills from the model. Group headers get a chevron
 * icon, drawn on the spot in the application palette's text colour; other rows keep what the model
 * gave, except for the disabled text colour where their role asks for it.
 */
#include "study_lists/CheckRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "controls/ChevronGlyph.h"
#include "study_selection/CheckListModel.h"

namespace Ulzo::StudyLists {

using StudySelection::CheckListModel;

namespace {

QIcon ChevronIcon(bool expanded) {
    const int side = 12;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the pixmap's centre, (6, 6), so the quarter turn keeps the glyph in the
    // middle.
    painter.translate(side / 2.0, side / 2.0);
    if (expanded) painter.rotate(90);
    painter.translate(-Controls::ChevronGlyph::Width / 2, -Controls::ChevronGlyph::Height / 2);
    painter.fillPath(Controls::ChevronGlyph::RightPath(), QApplication::palette().color(QPalette::Text));
    return QIcon(pixmap);
}

// As the base places an icon the model gives as its decoration.
void Decorate(QStyleOptionViewItem* option, const QIcon& icon) {
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->icon = icon;
    QIcon::Mode mode = QIcon::Normal;
    if (!(option->state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (option->state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = option->state & QStyle::State_Open ? QIcon::On : QIcon::Off;
    // The box shrinks to what the icon can fill: a decoration size of 16 by 16 becomes 12 by 12
    // for the chevron.
    const QSize actual = icon.actualSize(option->decorationSize, mode, state);
    option->decorationSize = option->decorationSize.boundedTo(actual);
}

}  // namespace

void CheckRowDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(CheckListModel::IsGroupRole).toBool()) {
        Decorate(option, ChevronIcon(index.data(CheckListModel::IsExpandedRole).toBool()));
        return;
    }
    // A model that gives no value for this role reads as false, so its rows get the disabled
    // colour.
    if (!index.data(CheckListModel::IsRowEnabledRole).toBool())
        option->palette.setBrush(QPalette::Text, QApplication::palette().brush(QPalette::Disabled, QPalette::Text));
}

}  // namespace Ulzo::StudyLists
