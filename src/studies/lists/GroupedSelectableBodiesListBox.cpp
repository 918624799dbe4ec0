/*
 * Shows a flat source of body rows as foldable groups. RebuildFlattenedItems sorts the source into
 * groups by type and fills flattenedRows_, the collection behind the list's model; folding a
 * header later edits that collection in place through OnGroupExpandedChanged. The source is
 * listened to only while the control is shown: showEvent subscribes and rebuilds, hideEvent
 * unsubscribes. Clicks and keys on headers are handled in eventFilter, and the context menus hand
 * the highlight, the body rows or a preset to commands supplied from outside.
 */
#include "studies/lists/GroupedSelectableBodiesListBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "CommandMenu.h"
#include "ListFrame.h"
#include "studies/lists/BodyGroupRowDelegate.h"
#include "studies/selection/SelectableItemsCommandManager.h"
#include "studies/lists/ListBoxSelectionFocusGuard.h"
#include "studies/selection/BodyGroupCatalog.h"
#include "controls/Views/ChevronGlyph.h"
#include "controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::SwissEph {

using CommandManagers::SelectableItemList;
using SwissEphemeris::BodyType;
using ViewModels::BodyGroupCatalog;
using ViewModels::SelectableBody;
using ViewModels::SelectableBodyGroup;
using Views::SetAutomationId;

// The order of construction matters: the model reads flattenedRows_, and the guard takes the
// finished list and context menu, so it comes after both.
GroupedSelectableBodiesListBox::GroupedSelectableBodiesListBox(QWidget* parent) : QWidget(parent) {
    SetAutomationId(this, QStringLiteral("GroupedSelectableBodiesListBoxControl"));
    const ListFrame frame = BuildListFrame(this, QStringLiteral("BodiesListClipContentControl"),
                                           QStringLiteral("BodySelectionsListBox"));
    headerText_ = frame.HeaderText;
    listBox_ = frame.ListBox;
    model_ = new SelectableRowsModel(flattenedRows_, this);
    model_->SetStyleClassesOf([this](const RowPtr& row) {
        if (const auto* group = dynamic_cast<const SelectableBodyGroup*>(row.get()))
            return group->IsExpanded() ? QStringLiteral("bodyGroupRow expanded") : QStringLiteral("bodyGroupRow");
        const auto* body = dynamic_cast<const SelectableBody*>(row.get());
        // A body row has a style class only while it is in enteringRows_, that is, from the
        // unfolding of its group until the next fold or rebuild.
        return body && enteringRows_.contains(body) ? QStringLiteral("bodyRowEntering") : QString();
    });
    listBox_->setModel(model_);
    rowDelegate_ = new BodyGroupRowDelegate(listBox_);
    listBox_->setItemDelegate(rowDelegate_);

    BuildContextMenu();
    // The guard filters the list's keys after the group handling below:
    // filters installed later run first, so group headers see Space first.
    focusGuard_ = new ListBoxSelectionFocusGuard(this, listBox_, contextMenu_, [this] { return isLocked_; });
    listBox_->installEventFilter(this);
    listBox_->viewport()->installEventFilter(this);
}

GroupedSelectableBodiesListBox::~GroupedSelectableBodiesListBox() {
    // The model and the guard listen to members that go before the children.
    StopListening();
    delete focusGuard_;
    delete model_;
    ResetGroupCache();
}

