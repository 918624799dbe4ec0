#pragma once

#include <QProxyStyle>

namespace Ulzo::Resources {

// The metrics and drawings that style sheets cannot express: no focus
// rectangle anywhere (each control's own focus look is its whole focus
// cue), the check box square and mark painted from the theme's colours, the
// sub-menu chevron, menus wearing the style class of their items, and the
// fading fills of list rows and menu-item buttons.
class ControlsProxyStyle final : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

// Paints the 6 x 12 chevron of an item that opens a sub-menu at the start of
// the option's rectangle (its end from right to left), centred vertically.
void PaintSubMenuChevron(const QStyleOption& option, QPainter& painter);

// Paints a check square with its mark into the option's rectangle.
void PaintCheckBoxIndicator(const QStyleOption& option, QPainter& painter);

}  // namespace Ulzo::Resources
