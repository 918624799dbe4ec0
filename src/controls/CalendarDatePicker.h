#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class QAbstractButton;
class QLineEdit;

namespace Ulzo::Controls {
class Popup;
}

namespace Ulzo::Controls {

class Calendar;
class ChevronTurn;
class EntryFrameTransition;

// A date box with a drop-down calendar, for views that want a plain date
// entry rather than a masked one. It wears the entry controls' look: 24
// high, one rounded frame around the text box ("PART_TextBox") and the
// 32-wide chevron button ("PART_Button"), the same field and frame colours
// at rest, under the pointer, while pressed, with the focus in its text box
// and disabled, and the error colour on the frame while the typed text is
// not a date. The chevron points up while the calendar ("PART_Calendar", in
// "PART_Popup") is open, whatever opened it. A date is typed in the
// culture's short pattern and taken on Enter or when the box loses focus;
// picking a day takes it at once.
class CalendarDatePicker : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool IsDropDownOpen READ IsDropDownOpen WRITE SetIsDropDownOpen NOTIFY IsDropDownOpenChanged)
    Q_PROPERTY(bool HasError READ HasError NOTIFY HasErrorChanged)

public:
    explicit CalendarDatePicker(QWidget* parent = nullptr);

    const std::optional<QDate>& SelectedDate() const { return selectedDate_; }
    void SetSelectedDate(std::optional<QDate> date);

    bool IsDropDownOpen() const;
    void SetIsDropDownOpen(bool open);

    // The typed text is not a date in the pattern.
    bool HasError() const { return hasError_; }

    QLineEdit* TextBox() const { return textBox_; }
    QAbstractButton* Button() const { return button_; }
    Popup* DropDownPopup() const { return popup_; }
    Controls::Calendar* Calendar() const { return calendar_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SelectedDateChanged();
    void IsDropDownOpenChanged(bool open);
    void HasErrorChanged(bool hasError);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ApplyThemeColors();
    QString Pattern() const;
    void CommitText();
    void ShowSelectedDate();
    void SetHasError(bool hasError);

    QLineEdit* textBox_;
    QAbstractButton* button_;
    Popup* popup_;
    Controls::Calendar* calendar_;
    ChevronTurn* chevronTurn_;
    EntryFrameTransition* frameTransition_;
    std::optional<QDate> selectedDate_;
    bool hasError_ = false;
    bool pressed_ = false;
};

}  // namespace Ulzo::Controls
