/*
 * Edits a study's ayanamsa and shows what the study holds. Each edit handler copies the study's
 * Ayanamsa, changes one field and hands the copy to SetAyanamsa, so the other fields survive;
 * ReadStudy goes the other way and refills the widgets when the study reports a change. The
 * widgets and their own signals last as long as the block, while the connections to a study hang
 * on bindingScope_ and go with it. The study is held by plain pointer, so setViewModel must be
 * given null or another study before the current one is destroyed.
 */
#include "study_views/AyanamsaSettingsBlock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

#include "controls/Dropdown.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedDatePicker.h"
#include "controls/WidgetMarkers.h"
#include "ephemeris/CellFormat.h"
#include "ephemeris/DateBounds.h"
#include "library/InvariantNumber.h"
#include "library/Localization.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

using EphemerisEngine::Ayanamsa;

// One of the library's modes, or the user's own, under its name.
class AyanamsaSettingsBlock::ModeItem final : public Library::INamedItem {
public:
    ModeItem(int32_t mode, std::string name) : mode_(mode), name_(std::move(name)) {}
    int32_t Mode() const { return mode_; }
    const std::string& Name() const override { return name_; }

private:
    // UserDefinedMode for the user's own entry, otherwise the number LibraryAyanamsaModes gives;
    // ReadStudy finds the item to select by it.
    int32_t mode_;
    std::string name_;
};

namespace {

// A user-defined ayanamsa's reference instant is a Julian day; the picker
// shows its date and a new date means 12:00 UT of it, as J2000.0 does.
QDate DateOfJulianDay(double julianDay) {
    // Julian days turn over at noon and calendar dates at midnight, hence the half day. 2451545.0
    // is noon of 1 January 2000: adding 0.5 and flooring gives 2451545, that date. 2451544.5, the
    // midnight before, gives the same date, and 2451545.5 gives 2 January.
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(julianDay + 0.5)));
}

// The C locale writes a decimal point whatever the user's locale, which is the form
// CommitReferenceValue reads back. At most 12 significant digits are shown.
QString DegreesText(double value) { return QLocale::c().toString(value, 'g', 12); }

// "24°10′55.3″": the value to a tenth of an arcsecond, which the column has room for.
QString ValueText(double degrees) {
    std::string text;
    const EphemerisEngine::CellFormat format{EphemerisEngine::CellFormat::DefaultDecimals,
                                             EphemerisEngine::AngleForm::DegreesMinutesSeconds};
    EphemerisEngine::CellText(format, '.').AppendLatitude(text, degrees);
    return QString::fromStdString(text);
}

const QString SiderealOnly = QStringLiteral("Sidereal studies measure their longitudes from this ayanamsa.");

}  // namespace

