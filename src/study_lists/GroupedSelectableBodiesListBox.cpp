/*
 * Shows selectable bodies under foldable group headers, with a context menu that acts on the
 * highlighted rows and on presets. Keys and clicks on a header are caught in eventFilter, which
 * only flips the group's expanded state; the model's GroupToggling signal then leads to clearing
 * the highlight and starting the motions. Menu entries read the list when the menu opens, since
 * closing it clears the highlight. Connections to the model hang on modelScope_, so replacing that
 * object drops them together. The focus guard is hooked while the control is shown.
 */
#include "study_lists/GroupedSelectableBodiesListBox.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "CommandMenu.h"
#include "ListFrame.h"
#include "controls/ChevronGlyph.h"
#include "controls/WidgetMarkers.h"
#include "study_lists/BodyGroupRowDelegate.h"
#include "study_lists/ListBoxSelectionFocusGuard.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace Ulzo::StudyLists {

using Controls::SetAutomationId;
using EphemerisEngine::BodyType;
using StudySelection::SelectableBody;
using StudySelection::SelectableBodyGroup;
using StudySelection::SelectableItemList;

GroupedSelectableBodiesListBox::GroupedSelectableBodiesListBox(QWidget* parent) : QWidget(parent) {
    SetAutomationId(this, QStringLiteral("GroupedSelectableBodiesListBoxControl"));
    const ListFrame frame = BuildListFrame(this, QStringLiteral("BodiesListClipContentControl"),
                                           QStringLiteral("BodySelectionsListBox"));
    headerText_ = frame.HeaderText;
    listBox_ = frame.ListBox;
    rowDelegate_ = new BodyGroupRowDelegate(listBox_, [this](const QModelIndex& index) { return IsEntering(index); });
    listBox_->setItemDelegate(rowDelegate_);

    // Comes before the guard, which is handed the finished menu.
    BuildContextMenu();
    // The guard filters the list's keys after the group handling below:
    // filters installed later run first, so group headers see Space first.
    focusGuard_ = new ListBoxSelectionFocusGuard(this, listBox_, contextMenu_, [this] { return isLocked_; });
    listBox_->installEventFilter(this);
    listBox_->viewport()->installEventFilter(this);
}

GroupedSelectableBodiesListBox::~GroupedSelectableBodiesListBox() {
    // The guard hears the model through the list, which goes with the children.
    delete focusGuard_;
    // Ends the connections to the model now, so none of its signals reaches a control that is half
    // destroyed.
    modelScope_.reset();
}

