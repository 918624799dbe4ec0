#pragma once

#include <QCheckBox>
#include <QColor>
#include <QPointF>
#include <array>
#include <optional>

class QVariantAnimation;

namespace Ulzo::Controls {

// A check box drawn as a round lamp: green when checked, red with a soft glow
// when unchecked, amber while partially checked (no status yet). Colour
// changes fade over 0.3 seconds. The user cannot toggle it.
class StatusLamp : public QCheckBox {
    Q_OBJECT

public:
    static constexpr int TransitionMilliseconds = 300;

    // The gradients of one state: the body top to bottom, and the highlight
    // left to right between two points given as fractions of its box or, when
    // FlareInUnits, in device-independent units from its top-left corner.
    struct Colors {
        std::array<QColor, 3> Filling;
        std::array<QColor, 5> Flare;
        QPointF FlareStart;
        QPointF FlareEnd;
        bool FlareInUnits = false;
        bool Bloom = false;
    };

    explicit StatusLamp(QWidget* parent = nullptr);

    static Colors ColorsFor(std::optional<bool> status);
    std::optional<bool> Status() const;
    void SetStatus(std::optional<bool> status);
    // The colours drawn now, part way through a fade while one runs.
    Colors DisplayedColors() const;
    bool IsTransitionRunning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    // Only the status sets the state; a click or key that reaches the lamp does not.
    void nextCheckState() override;

private:
    Colors from_;
    Colors to_;
    QVariantAnimation* transition_;
};

}  // namespace Ulzo::Controls
