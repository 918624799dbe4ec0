#pragma once

#include <QFrame>

namespace Ulzo::Controls {

// A frame whose style sheet draws a rounded outline and whose content is cut
// off at the rounded corners: a style-sheet radius rounds only the frame's own
// background, so a grid's header would still paint square corners across it.
// The content widgets are masked to the inside of the outline.
class RoundedClipFrame : public QFrame {
    Q_OBJECT

public:
    explicit RoundedClipFrame(QWidget* parent = nullptr);

    // The outline's outer corner radius; the bottom corners stay square unless
    // they are rounded too (a list's frame).
    void SetCornerRadius(int radius);
    int CornerRadius() const { return cornerRadius_; }
    void SetRoundsBottomCorners(bool rounds);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClipContent();
    void Clip(QWidget& widget);

    int cornerRadius_ = 7;
    bool roundsBottomCorners_ = false;
};

}  // namespace Ulzo::Controls
