/*
 * Joins a metrics list, its context menu and a focus guard, and steers them by model, lock and
 * visibility. A right-click goes through RequestContextMenu to the menu, whose entries hold
 * callbacks that look up the command and its rows when called, so commands and models set later
 * are used. The lock is kept here and handed to the model and the menu, while the guard asks for
 * it. Showing the widget starts the guard's listening to ticks and hiding it stops that.
 */
#include "study_lists/SelectableMetricsListBox.h"

#include <QHideEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>

#include "CommandMenu.h"
#include "ListFrame.h"
#include "controls/WidgetMarkers.h"
#include "study_lists/CheckRowDelegate.h"
#include "study_lists/ListBoxSelectionFocusGuard.h"

namespace Ulzo::StudyLists {

using Controls::SetAutomationId;
using StudySelection::SelectableItemList;

SelectableMetricsListBox::SelectableMetricsListBox(QWidget* parent) : QWidget(parent) {
    SetAutomationId(this, QStringLiteral("SelectableMetricsListBoxControl"));
    const ListFrame frame = BuildListFrame(this, QStringLiteral("MetricsListClipContentControl"),
                                           QStringLiteral("MetricSelectionsListBox"));
    headerText_ = frame.HeaderText;
    listBox_ = frame.ListBox;
    // The view does not take ownership of a delegate, so the list is made its parent.
    listBox_->setItemDelegate(new CheckRowDelegate(listBox_));

    contextMenu_ = new QMenu(this);
    SetAutomationId(contextMenu_, QStringLiteral("MetricSelectionsContextMenu"));
    auto* entries = new CommandMenu(contextMenu_);
    const QString entryClass = QStringLiteral("contextMenuItem");
    // model_ turns null when the model is destroyed, and the entries then get an empty list.
    const auto highlight = [this] { return model_ ? HighlightedRows(*listBox_, *model_) : SelectableItemList(); };
    entries->Add(QStringLiteral("Select"), QStringLiteral("SelectMetricsMenuItem"), entryClass,
                 [this] { return selectMetricsCmd_; }, highlight);
    entries->Add(QStringLiteral("Deselect"), QStringLiteral("DeselectMetricsMenuItem"), entryClass,
                 [this] { return deselectMetricsCmd_; }, highlight);
    // Unlike the two entries above, this one passes every row, highlighted or not.
    entries->Add(
        QStringLiteral("Clear All"), QStringLiteral("ClearAllMetricsMenuItem"), entryClass,
        [this] { return clearAllMetricsCmd_; },
        [this] {
            return model_ ? SelectableItemList(model_->Rows().begin(), model_->Rows().end()) : SelectableItemList();
        });
    // The highlight lasts only as long as the menu it was made for.
    connect(contextMenu_, &QMenu::aboutToHide, this, [this] { listBox_->clearSelection(); });
    listBox_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(listBox_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { RequestContextMenu(position); });

    // Made last because it needs the finished list and menu. The lock goes in as a callback, so
    // the guard sees its present value on each event.
    focusGuard_ = new ListBoxSelectionFocusGuard(this, listBox_, contextMenu_, [this] { return isLocked_; });
}

SelectableMetricsListBox::~SelectableMetricsListBox() = default;

void SelectableMetricsListBox::SetModel(StudySelection::CheckListModel* model) {
    model_ = model;
    ShowModel(*listBox_, model, isLocked_);
    // Must follow ShowModel: the guard takes its model from the list, and would otherwise hook the
    // previous one again.
    focusGuard_->FollowModel();
}

void SelectableMetricsListBox::SetHeader(const QString& header) {
    header_ = header;
    headerText_->setText(header);
}

void SelectableMetricsListBox::SetIsLocked(bool isLocked) {
    // Nothing is missed by returning early, since SetModel hands the current lock to each new
    // model.
    if (isLocked_ == isLocked) return;
    isLocked_ = isLocked;
    if (model_) model_->SetIsLocked(isLocked);
    contextMenu_->setEnabled(!isLocked);
}

bool SelectableMetricsListBox::RequestContextMenu(const QPoint& viewportPosition) {
    // The empty space below the last row gives an invalid index, and no menu opens there.
    if (!listBox_->indexAt(viewportPosition).isValid()) return false;
    // A locked list still opens its menu, only disabled, and the result is true all the same.
    contextMenu_->setEnabled(!isLocked_);
    contextMenu_->popup(listBox_->viewport()->mapToGlobal(viewportPosition));
    return true;
}

void SelectableMetricsListBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring a minimized window also sends a show event; the guard is still hooked then.
    if (isAttached_) return;
    isAttached_ = true;
    focusGuard_->Hook();
}

void SelectableMetricsListBox::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the window is minimized, and leaves
    // the guard hooked. Only a hide from within the program unhooks it.
    if (event->spontaneous() || !isAttached_) return;
    isAttached_ = false;
    focusGuard_->Unhook();
}

}  // namespace Ulzo::StudyLists
