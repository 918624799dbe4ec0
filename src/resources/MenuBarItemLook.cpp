#include "MenuBarItemLook.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionMenuItem>

#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr QMargins ClassPadding(10, 0, 10, 0);

// The option names its item only by text; the bar's first item of that
// text is the one (two items of one text would be one too many anyway).
QMargins PaddingOf(const QMenuBar& bar, const QStyleOptionMenuItem& item) {
    for (const QAction* action : bar.actions())
        if (action->text() == item.text) return Ulzo::Controls::ItemPadding(action).value_or(ClassPadding);
    return ClassPadding;
}

}  // namespace

QSize MenuBarItemSize(const QMenuBar& bar, const QStyleOptionMenuItem& item, const QSize& contentsSize) {
    const QMargins padding = PaddingOf(bar, item);
    return contentsSize.grownBy(padding);
}

void PaintMenuBarItem(const QMenuBar& bar, const QStyleOptionMenuItem& item, QPainter& painter) {
    const AppTheme& theme = AppTheme::Instance();
    const bool enabled = item.state & QStyle::State_Enabled;
    if (item.state & (QStyle::State_Selected | QStyle::State_Sunken))
        painter.fillRect(item.rect, theme.Color("SubtleFillColor"));
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!bar.style()->styleHint(QStyle::SH_UnderlineShortcut, &item, &bar)) alignment |= Qt::TextHideMnemonic;
    const QMargins padding = PaddingOf(bar, item);
    painter.save();
    painter.setPen(theme.Color(enabled ? "TextFillColorPrimary" : "TextFillColorDisabled"));
    painter.drawText(item.rect.marginsRemoved(QMargins(padding.left(), 0, padding.right(), 0)), alignment, item.text);
    painter.restore();
}

}  // namespace Ulzo::Resources
