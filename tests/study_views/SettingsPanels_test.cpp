/*
 * Drives the settings panels of an ephemeris study against a fake study whose values are plain
 * fields. Edits go from a panel's control through the view model's setters or choice facets into
 * those fields, and changes on the study's side come back to the controls through change signals.
 * The tests check both directions, along with locking, refused or emptied entries, and the texts
 * that explain a field. A field written directly announces nothing, so a test does that before
 * attaching the panel or follows it with a call that signals. Panels mostly stay unshown, so
 * visibility is asked relative to the panel.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <chrono>

#include "FakePresetManager.h"
#include "controls/Dropdown.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/PositiveIntegerTextBox.h"
#include "controls/PresetsFlyoutMenu.h"
#include "objectmodel/RelayCommand.h"
#include "study_views/AyanamsaSettingsBlock.h"
#include "study_views/BasicEphemerisSettingsPanel.h"
#include "study_views/CellFormatSettingsBlock.h"
#include "study_views/DateRangeClockRows.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/LocalDateTimeConversions.h"
#include "study_views/RunSpanNote.h"
#include "study_views/TimeColumnRows.h"

using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using namespace Ulzo::EphemerisEngine;
using Ulzo::ObjectModel::Command;
using Ulzo::ObjectModel::RelayCommand;

namespace {

// Satisfies the interface with two shared commands that do nothing. They are members, so the
// references handed out stay valid as long as this object does.
class NoPresetCommands : public Ulzo::Presets::IPresetCommands {
public:
    Command& NewCmd() override { return none; }
    Command& ClearDefaultCmd() override { return none; }
    PresetCommand& ApplyCmd() override { return nonePreset; }
    PresetCommand& SetDefaultCmd() override { return nonePreset; }
    PresetCommand& RenameCmd() override { return nonePreset; }
    PresetCommand& ReplaceCmd() override { return nonePreset; }
    PresetCommand& DeleteCmd() override { return nonePreset; }
    RelayCommand none{[]() {}};
    Ulzo::ObjectModel::RelayCommandOf<PresetPtr> nonePreset{[](const PresetPtr&) {}};
};

// A study's settings as plain fields, announcing every change.
class FakeSettings : public Ulzo::StudyViewModels::IEphemerisStudySettingsViewModel {
public:
    // The list of origins decides what the origin choice offers; passing a single one makes a
    // study whose origin is fixed. The choice is built here and not beside its field because it
    // needs that argument.
    explicit FakeSettings(std::vector<CoordinateOrigin> origins = {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric})
        : origin_([this] { return origin; }, [this](CoordinateOrigin v) { origin = v; }, {}, origins) {
        // One place is saved but not selected, so the study starts with its own "Home Town", which
        // is not in the list.
        locations.Add(std::make_shared<Ulzo::EphemerisEngine::Location>("Paris", "Europe/Paris", 48.85, 2.35, 0));
    }
    bool IsLocked() const override { return locked; }
    LocationCollection& Locations() override { return locations; }
    const Ulzo::EphemerisEngine::Location& Location() const override { return location; }
    const LocationPtr& SelectedLocation() const override { return selected; }
    // Choosing a place also copies it into the study's own location. A null choice clears only the
    // selection and leaves the location as it was.
    void SetSelectedLocation(LocationPtr value) override {
        selected = value;
        if (value) location = *value;
        emit notifier.Changed();
    }
    Ulzo::Presets::IPresetManager<Ulzo::Presets::EphemerisPreset>& EphemerisPresetManager() override { return presets; }
    Ulzo::Presets::IPresetCommands& EphemerisPresetCommands() override { return commands; }
    EnumChoiceFacet<ZodiacSystem>& ZodiacSystemChoice() override { return zodiac_; }
    EnumChoiceFacet<CoordinateOrigin>& CoordinateOriginChoice() override { return origin_; }
    EnumChoiceFacet<ReferencePlane>& ReferencePlaneChoice() override { return plane_; }
    LocalDateTime StartDateTime() const override { return start; }
    void SetStartDateTime(LocalDateTime value) override {
        start = value;
        emit notifier.Changed();
    }
    // The start time has a field of its own next to the start date; setting one does not alter the
    // other.
    Ticks StartTime() const override { return startTime; }
    void SetStartTime(Ticks value) override {
        startTime = value;
        emit notifier.Changed();
    }
    LocalDateTime EndDateTime() const override { return end; }
    void SetEndDateTime(LocalDateTime value) override {
        end = value;
        emit notifier.Changed();
    }
    int Interval() const override { return interval; }
    void SetInterval(int value) override {
        interval = value;
        emit notifier.Changed();
    }
    EnumChoiceFacet<TimeUnit>& TimeUnitChoice() override { return unit_; }
    EnumChoiceFacet<TimeScale>* TimeScaleChoice() override { return &scale_; }
    // Every scale other than Local gives the text "UTC" here.
    std::string ClockText() const override { return scale == TimeScale::Local ? "Europe/Paris, UTC+01:00" : "UTC"; }
    bool KeepClockTime() const override { return keepClockTime; }
    void SetKeepClockTime(bool value) override {
        keepClockTime = value;
        emit notifier.Changed();
    }
    bool KeepClockTimeApplies() const override { return scale == TimeScale::Local; }
    const Ulzo::Records::TimeColumns* TimeColumns() const override { return &timeColumns; }
    void SetTimeColumns(const Ulzo::Records::TimeColumns& value) override {
        timeColumns = value;
        emit notifier.Changed();
    }
    std::optional<double> AyanamsaAtStart() const override { return ayanamsaAtStart; }
    Ulzo::StudyViewModels::ChangeNotifier& Notifier() override { return notifier; }
    std::optional<Ulzo::StudyViewModels::RunBlock> CurrentRunBlock() const override { return block; }
    Ulzo::StudyViewModels::AyanamsaAndFormatSettings& AyanamsaAndFormat() override { return ayanamsaAndFormat; }
    const Ulzo::StudyViewModels::PlannedRecordCount& PlannedRecords() const override { return plannedRecords; }

    // Announces after changing the flag, so that panels which read IsLocked on the signal see the
    // new state.
    void Lock(bool value) {
        locked = value;
        emit notifier.Changed();
    }

    // These fields are public so that tests can read results and arrange states. Writing one sends
    // no signal; an attached panel learns of it only through a later setter, Lock or Refresh.
    bool locked = false;
    Ulzo::StudyViewModels::ChangeNotifier notifier;
    LocationCollection locations;
    Ulzo::EphemerisEngine::Location location{"Home Town", "UTC", 1, 2, 0};
    LocationPtr selected;
    PresetFakes::FakePresetManager<Ulzo::Presets::EphemerisPreset> presets;
    NoPresetCommands commands;
    ZodiacSystem zodiac = ZodiacSystem::Tropical;
    CoordinateOrigin origin = CoordinateOrigin::Geocentric;
    ReferencePlane plane = ReferencePlane::Ecliptic;
    TimeUnit unit = TimeUnit::Days;
    TimeScale scale = TimeScale::Local;
    bool keepClockTime = false;
    Ulzo::Records::TimeColumns timeColumns;
    // 24 degrees, 44 minutes and 30.25 seconds, which is 24.7417361 in decimal degrees. Both forms
    // are checked in the test of the value label.
    std::optional<double> ayanamsaAtStart = 24.0 + 44.0 / 60 + 30.25 / 3600;
    LocalDateTime start = LocalDateTimeConversions::FromDate(QDate(2024, 1, 1));
    LocalDateTime end = LocalDateTimeConversions::FromDate(QDate(2024, 2, 1));
    Ticks startTime{};
    int interval = 3;
    std::optional<Ulzo::StudyViewModels::RunBlock> block;
    Ayanamsa ayanamsa;
    CellFormat format;
    int edits = 0;
    // Edits made through this object land in the two fields above, which must therefore be
    // declared before it. The callback only counts; it does not emit the notifier.
    Ulzo::StudyViewModels::AyanamsaAndFormatSettings ayanamsaAndFormat{ayanamsa, format, [this] { ++edits; }};
    std::optional<std::int64_t> plannedCount;
    // Reads plannedCount through the function it is given, so a test changes the count first and
    // then calls Refresh.
    Ulzo::StudyViewModels::PlannedRecordCount plannedRecords{[this] { return plannedCount; }};

private:
    // The facets read and write the public fields through these functions. Except for the time
    // scale, the setters leave the notifier alone, so a panel's reaction to such a choice does not
    // come from the fake's Changed signal.
    EnumChoiceFacet<ZodiacSystem> zodiac_{[this] { return zodiac; }, [this](ZodiacSystem v) { zodiac = v; }};
    EnumChoiceFacet<CoordinateOrigin> origin_;
    EnumChoiceFacet<ReferencePlane> plane_{[this] { return plane; }, [this](ReferencePlane v) { plane = v; }};
    // Emits Changed as well, because ClockText and KeepClockTimeApplies both depend on the scale
    // and have no signal of their own.
    EnumChoiceFacet<TimeScale> scale_{[this] { return scale; },
                                      [this](TimeScale v) {
                                          scale = v;
                                          emit notifier.Changed();
                                      }};
    EnumChoiceFacet<TimeUnit> unit_{[this] { return unit; }, [this](TimeUnit v) { unit = v; }};
};

}  // namespace

TEST(BasicEphemerisSettingsPanel, ShowsTheStudysOwnLocationAndWritesChoicesThroughTheFacets) {
    FakeSettings settings;
    BasicEphemerisSettingsPanel panel;
    // The panel gets a bare pointer. In each test the settings are declared before the panel and
    // so outlive it.
    panel.setViewModel(&settings);
    EXPECT_EQ(panel.LocationDropdown()->Text(), QStringLiteral("Home Town"));
    EXPECT_EQ(panel.ZodiacDropdown()->Text(), QStringLiteral("Tropical"));

    // Position 1 in the zodiac choice is Sidereal.
    panel.ZodiacDropdown()->SetSelectedItem(settings.ZodiacSystemChoice().Items().at(1));
    EXPECT_EQ(settings.zodiac, ZodiacSystem::Sidereal);
    // An emptied dropdown is no choice, so the study must keep the value it had.
    panel.ZodiacDropdown()->SetSelectedItem(nullptr);
    EXPECT_EQ(settings.zodiac, ZodiacSystem::Sidereal);

    ASSERT_EQ(settings.locations.Count(), 1u);
    // A change from the study's side: the dropdown has to follow the notifier without having been
    // touched itself.
    settings.SetSelectedLocation(settings.locations[0]);
    EXPECT_EQ(panel.LocationDropdown()->Text(), QStringLiteral("Paris"));
    ASSERT_TRUE(panel.LocationDropdown()->SelectedItem());
    EXPECT_EQ(panel.LocationDropdown()->SelectedItem()->Name(), "Paris");
    panel.setViewModel(nullptr);
}

namespace {

// Reads the rows of the inner combo box, which are what the user sees in the list. If that box is
// not found the result is an empty list, and the comparison fails without a crash.
QStringList OfferedNames(BasicEphemerisSettingsPanel& panel) {
    auto* combo = panel.LocationDropdown()->findChild<QComboBox*>(QStringLiteral("DropdownComboBox"));
    QStringList names;
    for (int i = 0; combo && i < combo->count(); ++i) names << combo->itemText(i);
    return names;
}

}  // namespace

// The study's place used to be missing from the list: with no saved place
// the list did not open, and once places were saved it could not be chosen
// again.
TEST(BasicEphemerisSettingsPanel, TheLocationListAlwaysOffersTheStudysPlaceAndSaysWherePlacesAreAdded) {
    FakeSettings settings;
    // Removes the saved Paris, leaving a study that has only its own place.
    settings.locations.Clear();
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    EXPECT_EQ(OfferedNames(panel), QStringList{QStringLiteral("Home Town")});
    EXPECT_TRUE(panel.LocationDropdown()->toolTip().contains(QStringLiteral("Edit > Locations")));
    ASSERT_TRUE(panel.LocationDropdown()->SelectedItem());
    // Picks the entry that is already shown. Writing it back would turn the study's own place into
    // a selection, so selected has to stay null.
    panel.LocationDropdown()->SetSelectedItem(panel.LocationDropdown()->SelectedItem());
    EXPECT_FALSE(settings.selected) << "the study's own place is no new choice";

    // Added while the panel is attached: the list must pick up the new place and still show the
    // study's own one as chosen.
    settings.locations.Add(std::make_shared<Ulzo::EphemerisEngine::Location>("Paris", "Europe/Paris", 48.85, 2.35, 0));
    EXPECT_EQ(OfferedNames(panel), (QStringList{QStringLiteral("Home Town"), QStringLiteral("Paris")}));
    EXPECT_EQ(panel.LocationDropdown()->SelectedItem()->Name(), "Home Town");

    // A saved place of the same name is not offered twice.
    settings.locations.Add(std::make_shared<Ulzo::EphemerisEngine::Location>("Home Town", "UTC", 1.5, 2, 0));
    EXPECT_EQ(OfferedNames(panel), (QStringList{QStringLiteral("Paris"), QStringLiteral("Home Town")}));

    // Position 0 is Paris. Since it is a saved place, no extra entry is needed; the "Home Town"
    // that remains is the saved one.
    settings.SetSelectedLocation(settings.locations[0]);
    EXPECT_EQ(OfferedNames(panel), (QStringList{QStringLiteral("Paris"), QStringLiteral("Home Town")}))
        << "the study's place is in the list now";
    EXPECT_EQ(panel.LocationDropdown()->SelectedItem()->Name(), "Paris");
    panel.setViewModel(nullptr);
}

TEST(BasicEphemerisSettingsPanel, LocksEveryEditorWithTheStudyAndHidesAFixedOrigin) {
    FakeSettings settings({CoordinateOrigin::Heliocentric});
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    // isHidden tells whether a widget was hidden explicitly. isVisible would be of no use here,
    // because the panel is never shown and everything in it counts as invisible.
    EXPECT_TRUE(panel.CoordinateOriginDropdown()->isHidden());
    EXPECT_TRUE(panel.CoordinateOriginLabel()->isHidden());
    settings.Lock(true);
    for (auto* dropdown : {panel.LocationDropdown(), panel.ZodiacDropdown(), panel.ReferencePlaneDropdown()})
        EXPECT_TRUE(dropdown->IsLocked());
    settings.Lock(false);
    EXPECT_FALSE(panel.ZodiacDropdown()->IsLocked());
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, ANewDateKeepsTheStudysTimeOfDay) {
    FakeSettings settings;
    const auto evening = std::chrono::hours(18) + std::chrono::minutes(45);
    // Written before the panel is attached, so no signal is needed for the panel to start with
    // 18:45.
    settings.end = LocalDateTimeConversions::FromDate(QDate(2024, 2, 1)) + evening;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    auto* box = panel.EndDatePicker()->MaskedTextBox();
    // The text is typed in the picker's own format, with the C locale so that the result does not
    // depend on the machine's language.
    box->setText(QLocale::c().toString(QDate(2024, 5, 6), panel.EndDatePicker()->ShortDateFormat()));
    // Return commits the typed text; setText alone only fills the box.
    QTest::keyClick(box, Qt::Key_Return);
    // Only the date part may change. A panel that wrote the picker's bare date would move the end
    // to midnight and lose 18:45.
    EXPECT_EQ(settings.end, LocalDateTimeConversions::FromDate(QDate(2024, 5, 6)) + evening);
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, TheFieldThatKeepsTheStudyFromRunningSaysWhyAndDatesStayInRange) {
    FakeSettings settings;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    settings.block =
        Ulzo::StudyViewModels::RunBlock{Ulzo::StudyViewModels::RunSetting::EndDate, "The end must be after the start."};
    // The block was written silently; this setter emits the signal on which the panel reads it.
    // The same pairing is used for the interval below.
    settings.SetEndDateTime(settings.start);
    EXPECT_EQ(panel.EndDatePicker()->toolTip(), QStringLiteral("The end must be after the start."));
    EXPECT_EQ(panel.StartDatePicker()->toolTip(), QString());
    settings.block =
        Ulzo::StudyViewModels::RunBlock{Ulzo::StudyViewModels::RunSetting::Interval, "Enter an interval of 1 or more."};
    settings.SetInterval(0);
    // The reason moves with the block: when another field becomes the cause, the earlier one must
    // drop its text.
    EXPECT_EQ(panel.EndDatePicker()->toolTip(), QString());
    EXPECT_EQ(panel.IntervalNumericTextBox()->toolTip(), QStringLiteral("Enter an interval of 1 or more."));

    // Past the last supported date the data files run out part way through a run.
    const auto before = settings.end;
    auto* box = panel.EndDatePicker()->MaskedTextBox();
    // A date past the supported range is refused as a whole. The study keeps its end date, and the
    // picker's tooltip tells which dates can be entered.
    box->setText(QLocale::c().toString(QDate(3590, 1, 1), panel.EndDatePicker()->ShortDateFormat()));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(settings.end, before);
    EXPECT_TRUE(panel.EndDatePicker()->toolTip().contains(QStringLiteral("can be entered")));
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, EditsTheStudyAndKeepsItsValuesWhenAnEntryIsEmptied) {
    FakeSettings settings;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    EXPECT_EQ(panel.StartDatePicker()->Date(), QDate(2024, 1, 1));
    EXPECT_EQ(panel.IntervalNumericTextBox()->Number(), 3);

    panel.EndDatePicker()->SetDate(QDate(2024, 5, 6));
    EXPECT_EQ(LocalDateTimeConversions::ToDate(settings.end), QDate(2024, 5, 6));
    // The picked time goes to the study's separate start time, not into its start date.
    panel.StartTimePicker()->SetSelectedTime(QTime(6, 30, 15));
    EXPECT_EQ(LocalDateTimeConversions::ToTime(settings.startTime), QTime(6, 30, 15));
    // An empty box has no number to write, so the study stays at 3; the emptied end date below
    // follows the same rule.
    panel.IntervalNumericTextBox()->SetNumber(std::nullopt);
    EXPECT_EQ(settings.interval, 3);
    panel.EndDatePicker()->SetDateTime(std::nullopt);
    EXPECT_EQ(LocalDateTimeConversions::ToDate(settings.end), QDate(2024, 5, 6));

    settings.Lock(true);
    // Locking takes two forms: date pickers and dropdowns have a locked state of their own, while
    // the time picker and the interval box are simply disabled.
    EXPECT_TRUE(panel.StartDatePicker()->IsLocked());
    EXPECT_FALSE(panel.StartTimePicker()->isEnabled());
    EXPECT_FALSE(panel.IntervalNumericTextBox()->isEnabled());
    EXPECT_TRUE(panel.TimeUnitDropdown()->IsLocked());
    panel.setViewModel(nullptr);
}

namespace {

// Keeps the order of the items, so a comparison also checks their sequence.
QStringList ItemNames(const Ulzo::Controls::Dropdown& dropdown) {
    QStringList names;
    for (const auto& item : dropdown.Items()) names << QString::fromStdString(item->Name());
    return names;
}

// Returns the first item with exactly this name, or null if there is none. Choosing by name keeps
// the tests free of list positions.
Ulzo::Controls::Dropdown::NamedItemPtr ItemNamed(const Ulzo::Controls::Dropdown& dropdown, const QString& name) {
    for (const auto& item : dropdown.Items())
        if (QString::fromStdString(item->Name()) == name) return item;
    return nullptr;
}

}  // namespace

// The list is the installed library's own, in its order and words, closed by
// the user's own mode, whose reference rows show only while it is chosen.
TEST(BasicEphemerisSettingsPanel, OffersTheLibrarysAyanamsasByNameForSiderealStudies) {
    FakeSettings settings;
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    auto& block = *panel.AyanamsaSettings();
    auto& modes = *block.AyanamsaDropdown();
    // Built from the library's own list at run time, so the test holds for whatever modes the
    // installed library names.
    QStringList expected;
    for (const auto& mode : LibraryAyanamsaModes()) expected << QString::fromStdString(mode.Name);
    expected << QStringLiteral("User-defined");
    EXPECT_EQ(ItemNames(modes), expected);
    // Guards the comparison above: without it two nearly empty lists would agree as well.
    EXPECT_GT(expected.size(), 40);
    EXPECT_EQ(modes.Text(), QStringLiteral("Fagan/Bradley"));
    EXPECT_FALSE(modes.isEnabled()) << "a tropical study has no ayanamsa";
    // isVisibleTo asks whether the widget would show if the panel did, which works although the
    // panel is never opened.
    EXPECT_FALSE(block.ReferenceDatePicker()->isVisibleTo(&panel));

    settings.ZodiacSystemChoice().SetValue(ZodiacSystem::Sidereal);
    EXPECT_TRUE(modes.isEnabled());
    modes.SetSelectedItem(ItemNamed(modes, QStringLiteral("Lahiri")));
    // The study stores the library's number for the mode, not the name or the position in the
    // list.
    EXPECT_EQ(settings.ayanamsa.Mode, 1);
    EXPECT_EQ(modes.Text(), QStringLiteral("Lahiri"));

    modes.SetSelectedItem(ItemNamed(modes, QStringLiteral("User-defined")));
    EXPECT_TRUE(settings.ayanamsa.IsUserDefined());
    EXPECT_TRUE(block.ReferenceDatePicker()->isVisibleTo(&panel));
    EXPECT_TRUE(block.ReferenceValueTextBox()->isVisibleTo(&panel));
    EXPECT_EQ(block.ReferenceDatePicker()->Date(), QDate(2000, 1, 1));

    // The shown date keeps its instant; a new one is at 12:00 UT.
    block.ReferenceDatePicker()->SetDate(QDate(2000, 1, 1));
    // 2451545.0 is 1 January 2000 at 12:00, and whole Julian days begin at noon. Choosing the date
    // that is already shown must not shift this instant.
    EXPECT_EQ(settings.ayanamsa.ReferenceJulianDayUt, 2451545.0);
    block.ReferenceDatePicker()->SetDate(QDate(1900, 1, 1));
    // 1 January 1900 at noon lies 36,524 days earlier: 100 years of 365 days plus 24 leap days, as
    // 1900 was no leap year.
    EXPECT_EQ(settings.ayanamsa.ReferenceJulianDayUt, 2415021.0);

    auto* value = block.ReferenceValueTextBox();
    // A decimal comma is accepted as well as a point, so this reads as 22.46.
    value->setText(QStringLiteral("22,46"));
    // setText does not raise editingFinished, so the test sends it in place of the user leaving
    // the field.
    emit value->editingFinished();
    EXPECT_EQ(settings.ayanamsa.ReferenceValue, 22.46);
    // 400 lies outside the allowed range. The study keeps 22.46 and the tooltip names the limits.
    value->setText(QStringLiteral("400"));
    emit value->editingFinished();
    EXPECT_EQ(settings.ayanamsa.ReferenceValue, 22.46);
    EXPECT_TRUE(value->toolTip().contains(QStringLiteral("-360 to 360")));

    settings.Lock(true);
    EXPECT_TRUE(modes.IsLocked());
    EXPECT_FALSE(value->isEnabled());
    EXPECT_TRUE(block.ReferenceDatePicker()->IsLocked());
    panel.setViewModel(nullptr);
}

// The value at the start follows the mode and the start; a tropical study
// has none to show.
TEST(BasicEphemerisSettingsPanel, TheAyanamsasValueAtTheStartShowsBesideTheChoiceInSiderealStudies) {
    FakeSettings settings;
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    auto* value = panel.AyanamsaSettings()->ValueLabel();
    EXPECT_FALSE(value->isVisibleTo(&panel));
    settings.ZodiacSystemChoice().SetValue(ZodiacSystem::Sidereal);
    EXPECT_TRUE(value->isVisibleTo(&panel));
    // The 30.25 seconds appear with one decimal as 30.2, while the tooltip gives the same angle in
    // decimal degrees.
    EXPECT_EQ(value->text(), QStringLiteral("24°44′30.2″"));
    EXPECT_TRUE(value->toolTip().contains(QStringLiteral("24.7417361"))) << value->toolTip().toStdString();

    // The field changes silently; moving the start by a day is what makes the label read it again.
    settings.ayanamsaAtStart = 23.5;
    settings.SetStartDateTime(settings.start + std::chrono::days(1));
    EXPECT_EQ(value->text(), QStringLiteral("23°30′00.0″"));
    settings.ayanamsaAtStart.reset();  // a start the library cannot take
    // Goes through the shared ayanamsa and format object, whose callback in the fake only counts.
    // The label has to react to that route too, and with no value it hides instead of showing an
    // old one.
    settings.AyanamsaAndFormat().SetAyanamsa({1});
    EXPECT_FALSE(value->isVisibleTo(&panel));
    panel.setViewModel(nullptr);
}

// A locked study's fields all read as locked; the tropical study's ayanamsa
// must not also turn grey as a disabled field does.
TEST(BasicEphemerisSettingsPanel, ALockedTropicalStudyShowsItsAyanamsaLockedLikeTheOtherFields) {
    FakeSettings settings;
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    auto& modes = *panel.AyanamsaSettings()->AyanamsaDropdown();
    EXPECT_FALSE(modes.isEnabled()) << "unlocked, a tropical study offers no ayanamsa";
    settings.Lock(true);
    EXPECT_TRUE(modes.IsLocked());
    // Compared with the zodiac dropdown and not with a fixed value: what matters is that both
    // fields look alike while locked.
    EXPECT_EQ(modes.isEnabled(), panel.ZodiacDropdown()->isEnabled());
    settings.Lock(false);
    // Unlocking must bring back the disabled state, since the study is still tropical.
    EXPECT_FALSE(modes.isEnabled());
    panel.setViewModel(nullptr);
}

TEST(BasicEphemerisSettingsPanel, FormatChoicesWriteTheStudysCellFormatAndStateTheCutRule) {
    FakeSettings settings;
    BasicEphemerisSettingsPanel panel;
    panel.setViewModel(&settings);
    auto& block = *panel.CellFormatSettings();
    EXPECT_EQ(block.DecimalsDropdown()->Text(), QStringLiteral("5 places"));
    EXPECT_EQ(ItemNames(*block.DecimalsDropdown()).size(), 11);
    EXPECT_EQ(block.AngleFormDropdown()->Text(), QStringLiteral("Degrees"));

    block.DecimalsDropdown()->SetSelectedItem(ItemNamed(*block.DecimalsDropdown(), QStringLiteral("0 places")));
    block.AngleFormDropdown()->SetSelectedItem(ItemNamed(*block.AngleFormDropdown(), QStringLiteral("d°m′s″")));
    block.DistanceUnitDropdown()->SetSelectedItem(ItemNamed(*block.DistanceUnitDropdown(), QStringLiteral("km")));
    // Right ascension was not touched and must keep its default form beside the three chosen
    // values.
    EXPECT_EQ(settings.format,
              (CellFormat{0, AngleForm::DegreesMinutesSeconds, RightAscensionForm::Degrees, DistanceUnit::Kilometres}));
    // Three choices make exactly three edits. A higher count would mean that refreshing the
    // dropdowns writes back into the study.
    EXPECT_EQ(settings.edits, 3);

    // Right ascension has a form of its own on the equatorial plane only.
    EXPECT_TRUE(block.RightAscensionFormDropdown()->isHidden());
    settings.ReferencePlaneChoice().SetValue(ReferencePlane::Equatorial);
    EXPECT_FALSE(block.RightAscensionFormDropdown()->isHidden());
    for (auto* field : {block.DecimalsDropdown(), block.AngleFormDropdown(), block.RightAscensionFormDropdown()})
        EXPECT_TRUE(field->toolTip().contains(CellFormatSettingsBlock::CutRule));

    // A format the study took from elsewhere shows at once.
    settings.ayanamsaAndFormat.SetCellFormat({7, AngleForm::SignDegreesMinutesSeconds});
    EXPECT_EQ(block.DecimalsDropdown()->Text(), QStringLiteral("7 places"));
    EXPECT_EQ(block.AngleFormDropdown()->Text(), QStringLiteral("Sign d°m′s″"));

    settings.Lock(true);
    for (auto* field : {block.DecimalsDropdown(), block.AngleFormDropdown(), block.RightAscensionFormDropdown(),
                        block.DistanceUnitDropdown()})
        EXPECT_TRUE(field->IsLocked());
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, SaysHowManyRecordsARunMakesAndThatTheEndIsNotAmongThem) {
    FakeSettings settings;
    settings.plannedCount = 12345;
    // The count is taken over on Refresh, here before the panel is attached, so the note must show
    // it from the start and not only after a change.
    settings.plannedRecords.Refresh();
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    auto* note = panel.SpanNote()->NoteLabel();
    // Thousands are grouped with a comma, and the sentence says that the end date itself gets no
    // record.
    EXPECT_EQ(note->text(), QStringLiteral("12,345 records, up to, not including, the end date."));

    // Without a count the note drops the number but still states the rule about the end date.
    settings.plannedCount.reset();
    settings.plannedRecords.Refresh();
    EXPECT_EQ(note->text(), QStringLiteral("Runs up to, not including, the end date."));
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, TheClockRowsChooseTheScaleNameTheClockAndKeepTheClockTimeOnlyWhereItApplies) {
    FakeSettings settings;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    auto& rows = panel.ClockRows();
    auto* combo = rows.TimeScaleDropdown()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 4);
    // The label puts its own words before the study's ClockText, so this follows whatever the
    // study reports.
    EXPECT_EQ(rows.ClockLabel()->text(), QStringLiteral("Dates are read in Europe/Paris, UTC+01:00"));
    EXPECT_TRUE(rows.KeepClockTimeBox()->isEnabled());
    rows.KeepClockTimeBox()->click();
    EXPECT_TRUE(settings.keepClockTime);

    // Position 1 in the scale choice is UTC. The facet emits the notifier, which updates both the
    // label and the check box.
    rows.TimeScaleDropdown()->SetSelectedItem(settings.TimeScaleChoice()->Items().at(1));
    EXPECT_EQ(settings.scale, TimeScale::Utc);
    EXPECT_EQ(rows.ClockLabel()->text(), QStringLiteral("Dates are read in UTC"));
    EXPECT_FALSE(rows.KeepClockTimeBox()->isEnabled()) << "UTC has no offset to change";
    settings.Lock(true);
    EXPECT_TRUE(rows.TimeScaleDropdown()->IsLocked());
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, TheTimeColumnBoxesWriteTheStudysColumnsAndLockWithIt) {
    FakeSettings settings;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    auto& rows = panel.TimeColumns();
    rows.JulianDayBox()->click();
    // The three flags stand for Delta T, Julian day and UTC, in that order.
    EXPECT_EQ(settings.timeColumns, (Ulzo::Records::TimeColumns{false, true, false}));
    rows.UtcBox()->click();
    // A second click takes the Julian day out again, leaving only UTC: each click flips its own
    // flag and keeps the others.
    rows.JulianDayBox()->click();
    EXPECT_EQ(settings.timeColumns, (Ulzo::Records::TimeColumns{false, false, true}));
    // The other direction: columns set on the study must show in the boxes, both the ones turned
    // on and the ones turned off.
    settings.SetTimeColumns({true, false, false});
    EXPECT_TRUE(rows.DeltaTBox()->isChecked());
    EXPECT_FALSE(rows.UtcBox()->isChecked());
    settings.Lock(true);
    EXPECT_FALSE(rows.DeltaTBox()->isEnabled());
    panel.setViewModel(nullptr);
}

TEST(EphemerisDateRangePanel, TheClockNoteShowsWholeAndTheTimeColumnsShareOneRowInANarrowSqueezedColumn) {
    FakeSettings settings;
    EphemerisDateRangePanel panel;
    panel.setViewModel(&settings);
    panel.setFixedWidth(300);
    panel.show();
    // Squeezes the panel to the least height it claims to need. If that claim counted the wrapped
    // note as a single line, the note would be cut off here.
    panel.resize(300, panel.minimumSizeHint().height());
    QCoreApplication::processEvents();
    auto* note = panel.ClockRows().ClockLabel();
    // Makes sure the case is a real one: the text must need more than two lines at this width, or
    // the height check below would prove little.
    ASSERT_GT(note->heightForWidth(note->width()), 2 * note->fontMetrics().lineSpacing()) << "the note wraps";
    EXPECT_GE(note->height(), note->heightForWidth(note->width()));
    auto& columns = panel.TimeColumns();
    // Global positions are used because the boxes need not share a parent, and their local
    // coordinates could then not be compared.
    const auto top = [](QWidget* box) { return box->mapToGlobal(QPoint(0, 0)).y(); };
    EXPECT_EQ(top(columns.JulianDayBox()), top(columns.DeltaTBox()));
    EXPECT_EQ(top(columns.UtcBox()), top(columns.DeltaTBox()));
    panel.setViewModel(nullptr);
}
