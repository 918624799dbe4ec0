#pragma once

#include <QFrame>
#include <QString>
#include <QTime>
#include <vector>

namespace Ulzo::Controls {

class TimePickerColumn;

// The content of the time picker's popup: a column each for hours, minutes
// and seconds (and AM or PM on a 12-hour clock) that scroll under one band
// across the middle row, where the chosen time stands, and an accept and a
// dismiss button below. Enter accepts, Escape dismisses; the arrow keys move
// the active column's value (Up, Down) and change the active column (Left,
// Right). The clock identifier is "24HourClock" or "12HourClock". It is 145
// wide, framed and filled in the theme's colours.
class TimePickerPresenter : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QTime Time READ Time WRITE SetTime)
    Q_PROPERTY(QString ClockIdentifier READ ClockIdentifier WRITE SetClockIdentifier)

public:
    static constexpr int Width = 145;
    static constexpr int ButtonRowHeight = 36;

    explicit TimePickerPresenter(QWidget* parent = nullptr);
    ~TimePickerPresenter() override;

    QTime Time() const;
    void SetTime(const QTime& time);
    const QString& ClockIdentifier() const { return clockIdentifier_; }
    void SetClockIdentifier(const QString& identifier);

    // The band across the chosen values, in the presenter's coordinates.
    QRect BandRect() const;

signals:
    void Confirmed();
    void Dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool IsTwelveHour() const;
    void BuildColumns();
    void Activate(std::size_t column);

    QWidget* columnRow_;
    std::vector<TimePickerColumn*> columns_;
    std::size_t activeColumn_ = 0;
    QString clockIdentifier_;
};

}  // namespace Ulzo::Controls
