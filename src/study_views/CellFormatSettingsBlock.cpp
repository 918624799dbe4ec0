/*
 * Binds four dropdowns to a study's cell format. The angle, right ascension and distance fields
 * are tied to the study's choices by BindEnumChoiceDropdown, while the number of decimals is
 * written by a handler here and shown by ReadStudy. ReadStudy also locks all four fields and shows
 * or hides the right ascension row. The connections to a study are made in setViewModel under
 * bindingScope_ and end when the study is replaced or released.
 */
#include "study_views/CellFormatSettingsBlock.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/Dropdown.h"
#include "controls/WidgetMarkers.h"
#include "study_views/EnumChoiceDropdownBinding.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

// Shared by the tooltips of all four fields, so the rule is worded the same in each.
const QString CellFormatSettingsBlock::CutRule = QStringLiteral(
    "Values are cut after the last place shown, never rounded: a cell shows no digit the value has "
    "not reached.");

// A number of decimal places under its number.
class CellFormatSettingsBlock::DecimalsItem final : public Library::INamedItem {
public:
    // Only one takes the singular: "0 places", "1 place", "2 places".
    explicit DecimalsItem(int places)
        : places_(places), name_(std::to_string(places) + (places == 1 ? " place" : " places")) {}
    int Places() const { return places_; }
    const std::string& Name() const override { return name_; }

private:
    int places_;
    std::string name_;
};

CellFormatSettingsBlock::CellFormatSettingsBlock(QWidget* parent, int captionWidth) : QWidget(parent) {
    auto* grid = SettingsPanelLayout::Create(this, captionWidth);
    // The places share the angles' row: the panel's column has no room to spare.
    auto* anglesRow = new QWidget(this);
    decimals_ = new Controls::Dropdown(anglesRow);
    Controls::SetAutomationId(decimals_, QStringLiteral("DecimalsDropdown"));
    decimals_->setFixedWidth(DecimalsWidth);
    angles_ = new Controls::Dropdown(anglesRow);
    SettingsPanelLayout::SideBySide(*anglesRow, angles_, decimals_);
    Controls::SetAutomationId(angles_, QStringLiteral("AngleFormDropdown"));
    rightAscension_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(rightAscension_, QStringLiteral("RightAscensionFormDropdown"));
    distance_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(distance_, QStringLiteral("DistanceUnitDropdown"));

    std::vector<Controls::Dropdown::NamedItemPtr> offered;
    // Items are added from 0 upwards without gaps, so an item's index equals its number of places.
    // ReadStudy relies on this when it looks one up.
    for (int places = 0; places <= EphemerisEngine::CellFormat::MaxDecimals; ++places) {
        decimalItems_.push_back(std::make_shared<DecimalsItem>(places));
        offered.push_back(decimalItems_.back());
    }
    decimals_->SetItems(std::move(offered));

    // By this rule a choice of 5 gives one place of arcseconds in d°m′s″ and two places of seconds
    // in h:m:s.
    decimals_->setToolTip(QStringLiteral("Places of degrees, hours, AU and Earth radii; d°m′s″ shows four fewer "
                                         "places of arcseconds, h:m:s three fewer of seconds.\n") +
                          CutRule);
    angles_->setToolTip(CutRule);
    rightAscension_->setToolTip(CutRule);
    distance_->setToolTip(QStringLiteral("Kilometres are whole. ") + CutRule);

    SettingsPanelLayout::AddRow(*grid, 0, QStringLiteral("Angles"), anglesRow)->setToolTip(CutRule);
    rightAscensionLabel_ = SettingsPanelLayout::AddRow(*grid, 1, QStringLiteral("Right Asc."), rightAscension_);
    SettingsPanelLayout::AddRow(*grid, 2, QStringLiteral("Distance"), distance_);

    // Connected once for the block's life, so it checks for a study. When ReadStudy makes the
    // selection, this writes back the number the study already has.
    connect(decimals_, &Controls::Dropdown::SelectedItemChanged, this, [this] {
        auto item = std::dynamic_pointer_cast<const DecimalsItem>(decimals_->SelectedItem());
        if (settings_ && item) settings_->AyanamsaAndFormat().SetDecimals(item->Places());
    });
}

// Ends the study's connections while the dropdowns they reach still exist.
CellFormatSettingsBlock::~CellFormatSettingsBlock() { setViewModel(nullptr); }

// Takes null to release the study. The study is held by plain pointer, so it must be released or
// replaced here before it is destroyed.
void CellFormatSettingsBlock::setViewModel(ISettings* settings) {
    if (settings == settings_) return;
    // Ends the old study's connections before settings_ changes, so none of them can run ReadStudy
    // against the new one.
    delete bindingScope_;
    settings_ = settings;
    if (!settings_) return;

    bindingScope_ = new QObject(this);
    QObject* scope = bindingScope_;
    auto& format = settings_->AyanamsaAndFormat();
    BindEnumChoiceDropdown(*angles_, format.AngleFormChoice(), scope);
    BindEnumChoiceDropdown(*rightAscension_, format.RightAscensionFormChoice(), scope);
    BindEnumChoiceDropdown(*distance_, format.DistanceUnitChoice(), scope);
    connect(&format, &Ulzo::StudyViewModels::AyanamsaAndFormatSettings::CellFormatChanged, scope,
            [this] { ReadStudy(); });
    // The plane decides whether right ascension shows, so its changes are followed besides those
    // of the format.
    connect(&settings_->ReferencePlaneChoice(), &Ulzo::StudyViewModels::EnumChoiceFacetBase::ValueChanged, scope,
            [this] { ReadStudy(); });
    connect(&settings_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, scope, [this] { ReadStudy(); });
    ReadStudy();
}

// Shows the decimals, the lock and the right ascension row. The selections of the three bound
// fields are left to their bindings.
void CellFormatSettingsBlock::ReadStudy() {
    if (!settings_) return;
    const auto& format = settings_->AyanamsaAndFormat().CellFormat();
    const bool locked = settings_->IsLocked();
    // The number of places is the index: 3 finds the fourth item, "3 places". A number outside the
    // list, negative ones included since the cast makes them huge, throws std::out_of_range.
    const auto& shown = decimalItems_.at(static_cast<size_t>(format.Decimals));
    // Selecting only on a difference spares a needless round through the handler that writes to
    // the study.
    if (decimals_->SelectedItem() != shown) decimals_->SetSelectedItem(shown);
    decimals_->SetText(QString::fromStdString(shown->Name()));
    for (Controls::Dropdown* field : {decimals_, angles_, rightAscension_, distance_}) field->SetIsLocked(locked);
    // Right ascension is a column of the equatorial plane alone.
    const bool equatorial = settings_->ReferencePlaneChoice().Value() == EphemerisEngine::ReferencePlane::Equatorial;
    // Field and caption hide together, so no empty row with a caption is left.
    rightAscension_->setVisible(equatorial);
    rightAscensionLabel_->setVisible(equatorial);
}

}  // namespace Ulzo::StudyViews
