/*
 * Shows and edits a study's location and coordinate choices, and hands the same study to the
 * ayanamsa and cell format blocks inside it. The location takes the most work: ReadLocations turns
 * the shared list into dropdown items, OfferLocations adds the study's own place where needed and
 * picks the item to show, and ReadStudy selects it. readingStudy_ is set while the panel itself
 * changes the dropdown, so the selection handler writes only what the user chose. Everything
 * connected to a study hangs on bindingScope_, which is deleted before the study is changed.
 */
#include "study_views/BasicEphemerisSettingsPanel.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "controls/Dropdown.h"
#include "controls/PresetsFlyoutMenu.h"
#include "controls/WidgetMarkers.h"
#include "objectmodel/ModelChanges.h"
#include "study_views/AyanamsaSettingsBlock.h"
#include "study_views/CellFormatSettingsBlock.h"
#include "study_views/EnumChoiceDropdownBinding.h"
#include "study_views/SettingsPanelLayout.h"

namespace Ulzo::StudyViews {

// A shared location as a dropdown item under its name.
class BasicEphemerisSettingsPanel::LocationItem final : public Library::INamedItem {
public:
    // Shares ownership of the location, so the item's name stays valid after the place leaves the
    // shared list.
    explicit LocationItem(ISettings::LocationPtr location) : location_(std::move(location)) {}
    const std::string& Name() const override { return location_->Name; }
    const ISettings::LocationPtr& Location() const { return location_; }

private:
    ISettings::LocationPtr location_;
};

BasicEphemerisSettingsPanel::BasicEphemerisSettingsPanel(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("BasicEphemerisSettingsPanelControl"));
    auto* grid = SettingsPanelLayout::Create(this);

    auto* locationRow = new QWidget(this);
    auto* locationLayout = new QGridLayout(locationRow);
    locationLayout->setContentsMargins(0, SettingsPanelLayout::TopMargin, 0, 0);
    locationLayout->setSpacing(0);
    locationLayout->setColumnStretch(0, 1);
    locationLayout->setColumnMinimumWidth(1, 16);
    location_ = new Controls::Dropdown(locationRow);
    Controls::SetAutomationId(location_, QStringLiteral("LocationDropdown"));
    presets_ = new Controls::PresetsFlyoutMenu(locationRow);
    Controls::SetAutomationId(presets_, QStringLiteral("EphemerisPresetsMenu"));
    presets_->setProperty("elementName", QStringLiteral("EphemerisPresetsFlyoutMenu"));
    locationLayout->addWidget(location_, 0, 0);
    locationLayout->addWidget(presets_, 0, 1);

    zodiac_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(zodiac_, QStringLiteral("ZodiacDropdown"));
    origin_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(origin_, QStringLiteral("CoordinateOriginDropdown"));
    plane_ = new Controls::Dropdown(this);
    Controls::SetAutomationId(plane_, QStringLiteral("ReferencePlaneDropdown"));

    SettingsPanelLayout::AddRow(*grid, 0, QStringLiteral("Location"), locationRow, false);
    SettingsPanelLayout::AddRow(*grid, 1, QStringLiteral("Zodiac"), zodiac_);
    originLabel_ = SettingsPanelLayout::AddRow(*grid, 2, QStringLiteral("Coord. Origin"), origin_);
    SettingsPanelLayout::AddRow(*grid, 3, QStringLiteral("Ref. Plane"), plane_);
    // Blocks of their own, in the same caption column.
    ayanamsa_ = new AyanamsaSettingsBlock(this);
    grid->addWidget(ayanamsa_, 4, 0, 1, 2);
    cellFormat_ = new CellFormatSettingsBlock(this);
    grid->addWidget(cellFormat_, 5, 0, 1, 2);
}

// Passes null on to the two blocks and the presets menu while these children still exist.
BasicEphemerisSettingsPanel::~BasicEphemerisSettingsPanel() { setViewModel(nullptr); }

