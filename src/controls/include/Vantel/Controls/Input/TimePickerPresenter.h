#pragma once

#include <QFrame>
#include <QString>
#include <QTime>

class QTimeEdit;

namespace Vantel::Controls::Input {

// The content of the time picker's popup: hours, minutes and seconds to
// choose, with an accept and a dismiss button. Enter accepts, Escape
// dismisses. The clock identifier is "24HourClock" or "12HourClock".
class TimePickerPresenter : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QTime Time READ Time WRITE SetTime)
    Q_PROPERTY(QString ClockIdentifier READ ClockIdentifier WRITE SetClockIdentifier)

public:
    explicit TimePickerPresenter(QWidget* parent = nullptr);

    QTime Time() const;
    void SetTime(const QTime& time);
    const QString& ClockIdentifier() const { return clockIdentifier_; }
    void SetClockIdentifier(const QString& identifier);

signals:
    void Confirmed();
    void Dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTimeEdit* timeEdit_;
    QString clockIdentifier_;
};

}  // namespace Vantel::Controls::Input
