/*
 * Lays out the editors for a study's date range and ties them to one settings object at a time. An
 * edit goes through a binding's setter into the settings; their Changed signal then brings
 * ReadStudy, which refreshes the locks, the values and the tooltips. setViewModel owns the switch
 * between studies: it clears the old bindings, deletes the scope object that holds the
 * connections, and builds both anew. The setters capture the settings as a raw pointer, so the
 * panel must be given another study, or null, before the current one is destroyed.
 */
#include "study_views/EphemerisDateRangePanel.h"

#include <QGridLayout>

#include "controls/Dropdown.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/WidgetMarkers.h"
#include "ephemeris/DateBounds.h"
#include "library/Localization.h"
#include "study_views/DateRangeClockRows.h"
#include "study_views/EnumChoiceDropdownBinding.h"
#include "study_views/LocalDateTimeConversions.h"
#include "study_views/RunSpanNote.h"
#include "study_views/SettingsPanelLayout.h"
#include "study_views/TimeColumnRows.h"

namespace Ulzo::StudyViews {

using Convert = LocalDateTimeConversions;

EphemerisDateRangePanel::EphemerisDateRangePanel(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("EphemerisDateRangePanelControl"));
    auto* grid = SettingsPanelLayout::Create(this);
    const auto dateFormat = QString::fromStdString(Library::Localization::ShortDateFormat());

    startDate_ = new Controls::MaskedDatePicker(this);
    Controls::SetAutomationId(startDate_, QStringLiteral("StartDatePicker"));
    startDate_->SetShortDateFormat(dateFormat);
    startTime_ = new Controls::MaskedTimePicker(this);
    Controls::SetAutomationId(startTime_, QStringLiteral("StartTimePicker"));
    endDate_ = new Controls::MaskedDatePicker(this);
    Controls::SetAutomationId(endDate_, QStringLiteral("EndDatePicker"));
    endDate_->SetShortDateFormat(dateFormat);
    // Past the supported dates the data files run out part way through a run.
    for (auto* picker : {startDate_, endDate_})
        picker->SetDateRange(QDate(EphemerisEngine::DateBounds::MinYear, 1, 1),
                             QDate(EphemerisEngine::DateBounds::MaxYear, 1, 1));
    interval_ = new Controls::PositiveIntegerTextBox(this);
    Controls::SetAutomationId(interval_, QStringLiteral("IntervalTextBox"));
    interval_->setProperty("elementName", QStringLiteral("IntervalNumericTextBox"));
    Controls::SetStyleClasses(interval_, QStringLiteral("regularTextBox"));
    timeUnit_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(timeUnit_, QStringLiteral("TimeUnitDropdown"));

    SettingsPanelLayout::AddRow(*grid, 0, QStringLiteral("Start Date"), startDate_);
    SettingsPanelLayout::AddRow(*grid, 1, QStringLiteral("Start Time"), startTime_);
    SettingsPanelLayout::AddRow(*grid, 2, QStringLiteral("End Date"), endDate_);
    SettingsPanelLayout::AddRow(*grid, 3, QStringLiteral("Interval"), interval_);
    SettingsPanelLayout::AddRow(*grid, 4, QStringLiteral("Time Unit"), timeUnit_);
    // Last, in its own row, so rows added above leave it where it is.
    spanNote_ = new RunSpanNote(this);
    grid->addWidget(spanNote_, 99, 0, 1, 2);
    // The clock rows take grid rows 5 to 7, three from the first row given, so the time column
    // rows start at 8. Another clock row would mean moving that start too.
    clockRows_ = new DateRangeClockRows(*grid, 5, *this);
    timeColumns_ = new TimeColumnRows(*grid, 8, *this);
}

// Unbinds while the child editors still exist, since QWidget deletes its children only after this
// body has run. With no study set, the call returns at once.
EphemerisDateRangePanel::~EphemerisDateRangePanel() { setViewModel(nullptr); }