// Builds the widgets without a study; they are filled by the first ReadStudy, which setViewModel
// calls. The handlers connected here stay for the block's life, so each checks settings_ before
// using it.
AyanamsaSettingsBlock::AyanamsaSettingsBlock(QWidget* parent, int captionWidth) : QWidget(parent) {
    auto* grid = SettingsPanelLayout::Create(this, captionWidth);
    // The value at the start shares the choice's row.
    auto* modeRow = new QWidget(this);
    mode_ = new Controls::Dropdown(modeRow);
    Controls::SetAutomationId(mode_, QStringLiteral("AyanamsaDropdown"));
    value_ = new QLabel(modeRow);
    Controls::SetAutomationId(value_, QStringLiteral("AyanamsaValueLabel"));
    Controls::SetStyleClasses(value_, QStringLiteral("regularLabel"));
    SettingsPanelLayout::SideBySide(*modeRow, mode_, value_);
    // The reference date and value share a row: the column has no room to spare.
    reference_ = new QWidget(this);
    referenceDate_ = new Controls::MaskedDatePicker(reference_);
    Controls::SetAutomationId(referenceDate_, QStringLiteral("AyanamsaReferenceDatePicker"));
    referenceDate_->SetShortDateFormat(QString::fromStdString(Library::Localization::ShortDateFormat()));
    referenceDate_->SetDateRange(QDate(EphemerisEngine::DateBounds::MinYear, 1, 1),
                                 QDate(EphemerisEngine::DateBounds::MaxYear, 1, 1));
    referenceDate_->setToolTip(QStringLiteral("The ayanamsa has the value beside at 12:00 UT of this date."));
    referenceValue_ = new QLineEdit(reference_);
    referenceValue_->setFixedWidth(ReferenceValueWidth);
    referenceValue_->setPlaceholderText(QStringLiteral("degrees"));
    SettingsPanelLayout::SideBySide(*reference_, referenceDate_, referenceValue_);
    Controls::SetAutomationId(referenceValue_, QStringLiteral("AyanamsaReferenceValueTextBox"));
    Controls::SetStyleClasses(referenceValue_, QStringLiteral("regularTextBox"));
    Controls::SetOwnToolTip(*referenceValue_, QStringLiteral("Degrees at the reference date, from -360 to 360."));

    // The list offered and items_ share the same item objects, so ReadStudy can compare the
    // dropdown's selection with an entry of items_ by pointer. The user-defined mode comes last.
    std::vector<Controls::Dropdown::NamedItemPtr> offered;
    for (const auto& mode : EphemerisEngine::LibraryAyanamsaModes())
        items_.push_back(std::make_shared<ModeItem>(mode.Mode, mode.Name));
    items_.push_back(std::make_shared<ModeItem>(Ayanamsa::UserDefinedMode,
                                                EphemerisEngine::AyanamsaName({Ayanamsa::UserDefinedMode})));
    offered.assign(items_.begin(), items_.end());
    mode_->SetItems(std::move(offered));

    SettingsPanelLayout::AddRow(*grid, 0, QStringLiteral("Ayanamsa"), modeRow);
    referenceLabel_ = SettingsPanelLayout::AddRow(*grid, 1, QStringLiteral("Reference"), reference_);

    connect(mode_, &Controls::Dropdown::SelectedItemChanged, this, [this] {
        auto item = std::dynamic_pointer_cast<const ModeItem>(mode_->SelectedItem());
        // No study is set, or nothing is selected: there is nothing to write.
        if (!settings_ || !item) return;
        // A copy of the whole value, so the reference date and value are still there when the user
        // returns to the user-defined mode. When ReadStudy makes the selection, this writes back
        // the mode the study already has.
        Ayanamsa chosen = settings_->AyanamsaAndFormat().Ayanamsa();
        chosen.Mode = item->Mode();
        settings_->AyanamsaAndFormat().SetAyanamsa(chosen);
    });
    // Runs on Enter or when the field loses focus, not at each key, so half-typed numbers are not
    // refused.
    connect(referenceValue_, &QLineEdit::editingFinished, this, [this] { CommitReferenceValue(); });
}

// The child widgets still exist here, since QWidget deletes them after this body, so the picker's
// binding can be released.
AyanamsaSettingsBlock::~AyanamsaSettingsBlock() { setViewModel(nullptr); }

// Moves the block to another study, or to none when null. The old study's connections and
// callbacks are dropped before settings_ changes, so no late signal reads the wrong study.
void AyanamsaSettingsBlock::setViewModel(ISettings* settings) {
    if (settings == settings_) return;
    // Deleting the context object disconnects every lambda connected through it. The QPointer then
    // reads null, so a second call with no study in between deletes nothing.
    delete bindingScope_;
    // The picker's callbacks hold a pointer into the old settings and are not tied to
    // bindingScope_, so they are released separately.
    referenceDate_->BindDateTime({});
    settings_ = settings;
    if (!settings_) return;

    bindingScope_ = new QObject(this);
    QObject* scope = bindingScope_;
    auto* choice = &settings_->AyanamsaAndFormat();
    // A date the study already holds keeps its instant; a new one is at noon.
    referenceDate_->BindDateTime({[choice] {
                                      return std::optional<QDateTime>(QDateTime(
                                          DateOfJulianDay(choice->Ayanamsa().ReferenceJulianDayUt), QTime(0, 0)));
                                  },
                                  [choice](const std::optional<QDateTime>& value) {
                                      // A cleared or invalid date leaves the study's reference
                                      // date as it was.
                                      if (!value || !value->isValid()) return;
                                      Ayanamsa changed = choice->Ayanamsa();
                                      // Compares dates, not instants: with 2451545.25 stored,
                                      // which is 18:00 UT, choosing 1 January 2000 again keeps the
                                      // quarter day instead of moving it to noon.
                                      if (DateOfJulianDay(changed.ReferenceJulianDayUt) == value->date()) return;
                                      // A whole Julian day number is noon of its date, so 1
                                      // January 2000 is stored as 2451545.0.
                                      changed.ReferenceJulianDayUt = static_cast<double>(value->date().toJulianDay());
                                      choice->SetAyanamsa(changed);
                                  }});
    connect(choice, &Ulzo::StudyViewModels::AyanamsaAndFormatSettings::AyanamsaChanged, scope, [this] { ReadStudy(); });
    // The zodiac decides whether the block is enabled and whether a value shows, so its changes
    // are followed as well as the ayanamsa's own.
    connect(&settings_->ZodiacSystemChoice(), &Ulzo::StudyViewModels::EnumChoiceFacetBase::ValueChanged, scope,
            [this] { ReadStudy(); });
    connect(&settings_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, scope, [this] { ReadStudy(); });
    ReadStudy();
}

