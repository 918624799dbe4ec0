#pragma once

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <functional>
#include <memory>

#include "Vantel/DialogServices/StreamGeometry.h"

namespace Ulzo::Resources {

// Draws a shape at whatever size a view asks for (aspect kept, centred), in
// the colour that the colour function gives for the icon's mode at that
// moment, so a themed colour is current at every repaint.
class GlyphIconEngine final : public QIconEngine {
public:
    using ColorForMode = std::function<QColor(QIcon::Mode mode)>;

    GlyphIconEngine(std::shared_ptr<const Vantel::DialogServices::StreamGeometry> geometry, ColorForMode color);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    std::shared_ptr<const Vantel::DialogServices::StreamGeometry> geometry_;
    ColorForMode color_;
};

}  // namespace Ulzo::Resources
