/*
 * Keeps one optional date and time in step with a masked text box, a drop-down calendar and a
 * bound source. Typed text enters through CommitText and a picked day through
 * OnCalendarSelectedDatesChanged; both go by SetDate to SetDateTime, which rewrites the text, then
 * the source, then signals. With the default template the calendar is built on the first call to
 * Calendar(), so calendar_ may be null until then and code that uses it directly has to check. The
 * date range is kept here as well, ready for a calendar that comes later.
 */
#include "controls/MaskedDatePicker.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <utility>

#include "DigitText.h"
#include "EntryText.h"
#include "PickerAccessibility.h"
#include "controls/Calendar.h"
#include "controls/MaskedDateTextBox.h"
#include "controls/Popup.h"
#include "controls/WidgetMarkers.h"
#include "library/Localization.h"

namespace Ulzo::Controls {

MaskedDatePicker::MaskedDatePicker(QWidget* parent)
    : MaskedPickerBase(parent), shortDateFormat_(QString::fromStdString(Library::Localization::ShortDateFormat())) {
    InstallPickerAccessibility();
    // Applied in this constructor's body because only from here on does the object count as a
    // MaskedDatePicker, which the qobject_cast in DefaultTemplate depends on.
    ApplyTemplate(DefaultTemplate());
}

MaskedPickerBase::Template MaskedDatePicker::DefaultTemplate() {
    return [](QWidget& root, QWidget& picker) {
        Popup* popup = BuildCommonParts(root, picker, new MaskedDateTextBox(&root),
                                        QStringLiteral("MaskedDatePickerDropDownButton"));
        // The calendar costs more than the rest of the picker and is seldom
        // opened; a date picker builds it when it is first wanted.
        if (auto* datePicker = qobject_cast<MaskedDatePicker*>(&picker))
            datePicker->calendarPopup_ = popup;
        else
            AddCalendar(*popup);
    };
}

// AttachContentPart finds the calendar by this object name, so the two must stay the same.
QCalendarWidget* MaskedDatePicker::AddCalendar(Popup& popup) {
    auto* calendar = new Controls::Calendar(&popup);
    calendar->setObjectName(QStringLiteral("PART_Calendar"));
    SetStyleClasses(calendar, QStringLiteral("vantelMaskedDatePickerCalendar"));
    popup.SetContent(calendar);
    return calendar;
}

// Finds nothing while the default template's calendar is still deferred; BuildDeferredCalendar
// then does the attaching.
void MaskedDatePicker::AttachContentPart(QWidget& root) {
    calendar_ = root.findChild<QCalendarWidget*>(QStringLiteral("PART_Calendar"));
    if (calendar_) AttachCalendar();
}

// The calendar of the default template, as it would have been had it been
// built with the picker: the same range, and the value's date selected and
// its month shown.
void MaskedDatePicker::BuildDeferredCalendar() {
    // Emptied first, so a build happens at most once for each applied template and Calendar()
    // cannot enter it again.
    const QPointer<Popup> popup = std::exchange(calendarPopup_, nullptr);
    if (!popup || calendar_) return;
    calendar_ = AddCalendar(*popup);
    AttachCalendar();
    if (const std::optional<QDate> date = Date()) {
        calendar_->setSelectedDate(*date);
        calendar_->setCurrentPage(date->year(), date->month());
    }
}

void MaskedDatePicker::AttachCalendar() {
    calendar_->setSelectionMode(QCalendarWidget::SingleSelection);
    // Passes on a range set before there was a calendar.
    if (firstDate_.isValid() || lastDate_.isValid()) SetDateRange(firstDate_, lastDate_);
    // A date is chosen by a click or by Enter; moving through the month with
    // the arrow keys only browses.
    calendarConnections_.push_back(connect(calendar_, &QCalendarWidget::clicked, this,
                                           [this](QDate date) { OnCalendarSelectedDatesChanged(date); }));
    calendarConnections_.push_back(connect(calendar_, &QCalendarWidget::activated, this,
                                           [this](QDate date) { OnCalendarSelectedDatesChanged(date); }));
}

// Forgetting the popup also cancels a calendar still waiting to be built for the old template.
void MaskedDatePicker::DetachContentPart() {
    for (const auto& connection : calendarConnections_) disconnect(connection);
    calendarConnections_.clear();
    calendar_.clear();
    calendarPopup_.clear();
}

QCalendarWidget* MaskedDatePicker::Calendar() const {
    // Asking for the calendar is wanting it.
    if (calendarPopup_) const_cast<MaskedDatePicker*>(this)->BuildDeferredCalendar();
    return calendar_;
}

// An invalid date counts as no value. The early return on an equal value also ends the round trip
// when the source hands back what it was just given.
void MaskedDatePicker::SetDateTime(std::optional<QDateTime> value) {
    if (value && !value->isValid()) value.reset();
    if (value == dateTime_) return;
    dateTime_ = value;
    UpdateTextFromDateTime();
    binding_.UpdateSource(dateTime_);
    emit DateTimeChanged();
}

// The source's value replaces the picker's own at once.
void MaskedDatePicker::BindDateTime(DateBinding binding) {
    binding_ = std::move(binding);
    binding_.UpdateTarget([this](std::optional<QDateTime> value) { SetDateTime(std::move(value)); });
}

std::optional<QDate> MaskedDatePicker::Date() const {
    if (!dateTime_) return std::nullopt;
    return dateTime_->date();
}

void MaskedDatePicker::SetDate(std::optional<QDate> date) {
    if (!date || !date->isValid()) {
        SetDateTime(std::nullopt);
        return;
    }
    if (!dateTime_) {
        SetDateTime(QDateTime(*date, QTime(0, 0)));
        return;
    }
    // The time of day survives a change of date: 5 March 14:30 set to 9 March becomes 9 March
    // 14:30.
    QDateTime value = *dateTime_;
    value.setDate(*date);
    SetDateTime(value);
}

void MaskedDatePicker::SetShortDateFormat(const QString& format) {
    // QString treats null and empty as equal, but here null means the localized format, so
    // nullness is compared too.
    if (format == shortDateFormat_ && format.isNull() == shortDateFormat_.isNull()) return;
    shortDateFormat_ = format;
    UpdateTextFromDateTime();
    emit ShortDateFormatChanged();
}

QString MaskedDatePicker::EffectiveFormat() const {
    return shortDateFormat_.isNull() ? QString::fromStdString(Library::Localization::ShortDateFormat())
                                     : shortDateFormat_;
}

void MaskedDatePicker::UpdateTextFromDateTime() {
    QLineEdit* box = MaskedTextBox();
    if (!box) return;
    // Text set inside the guard is not taken for typing, as CommitText returns while
    // IsUpdatingText() holds.
    UpdateTextGuarded([&] {
        const std::optional<QDate> date = Date();
        box->setText(date ? FormatDate(*date, EffectiveFormat()) : QString());
        // The calendar is left alone while the user is looking at it.
        if (!calendar_ || IsPopupOpen()) return;
        if (date) {
            calendar_->setSelectedDate(*date);
            calendar_->setCurrentPage(date->year(), date->month());
        }
    });
}

// Text without a digit, such as bare separators, clears the value. Otherwise it must match the
// format exactly and lie in the range.
void MaskedDatePicker::CommitText() {
    QLineEdit* box = MaskedTextBox();
    if (IsUpdatingText() || !box) return;
    const QString text = box->text();
    if (!text.isEmpty() && ContainsAnyDigit(text)) {
        const auto read = ParseDateExact(text, EffectiveFormat());
        if (read && IsWithinRange(*read) && read != Date()) {
            SetDate(read);
        } else {
            // Reached for a refused text and for the date already held; both put the value's own
            // text back, and only the refusal gives a reason.
            UpdateTextFromDateTime();
            if (!read || !IsWithinRange(*read)) RefuseText(text, read.has_value());
        }
        return;
    }
    SetDateTime(std::nullopt);
    // The source may not have accepted the empty value, so the picker ends up showing what the
    // source really holds.
    TakeTheSourcesValue();
}

// An invalid date leaves that end open, and the calendar then gets year 1 or 9999 instead. The
// value already held is not checked again.
void MaskedDatePicker::SetDateRange(const QDate& first, const QDate& last) {
    firstDate_ = first;
    lastDate_ = last;
    if (calendar_)
        calendar_->setDateRange(first.isValid() ? first : QDate(1, 1, 1), last.isValid() ? last : QDate(9999, 12, 31));
}

// Both ends belong to the range: with 1 to 10 May, 10 May passes and 11 May does not.
bool MaskedDatePicker::IsWithinRange(const QDate& date) const {
    return (!firstDate_.isValid() || date >= firstDate_) && (!lastDate_.isValid() || date <= lastDate_);
}

// When outOfRange is set at least one end is valid, so the last branch can rely on lastDate_.
void MaskedDatePicker::RefuseText(const QString& text, bool outOfRange) {
    const QString format = EffectiveFormat();
    QString reason;
    if (!outOfRange) {
        reason = QStringLiteral("\u201C%1\u201D is not a date in the form %2.").arg(text, format.toUpper());
    } else if (firstDate_.isValid() && lastDate_.isValid()) {
        reason = QStringLiteral("Dates from %1 to %2 can be entered.")
                     .arg(FormatDate(firstDate_, format), FormatDate(lastDate_, format));
    } else if (firstDate_.isValid()) {
        reason = QStringLiteral("Dates from %1 on can be entered.").arg(FormatDate(firstDate_, format));
    } else {
        reason = QStringLiteral("Dates up to %1 can be entered.").arg(FormatDate(lastDate_, format));
    }
    if (const auto kept = Date()) reason += QStringLiteral(" %1 was kept.").arg(FormatDate(*kept, format));
    Refuse(reason);
}

void MaskedDatePicker::TakeTheSourcesValue() {
    if (!binding_.IsBound()) return;
    binding_.UpdateSource(dateTime_);
    binding_.UpdateTarget([this](std::optional<QDateTime> value) { SetDateTime(std::move(value)); });
}

void MaskedDatePicker::OpenPopup() {
    Popup* popup = DropDownPopup();
    // Calendar() builds a deferred calendar here, which is why calendar_ can be used directly
    // below.
    if (!popup || !Calendar()) return;
    const std::optional<QDate> date = Date();
    const QDate shown = date.value_or(QDate::currentDate());
    if (date) calendar_->setSelectedDate(*date);
    calendar_->setCurrentPage(shown.year(), shown.month());
    popup->Open();
    calendar_->setFocus(Qt::PopupFocusReason);
}

void MaskedDatePicker::OnCalendarSelectedDatesChanged(const QDate& date) {
    if (!calendar_ || !date.isValid()) return;
    // Set while the popup is still open, so UpdateTextFromDateTime leaves the calendar's selection
    // and page alone.
    SetDate(date);
    ClosePopup();
    if (QLineEdit* box = MaskedTextBox()) box->setFocus(Qt::OtherFocusReason);
}

}  // namespace Ulzo::Controls