// The entries hold functions that fetch the command, so one set or replaced after construction is
// picked up without building the menu again.
void GroupedSelectableBodiesListBox::BuildContextMenu() {
    contextMenu_ = new QMenu(this);
    SetAutomationId(contextMenu_, QStringLiteral("BodySelectionsContextMenu"));
    menuEntries_ = new CommandMenu(contextMenu_);
    const QString entryClass = QStringLiteral("contextMenuItem");
    menuEntries_->Add(QStringLiteral("Select"), QStringLiteral("SelectBodiesMenuItem"), entryClass,
                      [this] { return selectBodiesCmd_; }, [this] { return Highlight(); });
    menuEntries_->Add(QStringLiteral("Deselect"), QStringLiteral("DeselectBodiesMenuItem"), entryClass,
                      [this] { return deselectBodiesCmd_; }, [this] { return Highlight(); });
    // Clear All ignores the highlight and also reaches rows that are folded out of sight.
    menuEntries_->Add(QStringLiteral("Clear All"), QStringLiteral("ClearAllBodiesMenuItem"), entryClass,
                      [this] { return clearAllBodiesCmd_; }, [this] { return EveryBodyRow(); });
    contextMenu_->addSeparator();

    presetsMenu_ = contextMenu_->addMenu(QStringLiteral("Presets"));
    presetsMenu_->menuAction()->setObjectName(QStringLiteral("GroupedSelectableBodiesListBoxPresetsMenuItem"));
    presetsMenu_->menuAction()->setProperty("class", QStringLiteral("parentMenuItem"));
    SetAutomationId(presetsMenu_, QStringLiteral("GroupedSelectableBodiesListBoxPresetsMenuItem"));
    presetsMenu_->setContentsMargins(15, 0, 10, 0);
    presetsMenu_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(presetsMenu_, &QMenu::aboutToShow, this, &GroupedSelectableBodiesListBox::RebuildPresetEntries);
    connect(presetsMenu_, &QMenu::customContextMenuRequested, this,
            &GroupedSelectableBodiesListBox::OnPresetContextMenuRequested);

    // These two entries carry no parameter, and they are disabled while no preset commands are
    // set.
    menuEntries_->Add(QStringLiteral("New Preset"), QStringLiteral("NewPresetMenuItem"), entryClass,
                      [this] { return presetCommands_ ? &presetCommands_->NewCmd() : nullptr; });
    menuEntries_->Add(QStringLiteral("Clear Default"), QStringLiteral("ClearDefaultPresetMenuItem"), entryClass,
                      [this] { return presetCommands_ ? &presetCommands_->ClearDefaultCmd() : nullptr; });

    // The highlight lasts only as long as the menu it was made for.
    connect(contextMenu_, &QMenu::aboutToHide, this, [this] { listBox_->clearSelection(); });
    listBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBox_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        RequestContextMenu(position);
    });
}

// Takes viewport coordinates, which is also what a scroll area sends with
// customContextMenuRequested. On a body row of a locked control the menu still opens and the
// result is true, but the menu is disabled.
bool GroupedSelectableBodiesListBox::RequestContextMenu(const QPoint& viewportPosition) {
    const QModelIndex index = listBox_->indexAt(viewportPosition);
    // Header rows and the empty area below the rows have no menu.
    if (!index.isValid() || GroupAt(index)) return false;
    contextMenu_->setEnabled(!isLocked_);
    contextMenu_->popup(listBox_->viewport()->mapToGlobal(viewportPosition));
    return true;
}

void GroupedSelectableBodiesListBox::RebuildPresetEntries() {
    for (QAction* action : presetsMenu_->actions()) {
        presetsMenu_->removeAction(action);
        // Deletion waits for the event loop, since a removed action may still be in the middle of
        // its own signal.
        action->deleteLater();
    }
    if (!presetItemsSource_) return;
    const QIcon chevron = Views::ChevronGlyph::RightIcon();
    for (const PresetPtr& preset : presetItemsSource_()) {
        if (!preset) continue;
        QAction* action = presetsMenu_->addAction(PlainMenuText(preset->Name()));
        // The chevron marks the default preset. Icons are forced visible because the application
        // or platform may hide them in menus.
        action->setIcon(preset->IsDefault() ? chevron : QIcon());
        action->setIconVisibleInMenu(true);
        // The raw pointer serves only as an identity for OnPresetContextMenuRequested. The handler
        // connected below holds the preset itself, so its address cannot be reused while the
        // action exists.
        action->setData(QVariant::fromValue(static_cast<void*>(preset.get())));
        action->setEnabled(presetCommands_ && presetCommands_->ApplyCmd().CanExecute(preset));
        connect(action, &QAction::triggered, this, [this, preset] {
            if (presetCommands_) presetCommands_->ApplyCmd().Execute(preset);
        });
    }
}

