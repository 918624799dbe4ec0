#include "study_views/AyanamsaSettingsBlock.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <cmath>

#include "controls/Dropdown.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedDatePicker.h"
#include "controls/WidgetMarkers.h"
#include "ephemeris/DateBounds.h"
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
    int32_t mode_;
    std::string name_;
};

namespace {

// A user-defined ayanamsa's reference instant is a Julian day; the picker
// shows its date and a new date means 12:00 UT of it, as J2000.0 does.
QDate DateOfJulianDay(double julianDay) {
    return QDate::fromJulianDay(static_cast<qint64>(std::floor(julianDay + 0.5)));
}

QString DegreesText(double value) { return QLocale::c().toString(value, 'g', 12); }

const QString SiderealOnly = QStringLiteral("Sidereal studies measure their longitudes from this ayanamsa.");

}  // namespace

AyanamsaSettingsBlock::AyanamsaSettingsBlock(QWidget* parent) : StudySettingsBlock(parent) {
    auto* grid = SettingsPanelLayout::Create(this);
    mode_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(mode_, QStringLiteral("AyanamsaDropdown"));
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

    std::vector<Controls::Dropdown::NamedItemPtr> offered;
    for (const auto& mode : EphemerisEngine::LibraryAyanamsaModes())
        items_.push_back(std::make_shared<ModeItem>(mode.Mode, mode.Name));
    items_.push_back(std::make_shared<ModeItem>(Ayanamsa::UserDefinedMode,
                                                EphemerisEngine::AyanamsaName({Ayanamsa::UserDefinedMode})));
    offered.assign(items_.begin(), items_.end());
    mode_->SetItems(std::move(offered));

    SettingsPanelLayout::AddRow(*grid, 0, QStringLiteral("Ayanamsa"), mode_);
    referenceLabel_ = SettingsPanelLayout::AddRow(*grid, 1, QStringLiteral("Reference"), reference_);

    connect(mode_, &Controls::Dropdown::SelectedItemChanged, this, [this] {
        auto item = std::dynamic_pointer_cast<const ModeItem>(mode_->SelectedItem());
        if (!Settings() || !item) return;
        Ayanamsa chosen = Settings()->AyanamsaAndFormat().Ayanamsa();
        chosen.Mode = item->Mode();
        Settings()->AyanamsaAndFormat().SetAyanamsa(chosen);
    });
    connect(referenceValue_, &QLineEdit::editingFinished, this, [this] { CommitReferenceValue(); });
}

AyanamsaSettingsBlock::~AyanamsaSettingsBlock() { setViewModel(nullptr); }

void AyanamsaSettingsBlock::Unbind() { referenceDate_->BindDateTime({}); }

void AyanamsaSettingsBlock::Bind(ISettings& settings, QObject* scope) {
    auto* choice = &settings.AyanamsaAndFormat();
    // A date the study already holds keeps its instant; a new one is at noon.
    referenceDate_->BindDateTime({[choice] {
                                      return std::optional<QDateTime>(QDateTime(
                                          DateOfJulianDay(choice->Ayanamsa().ReferenceJulianDayUt), QTime(0, 0)));
                                  },
                                  [choice](const std::optional<QDateTime>& value) {
                                      if (!value || !value->isValid()) return;
                                      Ayanamsa changed = choice->Ayanamsa();
                                      if (DateOfJulianDay(changed.ReferenceJulianDayUt) == value->date()) return;
                                      changed.ReferenceJulianDayUt = static_cast<double>(value->date().toJulianDay());
                                      choice->SetAyanamsa(changed);
                                  }});
    connect(choice, &Ulzo::StudyViewModels::AyanamsaAndFormatSettings::AyanamsaChanged, scope, [this] { ReadStudy(); });
    connect(&settings.ZodiacSystemChoice(), &Ulzo::StudyViewModels::EnumChoiceFacetBase::ValueChanged, scope,
            [this] { ReadStudy(); });
}

void AyanamsaSettingsBlock::ReadStudy() {
    ISettings* const settings = Settings();
    if (!settings) return;
    const Ayanamsa& ayanamsa = settings->AyanamsaAndFormat().Ayanamsa();
    const bool locked = settings->IsLocked();
    const bool sidereal = settings->ZodiacSystemChoice().Value() == EphemerisEngine::ZodiacSystem::Sidereal;
    for (const auto& item : items_)
        if (item->Mode() == ayanamsa.Mode && mode_->SelectedItem() != item) mode_->SetSelectedItem(item);
    mode_->SetText(QString::fromStdString(EphemerisEngine::AyanamsaName(ayanamsa)));
    mode_->SetIsLocked(locked);
    // Kept in sight in a tropical study, so the choice can be found.
    mode_->setEnabled(sidereal);
    mode_->setToolTip(sidereal ? QString() : SiderealOnly + QStringLiteral(" This study is tropical."));

    const bool own = ayanamsa.IsUserDefined();
    reference_->setVisible(own);
    referenceLabel_->setVisible(own);
    referenceDate_->SetIsLocked(locked || !sidereal);
    referenceValue_->setEnabled(!locked && sidereal);
    const QDateTime date(DateOfJulianDay(ayanamsa.ReferenceJulianDayUt), QTime(0, 0));
    if (referenceDate_->DateTime() != date) referenceDate_->SetDateTime(date);
    if (!referenceValue_->hasFocus() && !Controls::IsRefusing(*referenceValue_))
        referenceValue_->setText(DegreesText(ayanamsa.ReferenceValue));
}

void AyanamsaSettingsBlock::CommitReferenceValue() {
    ISettings* const settings = Settings();
    if (!settings) return;
    QString text = referenceValue_->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    const double value = QLocale::c().toDouble(text, &read);
    if (!read || !(std::abs(value) <= 360)) {
        Controls::ShowRefusal(*referenceValue_, QStringLiteral("Enter an angle in degrees from -360 to 360."));
        return;
    }
    Controls::ClearRefusal(*referenceValue_);
    Ayanamsa changed = settings->AyanamsaAndFormat().Ayanamsa();
    changed.ReferenceValue = value;
    settings->AyanamsaAndFormat().SetAyanamsa(changed);
    referenceValue_->setText(DegreesText(settings->AyanamsaAndFormat().Ayanamsa().ReferenceValue));
}

}  // namespace Ulzo::StudyViews
