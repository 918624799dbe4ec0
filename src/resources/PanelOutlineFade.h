#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace Ulzo::Resources {

// The outline of an "applicationPanel" card, which a style sheet cannot
// fade: every change of its colour (the pointer coming on or going off, the
// card's "selected" class added or removed, a theme switch) fades over
// 0.12 s. The card's own border is left transparent; this widget lies over
// the card, lets the pointer through, and strokes the outline in the
// colour of the moment.
class PanelOutlineFade final : public QWidget {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;
    static constexpr double OutlineWidth = 2;
    static constexpr double CornerRadius = 7;

    // Follows a frame that wears "applicationPanel", once; other widgets are
    // left alone.
    static void Follow(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit PanelOutlineFade(QWidget* card);
    QColor Target() const;

    QWidget* card_;
    QVariantAnimation* fade_;
    QColor shown_;
    bool hovered_ = false;
};

}  // namespace Ulzo::Resources
