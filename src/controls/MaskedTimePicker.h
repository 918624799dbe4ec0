#pragma once

#include <QPointer>
#include <QString>
#include <QTime>
#include <optional>

#include "controls/MaskedPickerBase.h"
#include "controls/SourceBinding.h"

namespace Ulzo::Controls {

class TimePickerPresenter;

// Time-of-day entry: a masked box showing hours, minutes and seconds
// ("hh:mm:ss", milliseconds not shown) and a drop-down presenter to choose a
// time with. Commits like the masked date picker; a value with milliseconds
// that shows as the typed text is kept as it is.
//
// Template parts beyond the common ones: "PART_Presenter", the popup's
// TimePickerPresenter.
class MaskedTimePicker : public MaskedPickerBase {
    Q_OBJECT
    Q_PROPERTY(std::optional<QTime> SelectedTime READ SelectedTime WRITE SetSelectedTime NOTIFY SelectedTimeChanged)
    Q_PROPERTY(QString ClockIdentifier READ ClockIdentifier WRITE SetClockIdentifier NOTIFY ClockIdentifierChanged)

public:
    using TimeBinding = SourceBinding<std::optional<QTime>>;

    explicit MaskedTimePicker(QWidget* parent = nullptr);

    // A masked time box, the drop-down button (style class
    // "MaskedTimePickerDropDownButton") and the popup with its presenter.
    static Template DefaultTemplate();

    const std::optional<QTime>& SelectedTime() const { return selectedTime_; }
    void SetSelectedTime(std::optional<QTime> value);
    // Two-way, as MaskedDatePicker::BindDateTime.
    void BindSelectedTime(TimeBinding binding);

    // Handed to the presenter when the template is applied and at each opening.
    const QString& ClockIdentifier() const { return clockIdentifier_; }
    void SetClockIdentifier(const QString& identifier);

    TimePickerPresenter* Presenter() const;

signals:
    void SelectedTimeChanged();
    void ClockIdentifierChanged();

protected:
    void AttachContentPart(QWidget& root) override;
    void DetachContentPart() override;
    void UpdateText() override { UpdateTextFromSelectedTime(); }
    void CommitText() override;
    void OpenPopup() override;

private:
    // The value as the box shows it: without its milliseconds.
    static std::optional<QTime> Shown(const std::optional<QTime>& value);
    void UpdateTextFromSelectedTime();
    void TakeTheSourcesValue();
    void OnPresenterConfirmed();
    void OnPresenterDismissed();

    std::optional<QTime> selectedTime_;
    QString clockIdentifier_ = QStringLiteral("24HourClock");
    TimeBinding binding_;
    QPointer<TimePickerPresenter> presenter_;
    std::vector<QMetaObject::Connection> presenterConnections_;
};

}  // namespace Ulzo::Controls
