/*
 * Lays out one column of default settings and keeps its controls in step with a
 * DefaultSettingsViewModel it does not own. Edits go from a control to a setter; a change notice
 * comes back through ReadSettings, which leaves alone the pickers that already agree. A change of
 * the location list goes through ReadLocations, which refills the dropdown and then calls
 * ReadSettings to restore the selection. While readingSettings_ is set, the location dropdown's
 * signal is the panel's own doing and is not written back. Rebinding deletes the scope object that
 * the connections hang on.
 */
#include "DefaultSettingsPanel.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QLabel>

#include "app_viewmodels/DefaultSettingsViewModel.h"
#include "controls/Dropdown.h"
#include "controls/EntryFrame.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/WidgetMarkers.h"
#include "dialog_services/ThemeColor.h"
#include "library/Localization.h"
#include "objectmodel/ModelChanges.h"
#include "study_views/AyanamsaSettingsBlock.h"
#include "study_views/CellFormatSettingsBlock.h"
#include "study_views/DateRangeClockRows.h"
#include "study_views/EnumChoiceDropdownBinding.h"
#include "study_views/LocalDateTimeConversions.h"
#include "study_views/TimeColumnRows.h"

namespace Ulzo::StudyKindViews {

namespace {

using namespace Ulzo::Controls;
using Ulzo::Controls::SetAutomationId;
using Convert = Ulzo::StudyViews::LocalDateTimeConversions;

constexpr int CaptionWidth = 100;
constexpr int RowGap = 10;
constexpr int TitleGap = 15;
constexpr int TitlePixels = 14;

// The pickers exchange a date with a time; midnight fills the time, and the setters below use the
// date alone.
std::optional<QDateTime> AtMidnight(const QDate& date) { return QDateTime(date, QTime(0, 0)); }

}  // namespace

// A shared location as a dropdown item under its name.
class DefaultSettingsPanel::LocationItem final : public Ulzo::Library::INamedItem {
public:
    explicit LocationItem(std::shared_ptr<Ulzo::EphemerisEngine::Location> location) : location_(std::move(location)) {}
    // Read through to the shared location, so an item kept across a refill gives the location's
    // present name.
    const std::string& Name() const override { return location_->Name; }
    const std::shared_ptr<Ulzo::EphemerisEngine::Location>& Location() const { return location_; }

private:
    std::shared_ptr<Ulzo::EphemerisEngine::Location> location_;
};

DefaultSettingsPanel::DefaultSettingsPanel(const QString& title, const QString& namePrefix, QWidget* parent)
    : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnMinimumWidth(0, CaptionWidth);
    grid->setColumnStretch(1, 1);

    auto* heading = new QLabel(title, this);
    QFont font = heading->font();
    font.setPixelSize(TitlePixels);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setContentsMargins(0, 0, 0, TitleGap);
    Ulzo::DialogServices::ThemeColor::BindForeground(heading, QStringLiteral("TextFillColorSecondary"));
    grid->addWidget(heading, 0, 0, 1, 2);