// Null releases the study. The blocks and the menu are handled before the null check, so they let
// go of the old study too.
void BasicEphemerisSettingsPanel::setViewModel(ISettings* settings) {
    if (settings == settings_) return;
    // Drops the connections made for the old study, the dropdown's selection handler included, so
    // nothing below can write to it.
    delete bindingScope_;
    presets_->SetPresetCommands(nullptr);
    ayanamsa_->setViewModel(settings);
    cellFormat_->setViewModel(settings);
    settings_ = settings;
    if (!settings_) return;

    bindingScope_ = new QObject(this);
    QObject* scope = bindingScope_;
    // Items before selections, so a selection is always looked up in a list
    // that is already in place.
    ReadLocations();
    ObjectModel::ConnectEveryChange(&settings_->Locations(), scope, [this] { ReadLocations(); });
    connect(location_, &Controls::Dropdown::SelectedItemChanged, scope, [this] {
        // Showing the study's own value is no choice of the user's.
        if (readingStudy_) return;
        auto item = std::dynamic_pointer_cast<const LocationItem>(location_->SelectedItem());
        // The study's own place is where the study already is.
        if (item && item == ownItem_) return;
        // An empty selection is passed on as null. The comparison by pointer keeps a choice the
        // study already has from being written again.
        ISettings::LocationPtr chosen = item ? item->Location() : nullptr;
        if (chosen != settings_->SelectedLocation()) settings_->SetSelectedLocation(std::move(chosen));
    });
    presets_->SetModel(&settings_->EphemerisPresetManager().Presets());
    presets_->SetPresetCommands(&settings_->EphemerisPresetCommands());
    BindEnumChoiceDropdown(*zodiac_, settings_->ZodiacSystemChoice(), scope);
    BindEnumChoiceDropdown(*origin_, settings_->CoordinateOriginChoice(), scope);
    BindEnumChoiceDropdown(*plane_, settings_->ReferencePlaneChoice(), scope);
    connect(&settings_->Notifier(), &Ulzo::StudyViewModels::ChangeNotifier::Changed, scope, [this] { ReadStudy(); });
    // Whether the origin offers a choice decides whether its row shows.
    connect(&settings_->CoordinateOriginChoice(), &Ulzo::StudyViewModels::EnumChoiceFacetBase::OffersChoiceChanged,
            scope, [this] { ReadStudy(); });
    // ReadLocations has already called this once, but before the other fields were bound, so the
    // panel is read again now that all of them are.
    ReadStudy();
}

namespace {

// Coordinates are compared exactly: a place whose latitude differs in the last digit is another
// place.
bool SamePlace(const EphemerisEngine::Location& a, const EphemerisEngine::Location& b) {
    return a.Name == b.Name && a.TimeZoneId == b.TimeZoneId && a.Latitude == b.Latitude &&
           a.Longitude == b.Longitude && a.Height == b.Height;
}

const QString PlacesAreAddedHint = QStringLiteral("Places are added in Edit > Locations.");

}  // namespace

// Rebuilds the items from the shared list. It uses settings_ unchecked, which holds because it is
// called only after setViewModel has set a study, or through a connection that bindingScope_ ends.
void BasicEphemerisSettingsPanel::ReadLocations() {
    std::map<const EphemerisEngine::Location*, std::shared_ptr<LocationItem>> kept;
    sharedItems_.clear();
    for (const auto& location : settings_->Locations()) {
        if (!location) continue;
        // A location seen before keeps its item, so the dropdown's selection still points at an
        // entry of the new list. Each item holds its location, so an address used as a key here
        // cannot pass to another location while the item lives.
        auto found = locationItems_.find(location.get());
        auto item = found != locationItems_.end() ? found->second : std::make_shared<LocationItem>(location);
        kept[location.get()] = item;
        sharedItems_.push_back(item);
    }
    // Items of places no longer in the list are dropped with the old map.
    locationItems_ = std::move(kept);
    // Without a saved place the list would hold the study's place alone; the
    // field says where more come from.
    location_->setToolTip(sharedItems_.empty() ? QStringLiteral("No places are saved yet. ") + PlacesAreAddedHint
                                               : PlacesAreAddedHint);
    // The returned item is not needed: ReadStudy asks again, this time without rebuilding the
    // list, and selects the answer.
    OfferLocations(true);
    ReadStudy();
}

