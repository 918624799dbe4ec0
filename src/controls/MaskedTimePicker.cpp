/*
 * Keeps one optional time in step with the box's text, a bound source and the drop-down's
 * presenter. Typing, confirming in the presenter and the source's own value go through
 * SetSelectedTime, which stores the value, rewrites the text, updates the source and then signals.
 * Typed text becomes a value in CommitText, which refuses what it cannot read and shows the held
 * value again. Presenter connections last from AttachContentPart to DetachContentPart.
 */
#include "controls/MaskedTimePicker.h"

#include <QLineEdit>

#include "DigitText.h"
#include "EntryText.h"
#include "PickerAccessibility.h"
#include "controls/MaskedTimeTextBox.h"
#include "controls/Popup.h"
#include "controls/TimePickerPresenter.h"

namespace Ulzo::Controls {

MaskedTimePicker::MaskedTimePicker(QWidget* parent) : MaskedPickerBase(parent) {
    InstallPickerAccessibility();
    ApplyTemplate(DefaultTemplate());
}

MaskedPickerBase::Template MaskedTimePicker::DefaultTemplate() {
    return [](QWidget& root, QWidget& picker) {
        Popup* popup = BuildCommonParts(root, picker, new MaskedTimeTextBox(&root),
                                        QStringLiteral("MaskedTimePickerDropDownButton"));
        auto* presenter = new TimePickerPresenter(popup);
        // AttachContentPart finds the presenter by this name. In a template without it presenter_
        // stays null and OpenPopup does nothing.
        presenter->setObjectName(QStringLiteral("PART_Presenter"));
        popup->SetContent(presenter);
    };
}

void MaskedTimePicker::AttachContentPart(QWidget& root) {
    presenter_ = root.findChild<TimePickerPresenter*>(QStringLiteral("PART_Presenter"));
    if (!presenter_) return;
    presenter_->SetClockIdentifier(clockIdentifier_);
    presenterConnections_.push_back(
        connect(presenter_, &TimePickerPresenter::Confirmed, this, [this] { OnPresenterConfirmed(); }));
    presenterConnections_.push_back(
        connect(presenter_, &TimePickerPresenter::Dismissed, this, [this] { OnPresenterDismissed(); }));
}

void MaskedTimePicker::DetachContentPart() {
    for (const auto& connection : presenterConnections_) disconnect(connection);
    presenterConnections_.clear();
    presenter_.clear();
}

TimePickerPresenter* MaskedTimePicker::Presenter() const { return presenter_; }

void MaskedTimePicker::SetSelectedTime(std::optional<QTime> value) {
    // An invalid QTime counts as no value, so a held time is always a valid one.
    if (value && !value->isValid()) value.reset();
    // Also ends a round trip: if the source answers the update by setting the same value again,
    // selectedTime_ already holds it and the call stops here.
    if (value == selectedTime_) return;
    selectedTime_ = value;
    UpdateTextFromSelectedTime();
    binding_.UpdateSource(selectedTime_);
    emit SelectedTimeChanged();
}

void MaskedTimePicker::BindSelectedTime(TimeBinding binding) {
    binding_ = std::move(binding);
    // The binding is stored first, so a value taken from the source is also reported back through
    // it.
    binding_.UpdateTarget([this](std::optional<QTime> value) { SetSelectedTime(value); });
}

void MaskedTimePicker::SetClockIdentifier(const QString& identifier) {
    if (identifier == clockIdentifier_) return;
    clockIdentifier_ = identifier;
    emit ClockIdentifierChanged();
}

std::optional<QTime> MaskedTimePicker::Shown(const std::optional<QTime>& value) {
    if (!value) return std::nullopt;
    return QTime(value->hour(), value->minute(), value->second());
}

void MaskedTimePicker::UpdateTextFromSelectedTime() {
    QLineEdit* box = MaskedTextBox();
    if (!box) return;
    UpdateTextGuarded([&] { box->setText(selectedTime_ ? FormatTimeOfDay(*selectedTime_) : QString()); });
}

void MaskedTimePicker::CommitText() {
    QLineEdit* box = MaskedTextBox();
    if (IsUpdatingText() || !box) return;
    const QString text = box->text();
    if (!text.isEmpty() && ContainsAnyDigit(text)) {
        const auto read = ParseTimeOfDayExact(text);
        // A held 09:15:30.250 shows as 09:15:30; committing that text equals Shown and keeps the
        // milliseconds. Typing 09:15:31 differs from both and replaces the value.
        if (read && read != selectedTime_ && read != Shown(selectedTime_)) {
            SetSelectedTime(read);
        } else {
            // Rewrites the box in the standard form, or puts the held value back after unreadable
            // input. The refused text was copied beforehand, so the message can still quote it.
            UpdateTextFromSelectedTime();
            if (!read) {
                QString reason = QStringLiteral("\u201C%1\u201D is not a time of day from 00:00:00 to 23:59:59.").arg(text);
                if (selectedTime_) reason += QStringLiteral(" %1 was kept.").arg(FormatTimeOfDay(*selectedTime_));
                Refuse(reason);
            }
        }
        return;
    }
    // Reached when the text is empty or has no digit, as in "__:__:__": the value is cleared.
    SetSelectedTime(std::nullopt);
    TakeTheSourcesValue();
}

void MaskedTimePicker::TakeTheSourcesValue() {
    if (!binding_.IsBound()) return;
    // Repeated here because SetSelectedTime returns early when the value was already empty. The
    // source is then read back, so a source that puts something else in place of an empty value
    // has that shown in the box.
    binding_.UpdateSource(selectedTime_);
    binding_.UpdateTarget([this](std::optional<QTime> value) { SetSelectedTime(value); });
}

void MaskedTimePicker::OpenPopup() {
    Popup* popup = DropDownPopup();
    if (!popup || !presenter_) return;
    presenter_->SetClockIdentifier(clockIdentifier_);
    // Without a value the presenter starts at the current time, but the picker stays empty until
    // the choice is confirmed.
    presenter_->SetTime(selectedTime_.value_or(QTime::currentTime()));
    popup->Open();
    presenter_->setFocus(Qt::PopupFocusReason);
}

void MaskedTimePicker::OnPresenterConfirmed() {
    // Only confirming takes over the presenter's time; dismissing closes the pop-up and leaves the
    // value as it was.
    if (presenter_) SetSelectedTime(presenter_->Time());
    ClosePopup();
    if (QLineEdit* box = MaskedTextBox()) box->setFocus(Qt::OtherFocusReason);
}

void MaskedTimePicker::OnPresenterDismissed() { ClosePopup(); }

}  // namespace Ulzo::Controls
