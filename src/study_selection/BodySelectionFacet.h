#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "presets/PresetCommandSet.h"
#include "presets/SelectableBodiesPreset.h"
#include "study_selection/GroupedBodiesModel.h"
#include "study_selection/SelectableBodiesManager.h"
#include "study_selection/SelectableBodiesPresetCommandManager.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace Ulzo::StudySelection {

// The body selection of one study: a row per body of the study's body table,
// the select, deselect and clear-all commands and the body presets of one
// category. Once active it rewrites the study's body list after every change
// of a row. It owns the model the bodies list shows.
//
// A switch to another body table keeps checked bodies by number; bodies the
// new table does not offer are set aside and come back when a later table
// offers them, unless the user changed the selection in between.
class BodySelectionFacet final : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        std::vector<std::shared_ptr<Ulzo::Presets::SelectableBodiesPreset>> Presets READ Presets NOTIFY PresetsChanged)

public:
    using Rows = std::vector<std::shared_ptr<SelectableBody>>;
    using Preset = Ulzo::Presets::SelectableBodiesPreset;
    using PresetPtr = std::shared_ptr<Preset>;
    using PresetManager = Ulzo::Presets::IPresetManager<Preset>;

    // The study's body list must outlive the facet.
    BodySelectionFacet(std::function<bool()> isLocked, std::shared_ptr<PresetManager> presetManager,
                       Ulzo::Presets::BodyListCategory category, std::vector<EphemerisEngine::Body>& studyBodies,
                       std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService,
                       std::function<void()> selectionChanged);
    ~BodySelectionFacet() override;
    BodySelectionFacet(const BodySelectionFacet&) = delete;
    BodySelectionFacet& operator=(const BodySelectionFacet&) = delete;

    // Every body row of the current table, in the table's order.
    const Rows& Items() const { return items_; }
    // The rows as the grouped bodies list shows them; empty until active.
    GroupedBodiesModel& Model() { return model_; }
    SelectionCommand& SelectCmd() { return selectCmd_; }
    SelectionCommand& DeselectCmd() { return deselectCmd_; }
    SelectionCommand& ClearAllCmd() { return clearAllCmd_; }
    // The manager's presets of this facet's category, in the manager's order;
    // PresetsChanged follows every change of the manager's list.
    std::vector<PresetPtr> Presets() const;
    Ulzo::Presets::IPresetCommands& PresetCommands() { return presetCommands_; }
    ISelectableBodiesManager& BodiesManager() { return bodiesManager_; }

    void Populate(const std::vector<EphemerisEngine::Body>& bodies);
    // Applies even while the study is locked: the new-study command sets up a
    // study before the user can see it.
    void ApplyPreset(const PresetPtr& preset);
    void Activate();
    bool IsActive() const { return isActive_; }
    void NotifySelectionCommandsCanExecuteChanged();
    // Leaves the study's body list as it is.
    void Dispose();

    const std::set<std::int32_t>& SetAsideBodyNumbers() const { return setAside_; }

signals:
    void PresetsChanged();

private:
    void ListenToItems();
    void RestoreSetAsideBodies(const std::vector<std::int32_t>& justSetAside);
    void OnItemsChanged();

    std::shared_ptr<PresetManager> presetManager_;
    Ulzo::Presets::BodyListCategory category_;
    std::vector<EphemerisEngine::Body>& studyBodies_;
    std::function<void()> selectionChanged_;
    Rows items_;
    std::set<std::int32_t> setAside_;
    bool isActive_ = false;
    SelectableBodiesManager bodiesManager_;
    SelectionCommand selectCmd_;
    SelectionCommand deselectCmd_;
    SelectionCommand clearAllCmd_;
    SelectableBodiesPresetCommandManager presetCommandManager_;
    Ulzo::Presets::PresetCommandSet<Preset> presetCommands_;
    GroupedBodiesModel model_;
    // The context of the connections to the rows while active; replaced with the rows.
    std::unique_ptr<QObject> itemsScope_;
    // The context of the connections to the preset list, cut on Dispose.
    QObject presetsScope_;
};

}  // namespace Ulzo::StudySelection