    int row = 1;
    // Holds `row` by reference and moves it on, so the order of the calls is the order on screen.
    // The first row needs no gap of its own, as the heading's bottom margin already sets it off.
    auto addRow = [&](const QString& caption, QWidget* control, const QString& name) {
        SetAutomationId(control, namePrefix + name);
        auto* label = new QLabel(caption, this);
        Ulzo::Controls::SetStyleClasses(label, QStringLiteral("regularLabel"));
        label->setFixedWidth(CaptionWidth);
        grid->addWidget(label, row, 0);
        // Entry controls keep their own height, so the gap above them is the
        // row's, not a margin inside the control.
        if (row > 1) {
            label->setContentsMargins(0, RowGap, 0, 0);
            // The caption makes the whole row taller by the gap: an entry height of 30 would give
            // a row of 40. The control, aligned to the bottom, then sits level with the caption's
            // text.
            label->setMinimumHeight(RowGap + Ulzo::Controls::EntryControlHeight);
            grid->addWidget(control, row, 1, Qt::AlignBottom);
        } else {
            grid->addWidget(control, row, 1);
        }
        ++row;
    };
    const QString dateFormat = QString::fromStdString(Ulzo::Library::Localization::ShortDateFormat());
    LocationDropdown = new Dropdown(this);
    addRow(QStringLiteral("Location"), LocationDropdown, QStringLiteral("LocationDropdown"));
    ZodiacDropdown = new Dropdown(this);
    addRow(QStringLiteral("Zodiac System"), ZodiacDropdown, QStringLiteral("ZodiacDropdown"));
    ReferencePlaneDropdown = new Dropdown(this);
    addRow(QStringLiteral("Ref. Plane"), ReferencePlaneDropdown, QStringLiteral("ReferencePlaneDropdown"));
    StartDatePicker = new MaskedDatePicker(this);
    StartDatePicker->SetShortDateFormat(dateFormat);
    addRow(QStringLiteral("Start Date"), StartDatePicker, QStringLiteral("StartDatePicker"));
    StartTimePicker = new MaskedTimePicker(this);
    addRow(QStringLiteral("Start Time"), StartTimePicker, QStringLiteral("StartTimePicker"));
    EndDatePicker = new MaskedDatePicker(this);
    EndDatePicker->SetShortDateFormat(dateFormat);
    addRow(QStringLiteral("End Date"), EndDatePicker, QStringLiteral("EndDatePicker"));
    IntervalTextBox = new PositiveIntegerTextBox(this);
    Ulzo::Controls::SetStyleClasses(IntervalTextBox, QStringLiteral("regularTextBox"));
    addRow(QStringLiteral("Interval"), IntervalTextBox, QStringLiteral("IntervalTextBox"));
    TimeUnitDropdown = new Dropdown(this);
    addRow(QStringLiteral("Time Unit"), TimeUnitDropdown, QStringLiteral("TimeUnitDropdown"));
    TimeScaleDropdown = new Dropdown(this);
    addRow(QStringLiteral("Time Scale"), TimeScaleDropdown, QStringLiteral("TimeScaleDropdown"));
    KeepClockTimeBox = new QCheckBox(QStringLiteral("Keep the clock time"), this);
    SetAutomationId(KeepClockTimeBox, namePrefix + QStringLiteral("KeepClockTimeCheckBox"));
    KeepClockTimeBox->setContentsMargins(0, RowGap, 0, 0);
    // The nine captioned rows fill 1 to 9, so this box takes row 10, the two blocks below take 11
    // and 12, and the time columns are handed row 13. A row added above shifts them all by itself.
    grid->addWidget(KeepClockTimeBox, row++, 1);
    // The study panel's own blocks, their captions in this panel's column.
    AyanamsaSettings = new Ulzo::StudyViews::AyanamsaSettingsBlock(this, CaptionWidth);
    grid->addWidget(AyanamsaSettings, row++, 0, 1, 2);
    CellFormatSettings = new Ulzo::StudyViews::CellFormatSettingsBlock(this, CaptionWidth);
    grid->addWidget(CellFormatSettings, row++, 0, 1, 2);
    // The editor has the height for a row each; its window's least height is set for them.
    TimeColumns = new Ulzo::StudyViews::TimeColumnRows(*grid, row, *this, namePrefix,
                                                       Ulzo::StudyViews::TimeColumnRows::Arrangement::RowEach);
}

// Unbinds while the child controls still exist, since QWidget deletes them only after this body. A
// panel that is already unbound returns at once.
DefaultSettingsPanel::~DefaultSettingsPanel() { setViewModel(nullptr); }

// The settings must outlive the binding: whoever owns them passes null or other settings here
// before they go. Passing the same ones again changes nothing.
void DefaultSettingsPanel::setViewModel(AppViewModels::DefaultSettingsViewModel* settings) {
    if (settings == settings_) return;
    // Qt drops the connections made with the scope as their context when it is deleted, so signals
    // of the former settings no longer reach this panel. The picker and number bindings are not
    // tied to the scope and are emptied one by one below.
    delete bindingScope_;
    StartDatePicker->BindDateTime({});
    StartTimePicker->BindSelectedTime({});
    EndDatePicker->BindDateTime({});
    IntervalTextBox->BindNumber({});
    AyanamsaSettings->setViewModel(settings);
    CellFormatSettings->setViewModel(settings);
    settings_ = settings;
    if (!settings_) return;

    bindingScope_ = new QObject(this);
    QObject* scope = bindingScope_;
    // The functions below capture this copy and not the member, so a callback writes to the
    // settings it was bound to, whatever settings_ holds by then.
    auto* side = settings_;
    // Items before selections, so a selection is looked up in a list that is in place.
    ReadLocations();
    Ulzo::ObjectModel::ConnectEveryChange(&side->Locations(), scope, [this] { ReadLocations(); });
    connect(LocationDropdown, &Dropdown::SelectedItemChanged, scope, [this, side] {
        // Refilling the list or showing the stored location also changes the selected item; taking
        // that for the user's choice could overwrite the setting with a passing state.
        if (readingSettings_) return;
        auto item = std::dynamic_pointer_cast<const LocationItem>(LocationDropdown->SelectedItem());
        // A cleared selection gives no item and keeps the stored location, and choosing the
        // location already stored sets nothing.
        if (item && item->Location() != side->SelectedLocation()) side->SetSelectedLocation(item->Location());
    });
    Ulzo::StudyViews::BindEnumChoiceDropdown(*ZodiacDropdown, side->ZodiacSystemChoice(), scope);
    Ulzo::StudyViews::BindEnumChoiceDropdown(*ReferencePlaneDropdown, side->ReferencePlaneChoice(), scope);
    Ulzo::StudyViews::BindEnumChoiceDropdown(*TimeUnitDropdown, side->TimeUnitChoice(), scope);
    Ulzo::StudyViews::BindEnumChoiceDropdown(*TimeScaleDropdown, side->TimeScaleChoice(), scope);
    connect(KeepClockTimeBox, &QCheckBox::toggled, scope, [side](bool checked) { side->SetKeepClockTime(checked); });
    TimeColumns->Bind([side] { return side->TimeColumns(); },
                      [side](const Ulzo::Records::TimeColumns& columns) { side->SetTimeColumns(columns); }, scope);
    // No value from a picker or the box leaves the setting as it is.
    // The settings hold a date and a separate start time: the pickers edit the date only.
    StartDatePicker->BindDateTime({[side] { return AtMidnight(Convert::ToDate(side->StartDateTime())); },
                                   [side](const std::optional<QDateTime>& value) {
                                       if (value && value->isValid())
                                           side->SetStartDateTime(Convert::FromDate(value->date()));
                                   }});
    StartTimePicker->BindSelectedTime({[side] { return std::optional<QTime>(Convert::ToTime(side->StartTime())); },
                                       [side](const std::optional<QTime>& time) {
                                           if (time && time->isValid()) side->SetStartTime(Convert::FromTime(*time));
                                       }});
    EndDatePicker->BindDateTime({[side] { return AtMidnight(Convert::ToDate(side->EndDateTime())); },
                                 [side](const std::optional<QDateTime>& value) {
                                     if (value && value->isValid())
                                         side->SetEndDateTime(Convert::FromDate(value->date()));
                                 }});
    IntervalTextBox->BindNumber({[side] { return std::optional<int>(side->Interval()); },
                                 [side](const std::optional<int>& number) {
                                     if (number) side->SetInterval(*number);
                                 }});
    connect(&side->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, scope, [this] { ReadSettings(); });
    // Changed reports later changes only, so the controls get their first values here, after their
    // bindings are in place.
    ReadSettings();
}

