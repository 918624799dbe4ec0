#pragma once

#include <QObject>

#include "study_viewmodels/IEphemerisStudySettingsViewModel.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QWidget;

namespace Ulzo::Controls {
class Dropdown;
}

namespace Ulzo::StudyViews {

// The date-range panel's rows about the clock the dates are read on: the
// time scale, what that clock is (the zone and its offset at the start, or
// the scale), and whether steps of a day or longer keep the wall-clock time.
class DateRangeClockRows final : public QObject {
    Q_OBJECT
public:
    using ISettings = Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel;

    // What the keep-clock-time box says, where it applies and where not.
    static const QString KeepClockTimeApplies;
    static const QString KeepClockTimeDoesNotApply;

    // Adds the rows from `firstRow` on.
    DateRangeClockRows(QGridLayout& grid, int firstRow, QWidget& panel);

    // Binds the dropdown and the box, their connections living with `scope`.
    void Bind(ISettings& settings, QObject* scope);
    // Shows the study's state: on every change of its settings.
    void Read(ISettings& settings, bool locked);

    Controls::Dropdown* TimeScaleDropdown() const { return timeScale_; }
    QLabel* ClockLabel() const { return clock_; }
    QCheckBox* KeepClockTimeBox() const { return keepClockTime_; }

private:
    Controls::Dropdown* timeScale_;
    QLabel* clock_;
    QCheckBox* keepClockTime_;
};

}  // namespace Ulzo::StudyViews
