#pragma once

#include <QStringList>
#include <QWidget>

namespace Ulzo::Controls {

class PagingButton;

// One column of the time pop-up: a list of values (hours, minutes, seconds,
// or AM and PM) that scrolls under a band in its middle row, where the
// chosen value stands. The buttons at its top and bottom, the wheel, the
// arrow keys and a click on a value move it; a long list wraps around.
// The column paints only its values: the pop-up paints the ground and band.
class TimePickerColumn final : public QWidget {
    Q_OBJECT

public:
    static constexpr int RowHeight = 23;
    static constexpr int VisibleRows = 7;
    static constexpr int BandRow = VisibleRows / 2;

    explicit TimePickerColumn(QStringList values, QWidget* parent = nullptr);

    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    // Moves the choice by `steps` values, wrapping in a long list.
    void Step(int steps);
    // The active column shows its chosen value in a heavier weight.
    void SetActive(bool active);
    QRect BandRect() const { return {0, BandRow * RowHeight, width(), RowHeight}; }

    QSize sizeHint() const override;

signals:
    void SelectedIndexChanged(int index);
    // The pointer chose this column.
    void Activated();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool Wraps() const;
    // The value shown `offset` rows from the band, or -1 for none.
    int IndexAtOffset(int offset) const;

    QStringList values_;
    int selected_ = 0;
    bool active_ = false;
    int wheelRemainder_ = 0;
    PagingButton* up_;
    PagingButton* down_;
};

// The text colour of the chosen values on the accent band: the key the
// toolkit's themes define for text on an accent fill when the application
// has it, else whichever of black and white reads better on the band.
QColor TimePickerBandTextColor(const QColor& band);
// The band: the pale accent at 60 % laid over the pop-up's field.
QColor TimePickerBandColor();

}  // namespace Ulzo::Controls
