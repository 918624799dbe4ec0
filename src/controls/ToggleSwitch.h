#pragma once

#include <QColor>

#include "controls/TransitioningButton.h"

namespace Ulzo::Controls {

// An on/off switch: a rounded track with a knob that stands left while off
// and right while on, and the button's text beside it. With the style class
// FlatClass the track keeps the entry fields' neutral fill in both states and
// only the knob tells the state; without it the track of an "on" switch takes
// the accent colour. Colour changes and the knob's travel run over
// TransitionMilliseconds.
class ToggleSwitch : public TransitioningButton {
    Q_OBJECT

public:
    static constexpr const char* FlatClass = "toggleSwitch";
    static constexpr int TransitionMilliseconds = 150;

    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the track lies within the switch.
    QRect TrackRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void HoldShownLook() override;
    bool hitButton(const QPoint& position) const override;

private:
    struct Look {
        QColor TrackFill;
        QColor TrackStroke;
        double TrackStrokeWidth = 1;
        QColor Knob;
        double KnobTravel = 0;  // 0 at the left end, 1 at the right
    };

    Look TargetLook() const;
    Look DisplayedLook() const;

    Look from_;
};

}  // namespace Ulzo::Controls
