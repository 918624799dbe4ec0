#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "presets/IPreset.h"
#include "presets/IPresetCommands.h"
#include "study_selection/GroupedBodiesModel.h"
#include "study_selection/SelectableBody.h"
#include "study_selection/SelectableBodyGroup.h"
#include "study_selection/SelectableItemsCommandManager.h"

class QLabel;
class QListView;
class QMenu;

namespace Ulzo::StudyLists {

class BodyGroupRowDelegate;
class CommandMenu;
class ListBoxSelectionFocusGuard;

// A study's body rows as a check list grouped by body type, each group under
// a header row that folds it. The check state decides what the study
// computes; the highlight only says which rows Select and Deselect act on.
// The context menu also offers the body presets. The rows, group headers
// included, are the study's model; the list shows it as it is.
class GroupedSelectableBodiesListBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header WRITE SetHeader)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked)

public:
    using SelectionCommand = StudySelection::SelectionCommand;
    using Model = StudySelection::GroupedBodiesModel;
    using PresetPtr = std::shared_ptr<Ulzo::Presets::IPreset>;
    // Read each time the Presets submenu opens.
    using PresetsProvider = std::function<std::vector<PresetPtr>()>;

    explicit GroupedSelectableBodiesListBox(QWidget* parent = nullptr);
    ~GroupedSelectableBodiesListBox() override;

    // Not owned; null shows no rows. The list follows the model while it
    // lives, and takes its own lock to it.
    Model* BodiesModel() const { return model_; }
    void SetModel(Model* model);
    QString Header() const { return header_; }
    void SetHeader(const QString& header);
    // The commands are not owned and must outlive the control or be replaced.
    SelectionCommand* SelectBodiesCmd() const { return selectBodiesCmd_; }
    void SetSelectBodiesCmd(SelectionCommand* command) { selectBodiesCmd_ = command; }
    SelectionCommand* DeselectBodiesCmd() const { return deselectBodiesCmd_; }
    void SetDeselectBodiesCmd(SelectionCommand* command) { deselectBodiesCmd_ = command; }
    SelectionCommand* ClearAllBodiesCmd() const { return clearAllBodiesCmd_; }
    void SetClearAllBodiesCmd(SelectionCommand* command) { clearAllBodiesCmd_ = command; }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool isLocked);
    const PresetsProvider& PresetSource() const { return presetSource_; }
    void SetPresetSource(PresetsProvider presets) { presetSource_ = std::move(presets); }
    Ulzo::Presets::IPresetCommands* PresetCommands() const { return presetCommands_; }
    void SetPresetCommands(Ulzo::Presets::IPresetCommands* commands) { presetCommands_ = commands; }

    QListView& ListBox() const { return *listBox_; }
    QMenu& ContextMenu() const { return *contextMenu_; }
    QMenu& PresetsMenu() const { return *presetsMenu_; }
    ListBoxSelectionFocusGuard& FocusGuard() const { return *focusGuard_; }
    // Whether a row fades in because the latest unfolding of its group revealed it.
    bool IsEntering(const QModelIndex& index) const;
    // Opens the context menu for the row at a point of the list's viewport,
    // as a right-click there does; false when that row offers none.
    bool RequestContextMenu(const QPoint& viewportPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void BuildContextMenu();
    void RebuildPresetEntries();
    void OnPresetContextMenuRequested(const QPoint& position);
    void OnGroupToggling(const StudySelection::SelectableBodyGroup* group);
    std::shared_ptr<StudySelection::SelectableBodyGroup> GroupAt(const QModelIndex& index) const;
    StudySelection::SelectableItemList Highlight() const;
    StudySelection::SelectableItemList EveryBodyRow() const;

    QString header_;
    QPointer<Model> model_;
    // The context of the connections to the model, replaced with it.
    std::unique_ptr<QObject> modelScope_;
    SelectionCommand* selectBodiesCmd_ = nullptr;
    SelectionCommand* deselectBodiesCmd_ = nullptr;
    SelectionCommand* clearAllBodiesCmd_ = nullptr;
    bool isLocked_ = false;
    PresetsProvider presetSource_;
    Ulzo::Presets::IPresetCommands* presetCommands_ = nullptr;

    std::set<const StudySelection::SelectableBody*> enteringRows_;
    bool isAttached_ = false;

    QLabel* headerText_ = nullptr;
    QListView* listBox_ = nullptr;
    BodyGroupRowDelegate* rowDelegate_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QMenu* presetsMenu_ = nullptr;
    CommandMenu* menuEntries_ = nullptr;
    ListBoxSelectionFocusGuard* focusGuard_ = nullptr;
};

}  // namespace Ulzo::StudyLists
