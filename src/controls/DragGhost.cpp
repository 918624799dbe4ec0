/*
 * Builds a translucent, click-through frame around a widget and places it on an overlay. Showing
 * sets the frame up once; each later pointer position needs only a move, which uses the same
 * placement rule.
 */
#include "controls/DragGhost.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <cmath>

#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {
constexpr int Padding = 4;
constexpr int CornerRadius = 4;
}  // namespace

QFrame* DragGhost::Show(QWidget* overlay, int width, QWidget* content, QPointF pointer, double grabOffset) {
    auto* ghost = new QFrame(overlay);
    ghost->setObjectName(QStringLiteral("DragGhost"));
    ghost->setAttribute(Qt::WA_TransparentForMouseEvents);
    ghost->setFixedWidth(width);
    if (const auto background = ThemeResources::Instance().FindColor(QString::fromLatin1(BackgroundResourceKey))) {
        ghost->setStyleSheet(QStringLiteral("QFrame#DragGhost { background-color: %1; border-radius: %2px; }")
                                 .arg(background->name(QColor::HexArgb))
                                 .arg(CornerRadius));
    }
    auto* layout = new QVBoxLayout(ghost);
    layout->setContentsMargins(Padding, Padding, Padding, Padding);
    // The layout makes the frame the content's parent, so deleting the frame deletes the content
    // too.
    layout->addWidget(content);
    auto* opacity = new QGraphicsOpacityEffect(ghost);
    opacity->setOpacity(Opacity);
    ghost->setGraphicsEffect(opacity);
    // The height must be settled before the move, which centres the frame on half of it.
    ghost->adjustSize();
    MoveTo(ghost, pointer, grabOffset);
    ghost->show();
    ghost->raise();
    return ghost;
}

void DragGhost::MoveTo(QFrame* ghost, QPointF pointer, double grabOffset) {
    // With the pointer at (200, 100), a grab offset of 30 and a height of 40, the frame goes to
    // (170, 80).
    ghost->move(static_cast<int>(std::lround(pointer.x() - grabOffset)),
                static_cast<int>(std::lround(pointer.y() - ghost->height() / 2.0)));
}

}  // namespace Ulzo::Controls
