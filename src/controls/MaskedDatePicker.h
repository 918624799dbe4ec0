#pragma once

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QString>
#include <optional>

#include "controls/MaskedPickerBase.h"
#include "controls/SourceBinding.h"

class QCalendarWidget;

namespace Ulzo::Controls {
class Popup;
}

namespace Ulzo::Controls {

// Date entry: a masked box for typing a date in the culture's short pattern
// and a drop-down calendar. The text is committed on Enter and when the box
// loses focus; a text that is not a date in the pattern returns to the
// current value and says why (see MaskedPickerBase::Refuse), as does a date
// outside the picker's range; a blank one clears the value (unless the bound
// source keeps a date).
// The value is a date-time of which the picker edits the date only: a new
// date, typed or picked, keeps the time of day (and time spec) of the value
// it replaces, and starts at midnight when there was none.
//
// Template parts beyond the common ones: "PART_Calendar", the popup's calendar.
class MaskedDatePicker : public MaskedPickerBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QDateTime> DateTime READ DateTime WRITE SetDateTime NOTIFY DateTimeChanged)
    Q_PROPERTY(QString ShortDateFormat READ ShortDateFormat WRITE SetShortDateFormat NOTIFY ShortDateFormatChanged)

public:
    using DateBinding = SourceBinding<std::optional<QDateTime>>;

    explicit MaskedDatePicker(QWidget* parent = nullptr);

    // The picker's look: a masked date box, the drop-down button (style class
    // "MaskedDatePickerDropDownButton") and the popup with its calendar
    // (style class "vantelMaskedDatePickerCalendar").
    static Template DefaultTemplate();

    const std::optional<QDateTime>& DateTime() const { return dateTime_; }
    // An invalid date-time counts as none.
    void SetDateTime(std::optional<QDateTime> value);
    // The date of the value, for callers that deal in dates only.
    std::optional<QDate> Date() const;
    // Changes the date only, as typing or picking one does.
    void SetDate(std::optional<QDate> date);
    // Two-way: every change goes to the source, and the source's value is
    // taken now and after a blank commit.
    void BindDateTime(DateBinding binding);

    // The pattern the date shows and is read in; a null string stands for the
    // culture's short date pattern.
    QString ShortDateFormat() const { return shortDateFormat_; }
    void SetShortDateFormat(const QString& format);

    // The dates that can be typed or picked, both ends included; an invalid
    // end leaves that side open.
    void SetDateRange(const QDate& first, const QDate& last);

    // The popup's calendar; the default template's is built on the first
    // call (or the first opening), not with the picker.
    QCalendarWidget* Calendar() const;

signals:
    void DateTimeChanged();
    void ShortDateFormatChanged();

protected:
    void AttachContentPart(QWidget& root) override;
    void DetachContentPart() override;
    void UpdateText() override { UpdateTextFromDateTime(); }
    void CommitText() override;
    void OpenPopup() override;

private:
    static QCalendarWidget* AddCalendar(Popup& popup);
    void BuildDeferredCalendar();
    void AttachCalendar();
    QString EffectiveFormat() const;
    void UpdateTextFromDateTime();
    void TakeTheSourcesValue();
    void OnCalendarSelectedDatesChanged(const QDate& date);
    bool IsWithinRange(const QDate& date) const;
    void RefuseText(const QString& text, bool outOfRange);

    std::optional<QDateTime> dateTime_;
    QString shortDateFormat_;
    QDate firstDate_;
    QDate lastDate_;
    DateBinding binding_;
    QPointer<QCalendarWidget> calendar_;
    // The default template's popup while its calendar is not yet built.
    QPointer<Popup> calendarPopup_;
    std::vector<QMetaObject::Connection> calendarConnections_;
};

}  // namespace Ulzo::Controls
