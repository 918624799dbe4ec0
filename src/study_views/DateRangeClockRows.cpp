/*
 * Builds three settings rows for the clock a study's dates are read on, and keeps them in step
 * with that study. The constructor only creates and places the widgets, with the panel as parent
 * of both them and this object. Bind then carries edits from the dropdown and the box to the
 * settings, while Read carries the settings back to the widgets. Bind adds connections each time
 * it runs, so a caller gives it a fresh scope for each study and drops the old one.
 */
#include "study_views/DateRangeClockRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

#include "controls/Dropdown.h"
#include "controls/WidgetMarkers.h"
#include "study_views/EnumChoiceDropdownBinding.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

const QString DateRangeClockRows::KeepClockTimeApplies = QStringLiteral(
    "Days, months and years stay at the start's clock time when the zone's offset changes (00:00 stays 00:00); "
    "otherwise every step is the same length of universal time.");
const QString DateRangeClockRows::KeepClockTimeDoesNotApply =
    QStringLiteral("Applies to local time with steps of a day or longer; shorter steps stay evenly spaced.");

DateRangeClockRows::DateRangeClockRows(QGridLayout& grid, int firstRow, QWidget& panel) : QObject(&panel) {
    timeScale_ = new Controls::Dropdown(&panel);
    Controls::SetAutomationId(timeScale_, QStringLiteral("TimeScaleDropdown"));
    clock_ = new QLabel(&panel);
    Controls::SetAutomationId(clock_, QStringLiteral("ClockLabel"));
    Controls::SetStyleClasses(clock_, QStringLiteral("regularLabel"));
    clock_->setWordWrap(true);
    clock_->setContentsMargins(0, SettingsPanelLayout::TopMargin / 2, 0, 0);
    keepClockTime_ = new QCheckBox(QStringLiteral("Keep the clock time"), &panel);
    Controls::SetAutomationId(keepClockTime_, QStringLiteral("KeepClockTimeCheckBox"));
    keepClockTime_->setContentsMargins(0, SettingsPanelLayout::TopMargin, 0, 0);

    SettingsPanelLayout::AddRow(grid, firstRow, QStringLiteral("Time Scale"), timeScale_);
    SettingsPanelLayout::AddRow(grid, firstRow + 1, QString(), clock_, false);
    SettingsPanelLayout::AddRow(grid, firstRow + 2, QString(), keepClockTime_, false);
}

void DateRangeClockRows::Bind(ISettings& settings, QObject* scope) {
    // A study may offer no time scale choice. The dropdown then stays unbound here, and Read
    // disables it.
    if (auto* choice = settings.TimeScaleChoice()) BindEnumChoiceDropdown(*timeScale_, *choice, scope);
    ISettings* study = &settings;
    // The lambda holds a raw pointer to the settings, so the scope that carries this connection
    // must go before they do. The comparison ends the echo when Read ticks the box from the
    // study's own value.
    connect(keepClockTime_, &QCheckBox::toggled, scope, [study](bool checked) {
        if (study->KeepClockTime() != checked) study->SetKeepClockTime(checked);
    });
}

void DateRangeClockRows::Read(ISettings& settings, bool locked) {
    timeScale_->SetIsLocked(locked);
    timeScale_->setEnabled(settings.TimeScaleChoice() != nullptr);
    const QString clock = QString::fromStdString(settings.ClockText());
    clock_->setText(clock.isEmpty() ? QString() : QStringLiteral("Dates are read in ") + clock);
    // A zone's name and offset wrap onto a second line in the settings
    // column, which a crowded panel would otherwise squeeze away.
    clock_->ensurePolished();
    // Reserves the top margin plus two text lines: with a margin of 4 and a line spacing of 16
    // that is 36 pixels. The label is polished first so that the metrics come from its styled
    // font. An empty clock text reserves nothing.
    clock_->setMinimumHeight(
        clock.isEmpty() ? 0 : clock_->contentsMargins().top() + 2 * clock_->fontMetrics().lineSpacing());
    clock_->setToolTip(QStringLiteral("The start and end dates, the steps and the Date Time column are read in %1.")
                           .arg(clock.isEmpty() ? QStringLiteral("local time") : clock));
    const bool applies = settings.KeepClockTimeApplies();
    keepClockTime_->setEnabled(applies && !locked);
    keepClockTime_->setToolTip(applies ? KeepClockTimeApplies : KeepClockTimeDoesNotApply);
    if (keepClockTime_->isChecked() != settings.KeepClockTime()) keepClockTime_->setChecked(settings.KeepClockTime());
}

}  // namespace Ulzo::StudyViews