// Finds the preset under the pointer by asking the provider again and comparing addresses. The
// separate menu opens only for a preset that is still offered.
void GroupedSelectableBodiesListBox::OnPresetContextMenuRequested(const QPoint& position) {
    QAction* action = presetsMenu_->actionAt(position);
    if (!action || !presetItemsSource_ || !presetCommands_) return;
    PresetPtr preset;
    for (const auto& candidate : presetItemsSource_())
        if (candidate && static_cast<void*>(candidate.get()) == action->data().value<void*>()) preset = candidate;
    if (!preset) return;

    auto* menu = new QMenu(presetsMenu_);
    SetAutomationId(menu, QStringLiteral("PresetContextMenu"));
    // A new menu is made for each request and deleted when it closes; the CommandMenu is its child
    // and goes with it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* entries = new CommandMenu(menu);
    const QString entryClass = QStringLiteral("contextMenuItem");
    // The four entries share this parameter, and the copied pointer keeps the preset alive as long
    // as they exist.
    const auto withPreset = [preset] { return preset; };
    entries->Add(QStringLiteral("&Set Default"), QStringLiteral("SetDefaultPresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->SetDefaultCmd(); }, withPreset);
    entries->Add(QStringLiteral("&Rename"), QStringLiteral("RenamePresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->RenameCmd(); }, withPreset);
    // Rename already uses R as its access key, so Replace is marked at E.
    entries->Add(QStringLiteral("R&eplace"), QStringLiteral("ReplacePresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->ReplaceCmd(); }, withPreset);
    entries->Add(QStringLiteral("&Delete"), QStringLiteral("DeletePresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->DeleteCmd(); }, withPreset);
    menu->popup(presetsMenu_->mapToGlobal(position));
}

void GroupedSelectableBodiesListBox::SetHeader(const QString& header) {
    header_ = header;
    headerText_->setText(header);
}

// A change reaches the row model and the context menu at once, even if the menu is open. The guard
// needs no call, since it reads isLocked_ through the function it was given.
void GroupedSelectableBodiesListBox::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    model_->SetIsLocked(isLocked);
    contextMenu_->setEnabled(!isLocked);
}

// Replaces the source; null is accepted and leaves the list empty. StopListening must run before
// itemsSource_ changes, because it unsubscribes through that pointer and would otherwise address
// the new rows with the old subscription.
void GroupedSelectableBodiesListBox::SetItemsSource(Rows* rows) {
    auto newSource = rows ? SelectableRowsSource::Of(*rows) : nullptr;
    // While the control is hidden nothing is hooked here; showEvent hooks whichever source is
    // current by then.
    if (isAttached_) focusGuard_->HookItemsSource(boundSource_, newSource);
    StopListening();
    itemsSource_ = rows;
    boundSource_ = std::move(newSource);
    if (isAttached_) Listen();
    // A new source starts its groups afresh.
    ResetGroupCache();
    RebuildFlattenedItems();
}

// Does nothing when a subscription exists or there is no source, so there is at most one
// subscription.
void GroupedSelectableBodiesListBox::Listen() {
    if (itemsSubscription_ || !itemsSource_) return;
    itemsSubscription_ = itemsSource_->SubscribeCollectionChanged([this](const Library::Collections::CollectionChange&) {
        // Every check-state change arrives as a reset of the same rows; only
        // a repopulation rebuilds.
        if (!SourceMatchesFlattenedRows()) RebuildFlattenedItems();
    });
}

// May be called repeatedly: the id is dropped after the first call, and later calls find nothing
// to undo.
void GroupedSelectableBodiesListBox::StopListening() {
    if (itemsSubscription_ && itemsSource_) itemsSource_->UnsubscribeCollectionChanged(*itemsSubscription_);
    itemsSubscription_.reset();
}

// Source changes made while hidden were not heard, so the rows are rebuilt here. The cached groups
// survive hiding and keep their expansion.
void GroupedSelectableBodiesListBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isAttached_) return;
    isAttached_ = true;
    focusGuard_->HookItemsSource(nullptr, boundSource_);
    Listen();
    RebuildFlattenedItems();
}

// Only the listening ends here. The flattened rows stay as they are until the next show or a new
// source.
void GroupedSelectableBodiesListBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window keeps its controls in place.
    if (event->spontaneous() || !isAttached_) return;
    isAttached_ = false;
    focusGuard_->Unhook();
    StopListening();
}

// Produces one header per type, in the order the types first appear in the source, each followed
// by its rows if it is expanded. Source types A, B, A with A open and B folded give header A, two
// A rows and header B, four rows in all. Source rows must not be null, as they are dereferenced
// unchecked.
void GroupedSelectableBodiesListBox::RebuildFlattenedItems() {
    // These are raw pointers, so they are dropped before the rows they point to may be released.
    enteringRows_.clear();
    flattenedRows_.Clear();
    sourceSnapshot_.clear();
    if (!itemsSource_) return;
    sourceSnapshot_.assign(itemsSource_->begin(), itemsSource_->end());

    // Collected over the whole source before any group is made, because a new group is told both
    // whether its own type has a checked row and whether any type has one.
    std::set<BodyType> checkedTypes;
    for (const auto& row : sourceSnapshot_)
        if (row->IsSelected()) checkedTypes.insert(row->Body().Type());
    const bool anyChecked = !checkedTypes.empty();

    std::vector<std::pair<std::shared_ptr<SelectableBodyGroup>, std::vector<std::shared_ptr<SelectableBody>>>> groups;
    for (const auto& row : sourceSnapshot_) {
        const BodyType type = row->Body().Type();
        // A linear search over a vector keeps the order of first appearance, which a map sorted by
        // type would lose.
        auto it = std::find_if(groups.begin(), groups.end(), [type](const auto& group) { return group.first->BodyType() == type; });
        if (it == groups.end()) {
            groups.emplace_back(GetOrCreateGroup(type, checkedTypes.contains(type), anyChecked),
                                std::vector<std::shared_ptr<SelectableBody>>{});
            it = std::prev(groups.end());
        }
        it->second.push_back(row);
    }
    std::vector<RowPtr> flattened;
    for (const auto& [group, rows] : groups) {
        flattened.push_back(group);
        if (group->IsExpanded()) flattened.insert(flattened.end(), rows.begin(), rows.end());
    }
    // One insertion of every row: the list lays itself out once.
    if (!flattened.empty()) flattenedRows_.AddRange(flattened);
}

// The two flags count only when a type has no cached group yet. Later calls return the existing
// group with its present expansion, whatever has been checked since.
std::shared_ptr<SelectableBodyGroup> GroupedSelectableBodiesListBox::GetOrCreateGroup(BodyType type, bool hasSelected,
                                                                                      bool anySelected) {
    if (auto it = groupCache_.find(type); it != groupCache_.end()) return it->second;
    auto group = BodyGroupCatalog::CreateGroup(type, hasSelected, anySelected);
    if (!groupsScope_) groupsScope_ = std::make_unique<QObject>();
    // The handler lives in the group's own connection, so a strong pointer there would make the
    // group keep itself alive.
    const std::weak_ptr<SelectableBodyGroup> weakGroup = group;
    connect(group.get(), &SelectableBodyGroup::IsExpandedChanged, groupsScope_.get(), [this, weakGroup] {
        if (auto strong = weakGroup.lock()) OnGroupExpandedChanged(strong);
    });
    groupCache_.emplace(type, group);
    return group;
}

// Destroying the scope object disconnects the handlers, so an old header still held elsewhere can
// no longer alter the rows.
void GroupedSelectableBodiesListBox::ResetGroupCache() {
    groupsScope_.reset();
    groupCache_.clear();
}

// True when the source holds the same row objects in the same order as at the last rebuild; check
// states are not compared. The count is tested first, so std::equal does not run past the end of a
// shorter source.
bool GroupedSelectableBodiesListBox::SourceMatchesFlattenedRows() const {
    if (!itemsSource_) return sourceSnapshot_.empty();
    return itemsSource_->Count() == sourceSnapshot_.size() &&
           std::equal(sourceSnapshot_.begin(), sourceSnapshot_.end(), itemsSource_->begin());
}

// Inserts or removes only the rows of one group, leaving the other rows in place. With the header
// at row 3 and two bodies, unfolding inserts at 4 and 5, and folding removes at 4 twice.
void GroupedSelectableBodiesListBox::OnGroupExpandedChanged(const std::shared_ptr<SelectableBodyGroup>& group) {
    const int headerAt = model_->IndexOf(group.get());
    // A group whose header is not in the list changes nothing here; its new state is read at the
    // next rebuild.
    if (headerAt < 0 || !itemsSource_) return;
    listBox_->clearSelection();
    rowDelegate_->TurnChevron(QString::fromStdString(group->AutomationId()), group->IsExpanded());
    std::size_t position = static_cast<std::size_t>(headerAt) + 1;
    if (group->IsExpanded()) {
        rowDelegate_->StartEntrance();
        // The loop walks a copy, so it stays valid even if an insertion leads to a change of the
        // source.
        const std::vector<std::shared_ptr<SelectableBody>> rows(itemsSource_->begin(), itemsSource_->end());
        for (const auto& row : rows) {
            if (row->Body().Type() != group->BodyType()) continue;
            // Marked before the insertion, so the row already has its entering style when the list
            // first asks for it.
            enteringRows_.insert(row.get());
            flattenedRows_.Insert(position++, row);
        }
        return;
    }
    // The position stays put, because each removal moves the next row up into it. The loop ends at
    // the next header, where the cast gives null, or at the end of the list.
    while (position < flattenedRows_.Count()) {
        const auto* body = dynamic_cast<const SelectableBody*>(flattenedRows_[position].get());
        if (!body || body->Body().Type() != group->BodyType()) break;
        enteringRows_.erase(body);
        flattenedRows_.RemoveAt(position);
    }
}

// Gives null for a body row; the menu, key and mouse handling use that to tell headers from
// bodies.
std::shared_ptr<SelectableBodyGroup> GroupedSelectableBodiesListBox::GroupAt(const QModelIndex& index) const {
    return std::dynamic_pointer_cast<SelectableBodyGroup>(model_->RowAt(index.row()));
}

// Returning true consumes the event, so a header's Space does not go on to the guard, which would
// toggle the highlighted rows. The lock is not consulted here: folding changes no check state.
bool GroupedSelectableBodiesListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listBox_ && event->type() == QEvent::KeyPress) {
        const auto group = GroupAt(listBox_->currentIndex());
        if (!group) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: group->SetIsExpanded(!group->IsExpanded()); return true;
        case Qt::Key_Left:
            // Left on a folded header, like Right on an open one, has nothing to do and passes on
            // to the later filters and the list.
            if (!group->IsExpanded()) return false;
            group->SetIsExpanded(false);
            return true;
        case Qt::Key_Right:
            if (group->IsExpanded()) return false;
            group->SetIsExpanded(true);
            return true;
        default: return false;
        }
    }
    if (watched == listBox_->viewport() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto group = GroupAt(listBox_->indexAt(mouse->position().toPoint()));
        if (!group) return false;
        // A header folds; it never takes the highlight.
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            group->SetIsExpanded(!group->IsExpanded());
        // A double click arrives as a press and then a double-click event. Only the press toggles,
        // so the group folds once and does not spring back; other buttons are swallowed without
        // effect.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

SelectableItemList GroupedSelectableBodiesListBox::Highlight() const { return HighlightedRows(*listBox_, *model_); }

// Copies from the source rather than from flattenedRows_, so headers are left out and the bodies
// of folded groups are included.
SelectableItemList GroupedSelectableBodiesListBox::EveryBodyRow() const {
    if (!itemsSource_) return {};
    return SelectableItemList(itemsSource_->begin(), itemsSource_->end());
}

}  // namespace Vantel::Controls::SwissEph