void EphemerisDateRangePanel::setViewModel(ISettings* settings) {
    // Setting the same study again keeps the present bindings and does not read the study anew.
    if (settings == settings_) return;
    // Takes with it each connection made with the scope as context, including those of the
    // dropdowns. The QPointer turns null by itself, so a later call with no new scope deletes
    // nothing. The empty bindings that follow replace the callbacks that captured the old study.
    delete bindingScope_;
    startDate_->BindDateTime({});
    startTime_->BindSelectedTime({});
    endDate_->BindDateTime({});
    interval_->BindNumber({});
    spanNote_->setViewModel(settings);
    settings_ = settings;
    if (!settings_) return;

    // One scope for each study, so that a switch can drop its connections together without
    // tracking them singly.
    bindingScope_ = new QObject(this);
    QObject* scope = bindingScope_;
    ISettings* study = settings_;
    // No value from a picker or the box leaves the study as it is.
    startDate_->BindDateTime({[study] { return std::optional<QDateTime>(Convert::ToDateTime(study->StartDateTime())); },
                              [study](const std::optional<QDateTime>& value) {
                                  // Both tests are needed, as an optional can hold a QDateTime
                                  // that is itself invalid.
                                  if (value && value->isValid()) study->SetStartDateTime(Convert::FromDateTime(*value));
                              }});
    startTime_->BindSelectedTime({[study] { return std::optional<QTime>(Convert::ToTime(study->StartTime())); },
                                  [study](const std::optional<QTime>& time) {
                                      if (time && time->isValid()) study->SetStartTime(Convert::FromTime(*time));
                                  }});
    endDate_->BindDateTime({[study] { return std::optional<QDateTime>(Convert::ToDateTime(study->EndDateTime())); },
                            [study](const std::optional<QDateTime>& value) {
                                if (value && value->isValid()) study->SetEndDateTime(Convert::FromDateTime(*value));
                            }});
    interval_->BindNumber({[study] { return std::optional<int>(study->Interval()); },
                           [study](const std::optional<int>& number) {
                               if (number) study->SetInterval(*number);
                           }});
    BindEnumChoiceDropdown(*timeUnit_, settings_->TimeUnitChoice(), scope);
    clockRows_->Bind(*settings_, scope);
    // The getter dereferences TimeColumns() on each call, so the rows are bound only for a study
    // that has them. For a study without them, ReadStudy shows default columns and locks the rows.
    if (settings_->TimeColumns())
        timeColumns_->Bind([study] { return *study->TimeColumns(); },
                           [study](const Records::TimeColumns& columns) { study->SetTimeColumns(columns); }, scope);
    // A single signal stands for a change to any setting, so the whole panel is read again each
    // time. Connecting emits nothing, hence the first read made by hand.
    connect(&settings_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, scope, [this] { ReadStudy(); });
    ReadStudy();
}

void EphemerisDateRangePanel::ReadStudy() {
    if (!settings_) return;
    const bool locked = settings_->IsLocked();
    startDate_->SetIsLocked(locked);
    endDate_->SetIsLocked(locked);
    startTime_->setEnabled(!locked);
    interval_->setEnabled(!locked);
    timeUnit_->SetIsLocked(locked);
    clockRows_->Read(*settings_, locked);
    const auto* timeColumns = settings_->TimeColumns();
    // The rows are locked for either reason: the study is locked, or it has no time columns to
    // write to.
    timeColumns_->Read(timeColumns ? *timeColumns : Records::TimeColumns{}, locked || !timeColumns);
    // Values the study changed itself (a preset, a default) reach the editors.
    const auto start = Convert::ToDateTime(settings_->StartDateTime());
    // Each editor is written only where it differs from the study, so a value that was typed here
    // and kept unchanged is not set on its editor again.
    if (startDate_->DateTime() != start) startDate_->SetDateTime(start);
    const auto end = Convert::ToDateTime(settings_->EndDateTime());
    if (endDate_->DateTime() != end) endDate_->SetDateTime(end);
    const auto startTime = Convert::ToTime(settings_->StartTime());
    if (startTime_->SelectedTime() != startTime) startTime_->SetSelectedTime(startTime);
    if (interval_->Number() != settings_->Interval()) interval_->SetNumber(settings_->Interval());
    ShowRunBlock();
}

// The field that keeps the study from running says why, as the Run button does.
void EphemerisDateRangePanel::ShowRunBlock() {
    using Ulzo::StudyViewModels::RunSetting;
    // Read afresh on each pass, because any change to the settings may bring a block, move it to
    // another field or lift it.
    const auto block = settings_->CurrentRunBlock();
    // Gives the reason to the one field the block names and an empty string to the others. A block
    // on EndDate, for example, puts its reason on the end date and blank text on the start date
    // and interval, in place of any earlier reason. A block on some other setting leaves all three
    // blank.
    const auto reasonFor = [&block](RunSetting setting) {
        return block && block->Setting == setting ? QString::fromStdString(block->Reason) : QString();
    };
    Controls::SetOwnToolTip(*startDate_, reasonFor(RunSetting::StartDate));
    Controls::SetOwnToolTip(*endDate_, reasonFor(RunSetting::EndDate));
    Controls::SetOwnToolTip(*interval_, reasonFor(RunSetting::Interval));
}

}  // namespace Ulzo::StudyViews
