#pragma once

#include <QPointer>
#include <QWidget>

#include "controls/EntryControlsFwd.h"
#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

namespace Ulzo::StudyViews {

class DateRangeClockRows;
class TimeColumnRows;
class RunSpanNote;

// Start date, start time, end date, interval and time unit of a study, its
// time scale, and below them the records a run will make. An
// emptied entry writes nothing back: the study's values cannot be blank.
class EphemerisDateRangePanel : public QWidget {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    explicit EphemerisDateRangePanel(QWidget* parent = nullptr);
    ~EphemerisDateRangePanel() override;

    void setViewModel(ISettings* settings);
    ISettings* viewModel() const { return settings_; }

    Controls::MaskedDatePicker* StartDatePicker() const { return startDate_; }
    Controls::MaskedTimePicker* StartTimePicker() const { return startTime_; }
    Controls::MaskedDatePicker* EndDatePicker() const { return endDate_; }
    Controls::PositiveIntegerTextBox* IntervalNumericTextBox() const { return interval_; }
    Controls::Dropdown* TimeUnitDropdown() const { return timeUnit_; }
    RunSpanNote* SpanNote() const { return spanNote_; }
    DateRangeClockRows& ClockRows() const { return *clockRows_; }
    TimeColumnRows& TimeColumns() const { return *timeColumns_; }

private:
    void ReadStudy();
    void ShowRunBlock();

    ISettings* settings_ = nullptr;
    QPointer<QObject> bindingScope_;
    Controls::MaskedDatePicker* startDate_;
    Controls::MaskedTimePicker* startTime_;
    Controls::MaskedDatePicker* endDate_;
    Controls::PositiveIntegerTextBox* interval_;
    Controls::Dropdown* timeUnit_;
    RunSpanNote* spanNote_;
    DateRangeClockRows* clockRows_;
    TimeColumnRows* timeColumns_;
};

}  // namespace Ulzo::StudyViews