// Looks for the item to show in three steps: the shared location the study has selected, then the
// first shared place equal to the study's in every field, then an item for the study's own place.
// The result is null if none applies.
std::shared_ptr<BasicEphemerisSettingsPanel::LocationItem> BasicEphemerisSettingsPanel::OfferLocations(bool listChanged) {
    const auto& study = settings_->Location();
    std::shared_ptr<LocationItem> shown;
    if (const auto& selected = settings_->SelectedLocation()) {
        const auto found = locationItems_.find(selected.get());
        if (found != locationItems_.end()) shown = found->second;
    }
    for (const auto& item : sharedItems_) {
        // Stops at the first match. A place without a name is not matched and gets no item of its
        // own.
        if (shown || study.Name.empty()) break;
        if (SamePlace(*item->Location(), study)) shown = item;
    }
    // A saved place of the same name stands for the study's own: two entries
    // that read alike could not be told apart.
    const bool named = std::any_of(sharedItems_.begin(), sharedItems_.end(),
                                   [&study](const auto& item) { return item->Location()->Name == study.Name; });
    // Suppose the study is at "Oslo", latitude 59.9, and a saved "Oslo" has 59.91, with no shared
    // location selected. No item matches, but the name is taken, so own stays null and null is
    // returned; ReadStudy then shows the name as text with nothing selected. An own item that
    // still fits is reused, because a new one would differ by pointer and force the list to be
    // rebuilt at each read.
    std::shared_ptr<LocationItem> own;
    if (!shown && !named && !study.Name.empty())
        own = ownItem_ && SamePlace(*ownItem_->Location(), study)
                  ? ownItem_
                  : std::make_shared<LocationItem>(std::make_shared<EphemerisEngine::Location>(study));
    // ReadStudy runs on every notification, so the list is replaced only when the shared places or
    // the own item changed.
    if (listChanged || own != ownItem_) {
        ownItem_ = own;
        std::vector<Controls::Dropdown::NamedItemPtr> items;
        if (ownItem_) items.push_back(ownItem_);
        items.insert(items.end(), sharedItems_.begin(), sharedItems_.end());
        // A new list may drop the shown selection; the study's is put back.
        readingStudy_ = true;
        location_->SetItems(std::move(items));
        readingStudy_ = false;
    }
    return shown ? shown : ownItem_;
}

// Refreshes the whole panel from the study; it does nothing once the study is released.
void BasicEphemerisSettingsPanel::ReadStudy() {
    if (!settings_) return;
    const bool locked = settings_->IsLocked();
    const auto shown = OfferLocations(false);
    readingStudy_ = true;
    // The item may be null, which clears the selection. The text is set afterwards from the study
    // itself, so its name shows in that case too.
    location_->SetSelectedItem(shown);
    readingStudy_ = false;
    // The study's own location, which need not be in the shared list.
    location_->SetText(QString::fromStdString(settings_->Location().Name));
    location_->SetIsLocked(locked);
    presets_->SetIsLocked(locked);
    zodiac_->SetIsLocked(locked);
    // With no choice of origin, label and field hide together, so no caption stands without its
    // field.
    const bool offersOrigin = settings_->CoordinateOriginChoice().OffersChoice();
    originLabel_->setVisible(offersOrigin);
    origin_->SetIsLocked(locked);
    origin_->setVisible(offersOrigin);
    plane_->SetIsLocked(locked);
}

}  // namespace Ulzo::StudyViews
