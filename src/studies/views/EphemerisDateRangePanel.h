#pragma once

#include <QPointer>
#include <QWidget>

#include "studies/viewmodels/IEphemerisStudySettingsViewModel.h"

namespace Vantel::Controls::Input {
class Dropdown;
class MaskedDatePicker;
class MaskedTimePicker;
class PositiveIntegerTextBox;
}  // namespace Vantel::Controls::Input

namespace Vantel::Controls::SwissEph {

class DateRangeClockRows;
class RunSpanNote;

// Start date, start time, end date, interval and time unit of a study, its
// time scale, and below them the records a run will make. An
// emptied entry writes nothing back: the study's values cannot be blank.
class EphemerisDateRangePanel : public QWidget {
    Q_OBJECT
public:
    using ISettings = ViewModels::IEphemerisStudySettingsViewModel;

    explicit EphemerisDateRangePanel(QWidget* parent = nullptr);
    ~EphemerisDateRangePanel() override;

    void setViewModel(ISettings* settings);
    ISettings* viewModel() const { return settings_; }

    Input::MaskedDatePicker* StartDatePicker() const { return startDate_; }
    Input::MaskedTimePicker* StartTimePicker() const { return startTime_; }
    Input::MaskedDatePicker* EndDatePicker() const { return endDate_; }
    Input::PositiveIntegerTextBox* IntervalNumericTextBox() const { return interval_; }
    Input::Dropdown* TimeUnitDropdown() const { return timeUnit_; }
    RunSpanNote* SpanNote() const { return spanNote_; }
    DateRangeClockRows& ClockRows() const { return *clockRows_; }

private:
    void ReadStudy();
    void ShowRunBlock();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    Input::MaskedDatePicker* startDate_;
    Input::MaskedTimePicker* startTime_;
    Input::MaskedDatePicker* endDate_;
    Input::PositiveIntegerTextBox* interval_;
    Input::Dropdown* timeUnit_;
    RunSpanNote* spanNote_;
    DateRangeClockRows* clockRows_;
};

}  // namespace Vantel::Controls::SwissEph
