#pragma once

#include <QProxyStyle>

#include "CheckBoxFades.h"

namespace Ulzo::Resources {

// The metrics and drawings that style sheets cannot express: no focus
// rectangle anywhere (each control's own focus look is its whole focus
// cue), the check box square and mark painted from the theme's colours, the
// sub-menu chevron, menu entries sized and painted by their own class, menus
// wearing the style class of their items and fading in as they open,
// menu-bar items sized and painted with their own padding, and the fades of
// list rows, tab lines, panel outlines, menu-item buttons and text boxes'
// fields.
class ControlsProxyStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    // A menu entry is sized and painted by its own class (MenuItemLook.h).
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // A combo box opens its list below itself, each item drawn by the list
    // (as list items, which the style sheet colours), not as menu entries
    // over the box.
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    mutable CheckBoxFades checkBoxFades_;
};

// Paints a check square with its mark into the option's rectangle in the
// look given; the outline's width is the option's state's.
void PaintCheckBoxIndicator(const QStyleOption& option, QPainter& painter, const CheckBoxLook& look);

// The look of a check box's square and mark in the option's state.
CheckBoxLook CheckBoxStateLook(const QStyleOption& option);

// Paints the 6 x 12 chevron of an item that opens a sub-menu at the start of
// the option's rectangle (its end from right to left), centred vertically.
void PaintSubMenuChevron(const QStyleOption& option, QPainter& painter);

}  // namespace Ulzo::Resources