// Reuses the item of a location that is still listed, matched by its address, so the dropdown sees
// the same object as before. Going from A, B to B, C keeps B's item, makes one for C and lets A's
// go. Needs settings_ to be set.
void DefaultSettingsPanel::ReadLocations() {
    std::map<const Ulzo::EphemerisEngine::Location*, std::shared_ptr<LocationItem>> kept;
    std::vector<Dropdown::NamedItemPtr> items;
    for (const auto& location : settings_->Locations()) {
        if (!location) continue;
        const auto found = locationItems_.find(location.get());
        auto item = found != locationItems_.end() ? found->second : std::make_shared<LocationItem>(location);
        kept[location.get()] = item;
        items.push_back(item);
    }
    // Replaced as a whole, so locations no longer listed cannot be found by ReadSettings.
    locationItems_ = std::move(kept);
    readingSettings_ = true;
    LocationDropdown->SetItems(std::move(items));
    readingSettings_ = false;
    // SetItems may have altered the selection; the settings were shielded from that by the flag,
    // so the right item is looked up from them again.
    ReadSettings();
}

void DefaultSettingsPanel::ReadSettings() {
    if (!settings_) return;
    const auto& selected = settings_->SelectedLocation();
    // A stored location that is missing from the list finds no item, which leaves the dropdown
    // without a selection.
    const auto found = selected ? locationItems_.find(selected.get()) : locationItems_.end();
    readingSettings_ = true;
    LocationDropdown->SetSelectedItem(found != locationItems_.end() ? found->second : nullptr);
    readingSettings_ = false;
    // Taken from the settings and not from the item, so a stored location outside the list is
    // still shown by name.
    LocationDropdown->SetText(selected ? QString::fromStdString(selected->Name) : QString());
    const auto startDate = Convert::ToDate(settings_->StartDateTime());
    // Comparing first keeps a change of some other setting from rewriting this picker; the end
    // date and start time are treated alike.
    if (StartDatePicker->Date() != startDate) StartDatePicker->SetDate(startDate);
    const auto endDate = Convert::ToDate(settings_->EndDateTime());
    if (EndDatePicker->Date() != endDate) EndDatePicker->SetDate(endDate);
    const auto startTime = Convert::ToTime(settings_->StartTime());
    if (StartTimePicker->SelectedTime() != startTime) StartTimePicker->SetSelectedTime(startTime);
    if (IntervalTextBox->Number() != settings_->Interval()) IntervalTextBox->SetNumber(settings_->Interval());
    const bool keepClockApplies = settings_->KeepClockTimeApplies();
    // A box that does not apply is disabled but goes on showing the stored choice, with the tool
    // tip giving the reason.
    KeepClockTimeBox->setEnabled(keepClockApplies);
    KeepClockTimeBox->setToolTip(keepClockApplies ? Ulzo::StudyViews::DateRangeClockRows::KeepClockTimeApplies
                                                  : Ulzo::StudyViews::DateRangeClockRows::KeepClockTimeDoesNotApply);
    // setChecked emits toggled, which calls the setter. The value it passes is the one just read,
    // so the settings receive what they already hold, and the comparison limits even that to a
    // real difference.
    if (KeepClockTimeBox->isChecked() != settings_->KeepClockTime())
        KeepClockTimeBox->setChecked(settings_->KeepClockTime());
    TimeColumns->Read(settings_->TimeColumns(), false);
}

}  // namespace Ulzo::StudyKindViews
