#pragma once

#include <QObject>

class QVariantAnimation;
class QWidget;

namespace Ulzo::Controls {

// The turn of a picker's drop-down chevron: it points down while the pop-up
// is closed and turns over 0.15 s to point up while it is open, and back.
// The owner repaints at each step.
class ChevronTurn final : public QObject {
    Q_OBJECT

public:
    explicit ChevronTurn(QWidget& owner);

    // Turns towards open (180 degrees) or closed (0); a hidden owner turns at once.
    void TurnTo(bool open);
    double Degrees() const { return degrees_; }

private:
    QWidget& owner_;
    QVariantAnimation* animation_;
    double degrees_ = 0;
};

}  // namespace Ulzo::Controls
