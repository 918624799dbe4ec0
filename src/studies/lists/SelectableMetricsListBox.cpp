/*
 * Joins a header, a check list and a context menu into one widget that shows the rows of a bound
 * source. The source feeds the mirror, the mirror's collection feeds the model, and the list view
 * draws the model. Menu entries get their command and parameter through callbacks, so they see the
 * values current at the call. The lock reaches the model, the menu and the focus guard, and the
 * guard is hooked to the source only between a show and the matching hide.
 */
#include "studies/lists/SelectableMetricsListBox.h"

#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "CommandMenu.h"
#include "ListFrame.h"
#include "SelectableRowsMirror.h"
#include "studies/lists/ListBoxSelectionFocusGuard.h"
#include "controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::SwissEph {

using CommandManagers::SelectableItemList;
using Views::SetAutomationId;

SelectableMetricsListBox::SelectableMetricsListBox(QWidget* parent)
    : QWidget(parent), mirror_(std::make_unique<SelectableRowsMirror>()) {
    SetAutomationId(this, QStringLiteral("SelectableMetricsListBoxControl"));
    const ListFrame frame = BuildListFrame(this, QStringLiteral("MetricsListClipContentControl"),
                                           QStringLiteral("MetricSelectionsListBox"));
    headerText_ = frame.HeaderText;
    listBox_ = frame.ListBox;
    // The model is tied once to the mirror's collection, so a new source changes the rows without
    // giving the view a new model.
    model_ = new SelectableRowsModel(mirror_->Rows(), this);
    listBox_->setModel(model_);

    contextMenu_ = new QMenu(this);
    SetAutomationId(contextMenu_, QStringLiteral("MetricSelectionsContextMenu"));
    auto* entries = new CommandMenu(contextMenu_);
    const QString entryClass = QStringLiteral("contextMenuItem");
    const auto highlight = [this] { return HighlightedRows(*listBox_, *model_); };
    entries->Add(QStringLiteral("Select"), QStringLiteral("SelectMetricsMenuItem"), entryClass,
                 [this] { return selectMetricsCmd_; }, highlight);
    entries->Add(QStringLiteral("Deselect"), QStringLiteral("DeselectMetricsMenuItem"), entryClass,
                 [this] { return deselectMetricsCmd_; }, highlight);
    // Clear All takes all rows of the source, not the highlighted ones, and an empty list while no
    // source is bound.
    entries->Add(
        QStringLiteral("Clear All"), QStringLiteral("ClearAllMetricsMenuItem"), entryClass,
        [this] { return clearAllMetricsCmd_; },
        [this] { return itemsSource_ ? SelectableItemList(itemsSource_->Snapshot()) : SelectableItemList(); });
    // The highlight lasts only as long as the menu it was made for.
    connect(contextMenu_, &QMenu::aboutToHide, this, [this] { listBox_->clearSelection(); });
    listBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBox_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { RequestContextMenu(position); });

    focusGuard_ = new ListBoxSelectionFocusGuard(this, listBox_, contextMenu_, [this] { return isLocked_; });
}

SelectableMetricsListBox::~SelectableMetricsListBox() {
    // The model and the guard listen to the mirror, which goes before the children.
    delete focusGuard_;
    delete model_;
}

void SelectableMetricsListBox::SetItemsSource(std::shared_ptr<SelectableRowsSource> rows) {
    // The guard gets the old source as well as the new one, so this must run before itemsSource_
    // is overwritten. While the control is detached nothing is hooked here; showEvent hooks the
    // source set by then.
    if (isAttached_) focusGuard_->HookItemsSource(itemsSource_, rows);
    itemsSource_ = std::move(rows);
    mirror_->Bind(itemsSource_);
}

void SelectableMetricsListBox::SetHeader(const QString& header) {
    header_ = header;
    headerText_->setText(header);
}

void SelectableMetricsListBox::SetIsLocked(bool isLocked) {
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    model_->SetIsLocked(isLocked);
    contextMenu_->setEnabled(!isLocked);
}

bool SelectableMetricsListBox::RequestContextMenu(const QPoint& viewportPosition) {
    // A point in the empty space beside or below the rows gives an invalid index and opens no
    // menu.
    if (!listBox_->indexAt(viewportPosition).isValid()) return false;
    contextMenu_->setEnabled(!isLocked_);
    contextMenu_->popup(listBox_->viewport()->mapToGlobal(viewportPosition));
    return true;
}

void SelectableMetricsListBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (isAttached_) return;
    isAttached_ = true;
    focusGuard_->HookItemsSource(nullptr, itemsSource_);
}

void SelectableMetricsListBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, for example when the window is minimised,
    // and keeps the hooks in place.
    if (event->spontaneous() || !isAttached_) return;
    isAttached_ = false;
    focusGuard_->Unhook();
}

}  // namespace Vantel::Controls::SwissEph
