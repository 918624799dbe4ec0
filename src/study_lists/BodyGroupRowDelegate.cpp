/*
 * Paints group headers by hand and leaves body rows to the stock delegate, made translucent while
 * they enter. TurnChevron and StartEntrance start animations that write angles_ and entrance_ and
 * ask the viewport to repaint; paint reads those values back. Which rows fade is asked of the
 * isEntering_ callback at each paint, so the delegate keeps one opacity for all of them and no
 * list of rows.
 */
#include "study_lists/BodyGroupRowDelegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QVariantAnimation>

#include "controls/ChevronGlyph.h"
#include "controls/ThemeResources.h"
#include "study_selection/CheckListModel.h"

namespace Ulzo::StudyLists {

namespace {

using Controls::ChevronGlyph;
using StudySelection::CheckListModel;

constexpr double ExpandedAngle = 90;
constexpr double NameOpacity = 0.9;

double RestingAngle(bool expanded) { return expanded ? ExpandedAngle : 0; }

QColor PrimaryText(const QStyleOptionViewItem& option) {
    return Controls::ThemeResources::Instance().ColorOr(QStringLiteral("TextFillColorPrimary"),
                                                        option.palette.color(QPalette::Text));
}

}  // namespace

BodyGroupRowDelegate::BodyGroupRowDelegate(QListView* view, IsEntering isEntering)
    : CheckRowDelegate(view),
      view_(view),
      isEntering_(std::move(isEntering)),
      entranceAnimation_(new QVariantAnimation(this)) {
    entranceAnimation_->setDuration(EntranceMilliseconds);
    // The curve is 1 - (1 - t)^3: halfway, at 75 ms, the rows already have 0.875 of their opacity.
    entranceAnimation_->setEasingCurve(QEasingCurve::OutCubic);
    entranceAnimation_->setStartValue(0.0);
    entranceAnimation_->setEndValue(1.0);
    connect(entranceAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        entrance_ = value.toDouble();
        view_->viewport()->update();
    });
}

void BodyGroupRowDelegate::TurnChevron(const QString& group, bool expanded) {
    // `expanded` is the state just entered, so its opposite gives the resting angle before it.
    // Opening from rest runs from 0 to 90; a close that interrupts it at 40 runs from 40 to 0,
    // again over the full 150 ms.
    const double from = ChevronAngle(group, !expanded);
    QVariantAnimation*& turn = turns_[group];
    if (!turn) {
        turn = new QVariantAnimation(this);
        turn->setDuration(TurnMilliseconds);
        connect(turn, &QVariantAnimation::valueChanged, this, [this, group](const QVariant& value) {
            angles_[group] = value.toDouble();
            view_->viewport()->update();
        });
    }
    turn->stop();
    // Set before the start, because ChevronAngle looks the angle up with at(), which throws for a
    // missing key, as soon as the turn counts as running.
    angles_[group] = from;
    turn->setStartValue(from);
    turn->setEndValue(RestingAngle(expanded));
    turn->start();
}

double BodyGroupRowDelegate::ChevronAngle(const QString& group, bool expanded) const {
    // Outside a turn the group's state alone decides, so a list rebuilt
    // behind the chevron's back never shows a stale angle.
    const auto turn = turns_.find(group);
    if (turn == turns_.end() || turn->second->state() != QAbstractAnimation::Running) return RestingAngle(expanded);
    return angles_.at(group);
}

void BodyGroupRowDelegate::StartEntrance() {
    entranceAnimation_->stop();
    entrance_ = 0;
    entranceAnimation_->start();
}

void BodyGroupRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    if (index.data(CheckListModel::IsGroupRole).toBool()) return PaintGroupRow(painter, option, index);
    const bool entering = isEntering_ && isEntering_(index);
    painter->save();
    // Multiplied, so an opacity the painter already has is kept. Once the entrance ends the factor
    // is 1, and rows still reported as entering look like the others.
    if (entering) painter->setOpacity(painter->opacity() * entrance_);
    QStyledItemDelegate::paint(painter, option, index);
    painter->restore();
}

void BodyGroupRowDelegate::PaintGroupRow(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    // The inherited override adds a chevron icon here, which only reserves the space: both boxes
    // are measured with it present, then it is dropped and the glyph drawn at its current angle.
    initStyleOption(&item, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect chevronBox = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &item, widget);
    const QRect nameBox = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);

    // The row's own fills (hover, focus) without its icon and text.
    QStyleOptionViewItem ground = item;
    ground.text.clear();
    ground.icon = QIcon();
    ground.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, widget);

    const QColor primary = PrimaryText(item);
    const bool expanded = index.data(CheckListModel::IsExpandedRole).toBool();
    const QString group = index.data(CheckListModel::AutomationIdRole).toString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The transforms act on the glyph from the last to the first: its middle goes to the origin,
    // is rotated there, then lands on the centre of the box. In another order it would swing round
    // a different point.
    painter->translate(QRectF(chevronBox).center());
    painter->rotate(ChevronAngle(group, expanded));
    painter->translate(-ChevronGlyph::Width / 2, -ChevronGlyph::Height / 2);
    painter->fillPath(ChevronGlyph::RightPath(), primary);
    painter->restore();

    painter->save();
    QFont font = item.font;
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    painter->setOpacity(painter->opacity() * NameOpacity);
    painter->setPen(primary);
    // Measured with the semibold font it is drawn in; metrics of the item's own font could let a
    // long name overrun the box.
    const QString name = QFontMetrics(font).elidedText(item.text, Qt::ElideRight, nameBox.width());
    painter->drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter->restore();
}

}  // namespace Ulzo::StudyLists