// Brings every widget in line with the study. It runs on each notification, so it sets the
// selection and the date only where they differ and leaves text being typed alone.
void AyanamsaSettingsBlock::ReadStudy() {
    if (!settings_) return;
    const Ayanamsa& ayanamsa = settings_->AyanamsaAndFormat().Ayanamsa();
    const bool locked = settings_->IsLocked();
    const bool sidereal = settings_->ZodiacSystemChoice().Value() == EphemerisEngine::ZodiacSystem::Sidereal;
    // A mode missing from the list leaves the selection alone; the text set below still names the
    // study's ayanamsa.
    for (const auto& item : items_)
        if (item->Mode() == ayanamsa.Mode && mode_->SelectedItem() != item) mode_->SetSelectedItem(item);
    mode_->SetText(QString::fromStdString(EphemerisEngine::AyanamsaName(ayanamsa)));
    mode_->SetIsLocked(locked);
    // Kept in sight in a tropical study, so the choice can be found; a locked
    // study shows it locked like its other fields rather than greyed besides.
    mode_->setEnabled(sidereal || locked);
    mode_->setToolTip(sidereal ? QString() : SiderealOnly + QStringLiteral(" This study is tropical."));
    ReadValue(sidereal);

    const bool own = ayanamsa.IsUserDefined();
    reference_->setVisible(own);
    referenceLabel_->setVisible(own);
    // A tropical study does not use the reference either, so both fields are closed to editing
    // there as well as in a locked study.
    referenceDate_->SetIsLocked(locked || !sidereal);
    referenceValue_->setEnabled(!locked && sidereal);
    // Built at midnight like the date the picker's binding returns, so equal dates compare equal
    // whatever the time of day in the stored instant.
    const QDateTime date(DateOfJulianDay(ayanamsa.ReferenceJulianDayUt), QTime(0, 0));
    if (referenceDate_->DateTime() != date) referenceDate_->SetDateTime(date);
    // Text being typed, or refused and waiting to be corrected, is not overwritten by a change
    // elsewhere in the study.
    if (!referenceValue_->hasFocus() && !Controls::IsRefusing(*referenceValue_))
        referenceValue_->setText(DegreesText(ayanamsa.ReferenceValue));
}

// Called from ReadStudy, which has already made sure that settings_ is set.
void AyanamsaSettingsBlock::ReadValue(bool sidereal) {
    // A tropical study measures from no ayanamsa, so it has no value to show.
    const std::optional<double> degrees = sidereal ? settings_->AyanamsaAtStart() : std::nullopt;
    // The label also hides when a sidereal study has no value to give.
    value_->setVisible(degrees.has_value());
    if (!degrees) return;
    value_->setText(ValueText(*degrees));
    value_->setToolTip(QStringLiteral("The ayanamsa at the study's start: %1 degrees.")
                           .arg(QString::fromStdString(Library::InvariantNumber::Format(*degrees))));
}

void AyanamsaSettingsBlock::CommitReferenceValue() {
    if (!settings_) return;
    QString text = referenceValue_->text().trimmed();
    // A comma counts as a decimal sign, so "24,5" reads as 24.5. It cannot group thousands:
    // "1,234.5" becomes "1.234.5" and is refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    const double value = QLocale::c().toDouble(text, &read);
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // Both ends are allowed: 360 and -360 pass. Empty text does not parse and is refused.
    if (!read || !(std::abs(value) <= 360)) {
        Controls::ShowRefusal(*referenceValue_, QStringLiteral("Enter an angle in degrees from -360 to 360."));
        return;
    }
    Controls::ClearRefusal(*referenceValue_);
    Ayanamsa changed = settings_->AyanamsaAndFormat().Ayanamsa();
    changed.ReferenceValue = value;
    settings_->AyanamsaAndFormat().SetAyanamsa(changed);
    // After Enter the field still has focus and ReadStudy skips it, so the text is put in its
    // standard form here, from what the study now holds.
    referenceValue_->setText(DegreesText(settings_->AyanamsaAndFormat().Ayanamsa().ReferenceValue));
}

}  // namespace Ulzo::StudyViews
