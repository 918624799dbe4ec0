#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace Ulzo::ApplicationWindow {

// An indeterminate progress ring: an arc that turns while the ring is active
// and is not drawn at all otherwise.
class ActivityRing final : public QWidget {
    Q_OBJECT

public:
    explicit ActivityRing(QWidget* parent = nullptr);

    bool IsActive() const { return active_; }
    void SetIsActive(bool active);
    void SetColor(const QColor& color);
    int Angle() const { return angle_; }

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool active_ = false;
    int angle_ = 0;
    QColor color_{0x00, 0x80, 0x00};
    QTimer timer_;
};

}  // namespace Ulzo::ApplicationWindow
