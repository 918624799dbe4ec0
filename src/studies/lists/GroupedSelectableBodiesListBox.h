#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "presets/IPreset.h"
#include "presets/IPresetCommands.h"
#include "library/PerformantCollection.h"
#include "studies/lists/SelectableRowsModel.h"
#include "studies/lists/SelectableRowsSource.h"
#include "studies/selection/SelectableBody.h"
#include "studies/selection/SelectableBodyGroup.h"
#include "studies/selection/SelectableItemsCommandManager.h"
#include "studies/selection/ObservantCollection.h"

class QLabel;
class QListView;
class QMenu;

namespace Vantel::Controls::SwissEph {

class BodyGroupRowDelegate;
class CommandMenu;
class ListBoxSelectionFocusGuard;

// A study's body rows as a check list grouped by body type, each group under
// a header row that folds it. The check state decides what the study
// computes; the highlight only says which rows Select and Deselect act on.
// The context menu also offers the body presets. Group headers keep their
// expansion across rebuilds of the same source.
class GroupedSelectableBodiesListBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header WRITE SetHeader)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked)

public:
    using SelectionCommand = CommandManagers::SelectionCommand;
    using Rows = PresentationServices::Collections::ObservantCollection<ViewModels::SelectableBody>;
    using RowPtr = SelectableRowsModel::RowPtr;
    using PresetPtr = std::shared_ptr<Contracts::Interfaces::IPreset>;
    // Read each time the Presets submenu opens.
    using PresetsProvider = std::function<std::vector<PresetPtr>()>;

    explicit GroupedSelectableBodiesListBox(QWidget* parent = nullptr);
    ~GroupedSelectableBodiesListBox() override;

    // Not owned; the rows must outlive the control or be replaced before they go.
    Rows* ItemsSource() const { return itemsSource_; }
    void SetItemsSource(Rows* rows);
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
    const PresetsProvider& PresetItemsSource() const { return presetItemsSource_; }
    void SetPresetItemsSource(PresetsProvider presets) { presetItemsSource_ = std::move(presets); }
    Contracts::Interfaces::IPresetCommands* PresetCommands() const { return presetCommands_; }
    void SetPresetCommands(Contracts::Interfaces::IPresetCommands* commands) { presetCommands_ = commands; }

    QListView& ListBox() const { return *listBox_; }
    QMenu& ContextMenu() const { return *contextMenu_; }
    QMenu& PresetsMenu() const { return *presetsMenu_; }
    SelectableRowsModel& Model() const { return *model_; }
    ListBoxSelectionFocusGuard& FocusGuard() const { return *focusGuard_; }
    const SelectableRowsModel::Rows& FlattenedRows() const { return flattenedRows_; }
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
    void RebuildFlattenedItems();
    std::shared_ptr<ViewModels::SelectableBodyGroup> GetOrCreateGroup(SwissEphemeris::BodyType type, bool hasSelected,
                                                                      bool anySelected);
    void ResetGroupCache();
    bool SourceMatchesFlattenedRows() const;
    void OnGroupExpandedChanged(const std::shared_ptr<ViewModels::SelectableBodyGroup>& group);
    std::shared_ptr<ViewModels::SelectableBodyGroup> GroupAt(const QModelIndex& index) const;
    void Listen();
    void StopListening();
    CommandManagers::SelectableItemList Highlight() const;
    CommandManagers::SelectableItemList EveryBodyRow() const;

    QString header_;
    Rows* itemsSource_ = nullptr;
    std::shared_ptr<SelectableRowsSource> boundSource_;
    std::optional<Library::SubscriptionId> itemsSubscription_;
    SelectionCommand* selectBodiesCmd_ = nullptr;
    SelectionCommand* deselectBodiesCmd_ = nullptr;
    SelectionCommand* clearAllBodiesCmd_ = nullptr;
    bool isLocked_ = false;
    PresetsProvider presetItemsSource_;
    Contracts::Interfaces::IPresetCommands* presetCommands_ = nullptr;

    Library::Collections::PerformantCollection<RowPtr> flattenedRows_;
    std::vector<std::shared_ptr<ViewModels::SelectableBody>> sourceSnapshot_;
    std::map<SwissEphemeris::BodyType, std::shared_ptr<ViewModels::SelectableBodyGroup>> groupCache_;
    // The context of the connections to the cached groups, replaced with the cache.
    std::unique_ptr<QObject> groupsScope_;
    std::set<const ViewModels::SelectableBody*> enteringRows_;
    bool isAttached_ = false;

    QLabel* headerText_ = nullptr;
    QListView* listBox_ = nullptr;
    SelectableRowsModel* model_ = nullptr;
    BodyGroupRowDelegate* rowDelegate_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    QMenu* presetsMenu_ = nullptr;
    CommandMenu* menuEntries_ = nullptr;
    ListBoxSelectionFocusGuard* focusGuard_ = nullptr;
};

}  // namespace Vantel::Controls::SwissEph
