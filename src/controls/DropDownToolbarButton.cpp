/*
 * Joins a fixed-size tool button to its menu and paints a turning chevron over the button's normal
 * face. The menu's show and hide signals start an animation whose values feed the angle that
 * painting reads. An event filter on the menu catches its showing, to open a gap between menu and
 * button. Both links are made when the menu is set and undone when it is replaced.
 */
#include "controls/DropDownToolbarButton.h"

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cstdlib>

#include "controls/ThemeResources.h"
#include "controls/ToolbarKeyboardNavigation.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

namespace {

constexpr int IconSize = 16;
constexpr double OpenAngle = 180;
constexpr double HairlinePixels = 0.7;

// A downward chevron, drawn in a box 2010 wide and 1095 high.
QPainterPath ChevronPath() {
    QPainterPath path;
    path.moveTo(1939, 486);
    path.lineTo(2029, 576);
    path.lineTo(1024, 1581);
    path.lineTo(19, 576);
    path.lineTo(109, 486);
    path.lineTo(1024, 1401);
    path.closeSubpath();
    return path;
}

}  // namespace

DropDownToolbarButton::DropDownToolbarButton(QWidget* parent)
    : QToolButton(parent), turn_(new QVariantAnimation(this)) {
    SetStyleClasses(this, QStringLiteral("dropDownToolbarButton"));
    setFixedSize(Width, Height);
    setIconSize(QSize(IconSize, IconSize));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setFocusPolicy(Qt::StrongFocus);
    ToolbarKeyboardNavigation::SetKeepsFocusOnPointerPress(this, true);
    turn_->setDuration(TurnMilliseconds);
    connect(turn_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle_ = value.toDouble();
        update();
    });
}

void DropDownToolbarButton::SetDropDown(QMenu* menu) {
    // A replaced menu may live on and open elsewhere; left connected, it would still turn this
    // chevron.
    if (QMenu* old = this->menu()) {
        disconnect(old, nullptr, this, nullptr);
        old->removeEventFilter(this);
    }
    setMenu(menu);
    if (!menu) return;
    SetStyleClasses(menu, QStringLiteral("dropDownToolbarButton"));
    connect(menu, &QMenu::aboutToShow, this, [this] { TurnChevron(true); });
    connect(menu, &QMenu::aboutToHide, this, [this] { TurnChevron(false); });
    menu->installEventFilter(this);
}

bool DropDownToolbarButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched == menu()) KeepDropDownClear(*menu());
    return QToolButton::eventFilter(watched, event);
}

// The tool button lays its menu against its own edge; only a menu placed so
// (not one opened elsewhere) is moved clear of it.
void DropDownToolbarButton::KeepDropDownClear(QMenu& menu) const {
    const int top = mapToGlobal(QPoint(0, 0)).y();
    const int bottom = top + height();
    const QRect placed = menu.geometry();
    // For a button spanning 100 to 128, a menu at 128 moves to 130. One 90 high placed above, at
    // 10, ends at 100 and moves to 8. The tolerance of 1 absorbs an off-by-one edge.
    if (std::abs(placed.top() - bottom) <= 1)
        menu.move(placed.left(), bottom + DropDownGap);
    else if (std::abs(placed.top() + placed.height() - top) <= 1)
        menu.move(placed.left(), top - DropDownGap - placed.height());
}

void DropDownToolbarButton::TurnChevron(bool open) {
    isOpen_ = open;
    turn_->stop();
    // Starting from the current angle avoids a jump: a menu closed while the chevron stands at 90
    // turns it back from 90 to 0.
    turn_->setStartValue(angle_);
    turn_->setEndValue(open ? OpenAngle : 0.0);
    turn_->start();
}

QColor DropDownToolbarButton::ChevronColor() const {
    const bool lit = underMouse() || hasFocus() || isDown();
    // Disabled is tested first, so it wins even while the pointer is over the button.
    const QString key = !isEnabled() ? QStringLiteral("TextFillColorDisabled")
                        : lit        ? QStringLiteral("TextFillColorPrimary")
                                     : QStringLiteral("TextFillColorSecondary");
    return ThemeResources::Instance().ColorOr(key, palette().color(QPalette::ButtonText));
}

void DropDownToolbarButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    static const QPainterPath chevron = ChevronPath();
    const QRectF bounds = chevron.boundingRect();
    const double scale = ChevronSize / std::max(bounds.width(), bounds.height());
    // At 42 by 28 the centre is x = 42 - 4 - 4 = 34, y = 14.
    const QPointF centre(width() - ChevronRightMargin - ChevronSize / 2.0, height() / 2.0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    painter.rotate(angle_);
    painter.scale(scale, scale);
    // Painter transforms apply to the shape in reverse order: it is centred on the origin, scaled,
    // rotated about its own middle, then moved into place.
    painter.translate(-bounds.center());
    // At 8 pixels the shape's arms are a third of a pixel thick; a hairline
    // around them keeps the chevron legible without changing its extent much.
    const QColor color = ChevronColor();
    painter.fillPath(chevron, color);
    // The pen is scaled along with the path, so its width is divided by the scale first: 8 / 2010
    // is about 0.004, making 0.7 pixels about 176 path units.
    painter.strokePath(chevron, QPen(color, HairlinePixels / scale));
}

}  // namespace Ulzo::Controls
