#pragma once

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <functional>
#include <memory>

#include "dialog_services/StreamGeometry.h"

namespace Ulzo::DialogServices {

// Draws a shape at whatever size a view asks for (aspect kept, centred), in
// the colour that the colour function gives for the icon's mode at that
// moment, so a themed colour is current at every repaint.
class GlyphIconEngine final : public QIconEngine {
public:
    using ColorForMode = std::function<QColor(QIcon::Mode mode)>;

    GlyphIconEngine(std::shared_ptr<const StreamGeometry> geometry, ColorForMode color);

    // Colours from the theme's resources, read at each repaint: the first key
    // normally, the active key (when given) while the icon's host is pointed
    // at or pressed, and the disabled key when disabled. A key the theme
    // lacks falls back to the palette's text colour.
    static ColorForMode ThemeColors(QString colorKey, QString disabledColorKey, QString activeColorKey = {});

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    std::shared_ptr<const StreamGeometry> geometry_;
    ColorForMode color_;
};

}  // namespace Ulzo::DialogServices