void GroupedSelectableBodiesListBox::BuildContextMenu() {
    contextMenu_ = new QMenu(this);
    SetAutomationId(contextMenu_, QStringLiteral("BodySelectionsContextMenu"));
    menuEntries_ = new CommandMenu(contextMenu_);
    const QString entryClass = QStringLiteral("contextMenuItem");
    menuEntries_->Add(QStringLiteral("Select"), QStringLiteral("SelectBodiesMenuItem"), entryClass,
                      [this] { return selectBodiesCmd_; }, [this] { return Highlight(); });
    menuEntries_->Add(QStringLiteral("Deselect"), QStringLiteral("DeselectBodiesMenuItem"), entryClass,
                      [this] { return deselectBodiesCmd_; }, [this] { return Highlight(); });
    // Takes all bodies of the model instead of the highlight, so those in folded groups are
    // included.
    menuEntries_->Add(QStringLiteral("Clear All"), QStringLiteral("ClearAllBodiesMenuItem"), entryClass,
                      [this] { return clearAllBodiesCmd_; }, [this] { return EveryBodyRow(); });
    contextMenu_->addSeparator();

    presetsMenu_ = contextMenu_->addMenu(QStringLiteral("Presets"));
    presetsMenu_->menuAction()->setObjectName(QStringLiteral("GroupedSelectableBodiesListBoxPresetsMenuItem"));
    presetsMenu_->menuAction()->setProperty("class", QStringLiteral("parentMenuItem"));
    SetAutomationId(presetsMenu_, QStringLiteral("GroupedSelectableBodiesListBoxPresetsMenuItem"));
    presetsMenu_->setContentsMargins(15, 0, 10, 0);
    presetsMenu_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The entries are built anew at each opening, so a renamed, added or newly default preset
    // needs no notification.
    connect(presetsMenu_, &QMenu::aboutToShow, this, &GroupedSelectableBodiesListBox::RebuildPresetEntries);
    connect(presetsMenu_, &QMenu::customContextMenuRequested, this,
            &GroupedSelectableBodiesListBox::OnPresetContextMenuRequested);

    // Without preset commands the source gives null, which leaves the entry disabled.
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

bool GroupedSelectableBodiesListBox::RequestContextMenu(const QPoint& viewportPosition) {
    const QModelIndex index = listBox_->indexAt(viewportPosition);
    // Header rows and the empty area below the rows have no menu.
    if (!index.isValid() || GroupAt(index)) return false;
    // A locked list still opens its menu, but with the whole menu disabled.
    contextMenu_->setEnabled(!isLocked_);
    contextMenu_->popup(listBox_->viewport()->mapToGlobal(viewportPosition));
    return true;
}

void GroupedSelectableBodiesListBox::RebuildPresetEntries() {
    // actions() returns a list of its own, so the removals do not disturb the loop. Removal takes
    // effect at once, while deletion waits for the event loop, as an old action may still be
    // emitting its signal.
    for (QAction* action : presetsMenu_->actions()) {
        presetsMenu_->removeAction(action);
        action->deleteLater();
    }
    if (!presetSource_) return;
    const QIcon chevron = Controls::ChevronGlyph::RightIcon();
    for (const PresetPtr& preset : presetSource_()) {
        if (!preset) continue;
        QAction* action = presetsMenu_->addAction(PlainMenuText(preset->Name()));
        action->setIcon(preset->IsDefault() ? chevron : QIcon());
        action->setIconVisibleInMenu(true);
        // The address serves only as a key for OnPresetContextMenuRequested and is never
        // dereferenced. The triggered handler below holds the preset, so no other preset can take
        // over that address while the action exists.
        action->setData(QVariant::fromValue(static_cast<void*>(preset.get())));
        action->setEnabled(presetCommands_ && presetCommands_->ApplyCmd().CanExecute(preset));
        connect(action, &QAction::triggered, this, [this, preset] {
            if (presetCommands_) presetCommands_->ApplyCmd().Execute(preset);
        });
    }
}

void GroupedSelectableBodiesListBox::OnPresetContextMenuRequested(const QPoint& position) {
    QAction* action = presetsMenu_->actionAt(position);
    if (!action || !presetSource_ || !presetCommands_) return;
    // The preset is looked up in the present source instead of being cast back from the action, so
    // one that has since left the source gets no menu.
    PresetPtr preset;
    for (const auto& candidate : presetSource_())
        if (candidate && static_cast<void*>(candidate.get()) == action->data().value<void*>()) preset = candidate;
    if (!preset) return;

    auto* menu = new QMenu(presetsMenu_);
    SetAutomationId(menu, QStringLiteral("PresetContextMenu"));
    // Each request makes a new menu, which deletes itself on closing and takes its CommandMenu, a
    // child, with it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto* entries = new CommandMenu(menu);
    const QString entryClass = QStringLiteral("contextMenuItem");
    // Each entry copies this shared pointer, which keeps the preset alive while the menu exists,
    // even if the source drops it.
    const auto withPreset = [preset] { return preset; };
    entries->Add(QStringLiteral("&Set Default"), QStringLiteral("SetDefaultPresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->SetDefaultCmd(); }, withPreset);
    entries->Add(QStringLiteral("&Rename"), QStringLiteral("RenamePresetMenuItem"), entryClass,
                 [this] { return &presetCommands_->RenameCmd(); }, withPreset);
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

void GroupedSelectableBodiesListBox::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    // A model set later is given the flag through ShowModel.
    if (model_) model_->SetIsLocked(isLocked);
    contextMenu_->setEnabled(!isLocked);
}

void GroupedSelectableBodiesListBox::SetModel(Model* model) {
    if (model == model_) return;
    // Destroying the previous scope cuts the old model's connections, so its signals can no longer
    // change the state kept for the new one.
    modelScope_ = std::make_unique<QObject>();
    enteringRows_.clear();
    model_ = model;
    ShowModel(*listBox_, model, isLocked_);
    // Follows ShowModel, because the guard hears the model through the list, which must already
    // have the new one.
    focusGuard_->FollowModel();
    if (model) {
        connect(model, &Model::GroupToggling, modelScope_.get(),
                [this](const SelectableBodyGroup* group) { OnGroupToggling(group); });
        // Rows that entered before a rebuild are new rows afterwards.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, modelScope_.get(), [this] { enteringRows_.clear(); });
    }
}

void GroupedSelectableBodiesListBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window restored after being minimised finds the flag still set, so the guard is not hooked
    // a second time.
    if (isAttached_) return;
    isAttached_ = true;
    focusGuard_->Hook();
}

void GroupedSelectableBodiesListBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A minimised window keeps its controls in place.
    if (event->spontaneous() || !isAttached_) return;
    isAttached_ = false;
    focusGuard_->Unhook();
}

bool GroupedSelectableBodiesListBox::IsEntering(const QModelIndex& index) const {
    // A row number from another model would mean nothing here.
    if (!model_ || index.model() != model_) return false;
    // The cast gives null for a group header, which therefore does not fade.
    const auto* body = dynamic_cast<const SelectableBody*>(model_->RowAt(index.row()).get());
    return body && enteringRows_.contains(body);
}

// Before the model moves the group's rows: the highlight goes, the chevron
// turns, and rows the unfolding reveals fade in.
void GroupedSelectableBodiesListBox::OnGroupToggling(const SelectableBodyGroup* group) {
    listBox_->clearSelection();
    // IsExpanded already gives the new state here: opening a folded group passes true and turns
    // the chevron from 0 to 90.
    rowDelegate_->TurnChevron(QString::fromStdString(group->AutomationId()), group->IsExpanded());
    if (group->IsExpanded()) rowDelegate_->StartEntrance();
    // Bodies covers folded rows as well, so they can be marked before they appear. A row belongs
    // to the group when its body has the group's type, and folding unmarks it.
    for (const auto& row : model_->Bodies()) {
        if (row->Body().Type() != group->BodyType()) continue;
        if (group->IsExpanded())
            enteringRows_.insert(row.get());
        else
            enteringRows_.erase(row.get());
    }
}

std::shared_ptr<SelectableBodyGroup> GroupedSelectableBodiesListBox::GroupAt(const QModelIndex& index) const {
    return model_ && index.model() == model_ ? model_->GroupAt(index.row()) : nullptr;
}

bool GroupedSelectableBodiesListBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == listBox_ && event->type() == QEvent::KeyPress) {
        // The current index decides, not the highlight: a header can hold the keyboard position
        // without being highlighted. Returning false passes the key on to the guard and the list.
        const auto group = GroupAt(listBox_->currentIndex());
        if (!group) return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: group->SetIsExpanded(!group->IsExpanded()); return true;
        case Qt::Key_Left:
            // Left on a folded header, like Right on an open one, has nothing to change, so the
            // list gets the key.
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
        // Other buttons are consumed too, and so is the double-click event: a double click on an
        // open header folds it at the first press and does not open it again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

SelectableItemList GroupedSelectableBodiesListBox::Highlight() const {
    return model_ ? HighlightedRows(*listBox_, *model_) : SelectableItemList();
}

SelectableItemList GroupedSelectableBodiesListBox::EveryBodyRow() const {
    if (!model_) return {};
    // Builds a separate list, so the parameter captured when the menu opens does not follow later
    // changes to the model's rows.
    return SelectableItemList(model_->Bodies().begin(), model_->Bodies().end());
}

}  // namespace Ulzo::StudyLists
