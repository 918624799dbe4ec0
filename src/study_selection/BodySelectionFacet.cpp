/*
 * Keeps a study's body rows, the model that shows them and the study's list of bodies in step.
 * Populate fills the rows and Activate starts showing and hearing them; from then on a tick runs
 * through OnItemsChanged, which writes the selection back, refreshes the commands and calls
 * selectionChanged_. itemsScope_ carries the tick connections, so resetting it silences the rows
 * during a rebuild. setAside_ remembers checked bodies that a rebuild no longer offers, until they
 * are offered again, the user changes a tick or Dispose runs.
 */
#include "study_selection/BodySelectionFacet.h"

#include "objectmodel/ModelChanges.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace Ulzo::StudySelection {

namespace {

constexpr std::int32_t SunNbr = 0;
constexpr std::int32_t EarthNbr = 14;

// Called from the initializer list, so a null manager throws before the members built from it are
// made.
std::shared_ptr<BodySelectionFacet::PresetManager> Required(std::shared_ptr<BodySelectionFacet::PresetManager> manager) {
    if (!manager) throw Core::ArgumentException("presetManager");
    return manager;
}

}  // namespace

BodySelectionFacet::BodySelectionFacet(std::function<bool()> isLocked, std::shared_ptr<PresetManager> presetManager,
                                       Ulzo::Presets::BodyListCategory category,
                                       std::vector<EphemerisEngine::Body>& studyBodies,
                                       std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService,
                                       std::function<void()> selectionChanged)
    : presetManager_(Required(std::move(presetManager))),
      category_(category),
      studyBodies_(studyBodies),
      selectionChanged_(std::move(selectionChanged)),
      selectCmd_(&SelectableItemsCommandManager::ExecuteSelectItemsCmd,
                 &SelectableItemsCommandManager::CanExecuteSelectItemsCmd),
      deselectCmd_(&SelectableItemsCommandManager::ExecuteDeselectItemsCmd,
                   &SelectableItemsCommandManager::CanExecuteDeselectItemsCmd),
      clearAllCmd_(&SelectableItemsCommandManager::ExecuteClearAllItemsCmd,
                   &SelectableItemsCommandManager::CanExecuteClearAllItemsCmd),
      presetCommandManager_(presetManager_, std::move(dialogService), std::move(isLocked), items_, category),
      presetCommands_(presetCommandManager_) {
    // Sent for a change to any preset, also one of another category; Presets filters when it is
    // read. presetsScope_ is the receiver, which lets Dispose cut just this facet's connections.
    ObjectModel::ConnectEveryChange(&presetManager_->Presets(), &presetsScope_, [this] { emit PresetsChanged(); });
}

BodySelectionFacet::~BodySelectionFacet() { Dispose(); }

std::vector<BodySelectionFacet::PresetPtr> BodySelectionFacet::Presets() const {
    std::vector<PresetPtr> presets;
    for (const auto& preset : presetManager_->Presets())
        if (preset && preset->Category() == category_) presets.push_back(preset);
    return presets;
}

void BodySelectionFacet::Populate(const std::vector<EphemerisEngine::Body>& bodies) {
    if (!isActive_) {
        // The list waits for the owner's set-up: its groups open by the ticks
        // the study starts with.
        bodiesManager_.PopulateSelectableBodies(items_, bodies);
        return;
    }
    // The rows come and go in one piece: no write-back while they are
    // rebuilt, one after the whole rebuild.
    itemsScope_.reset();
    {
        // Listening resumes in a destructor, so the rows are heard again even if the rebuild
        // throws.
        struct Relisten {
            BodySelectionFacet& facet;
            ~Relisten() { facet.ListenToItems(); }
        } relisten{*this};
        std::vector<std::int32_t> justSetAside;
        // Read before the rebuild, which changes items_ and with it the old ticks.
        for (const auto& row : items_)
            if (row->IsSelected()) justSetAside.push_back(row->Body().Nbr());
        bodiesManager_.PopulateSelectableBodies(items_, bodies);
        RestoreSetAsideBodies(justSetAside);
    }
    model_.SetBodies(items_);
    // Called directly because the ticks set during the rebuild were not heard. Going through a
    // row's signal would also empty setAside_, which has just been filled.
    OnItemsChanged();
}

void BodySelectionFacet::RestoreSetAsideBodies(const std::vector<std::int32_t>& justSetAside) {
    std::set<std::int32_t> offered;
    for (const auto& row : items_) offered.insert(row->Body().Nbr());

    // Only bodies set aside by earlier rebuilds are checked here. The ticks just noted join the
    // set afterwards, so this step does not force them on.
    for (const auto& row : items_)
        if (setAside_.contains(row->Body().Nbr()) && !row->IsSelected()) row->SetIsSelected(true);

    // Example: bodies 5 and 9 are checked and the new table offers only 5, so the set becomes {9}.
    // When a later table offers 9 again, its row is checked above and 9 leaves the set. Numbers 0
    // and 14 are dropped in any case, so they are never restored this way.
    setAside_.insert(justSetAside.begin(), justSetAside.end());
    std::erase_if(setAside_, [&offered](std::int32_t nbr) { return offered.contains(nbr) || nbr == SunNbr || nbr == EarthNbr; });
}

void BodySelectionFacet::ApplyPreset(const PresetPtr& preset) { presetCommandManager_.ExecuteApplyPresetCmd(preset); }

void BodySelectionFacet::Activate() {
    if (isActive_) return;
    // Ticks set before this point are not written back, and activating does not write back either:
    // the study's bodies stay as they are until the first change.
    ListenToItems();
    model_.SetBodies(items_);
    isActive_ = true;
}

void BodySelectionFacet::NotifySelectionCommandsCanExecuteChanged() {
    selectCmd_.NotifyCanExecuteChanged();
    deselectCmd_.NotifyCanExecuteChanged();
    clearAllCmd_.NotifyCanExecuteChanged();
}

void BodySelectionFacet::Dispose() {
    // Must come first: once the rows are silent, clearing them cannot write an empty selection
    // back to the study. The destructor calls Dispose too, so it has to bear a second run.
    itemsScope_.reset();
    isActive_ = false;
    QObject::disconnect(&presetManager_->Presets(), nullptr, &presetsScope_, nullptr);
    items_.clear();
    model_.SetBodies({});
    setAside_.clear();
}

// Every row's tick is heard: a tick the user changes clears what a table
// switch had set aside, and writes the selection back.
void BodySelectionFacet::ListenToItems() {
    // Replacing the scope ends the connections made through the old one, so a row that stays in
    // the list is not heard twice.
    itemsScope_ = std::make_unique<QObject>();
    for (const auto& row : items_) {
        connect(row.get(), &SelectableBody::IsSelectedChanged, itemsScope_.get(), [this] {
            setAside_.clear();
            OnItemsChanged();
        });
    }
}

void BodySelectionFacet::OnItemsChanged() {
    // The study is updated first, so that the commands' listeners and selectionChanged_, which may
    // be empty, find the new selection in place.
    bodiesManager_.UpdateSelectedBodies(items_, studyBodies_);
    NotifySelectionCommandsCanExecuteChanged();
    if (selectionChanged_) selectionChanged_();
}

}  // namespace Ulzo::StudySelection
