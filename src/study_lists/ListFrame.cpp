/*
 * Builds the widgets of a check list and supplies two steps for working with it: reading the
 * highlight as rows and swapping the model. No state is kept here. The widgets hang below the
 * owner in Qt's parent chain, so the returned pointers last no longer than the owner.
 */
#include "ListFrame.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/RoundedClipFrame.h"
#include "controls/WidgetMarkers.h"
#include "study_selection/CheckListModel.h"

namespace Ulzo::StudyLists {

using Controls::SetAutomationId;
using Controls::SetStyleClasses;

ListFrame BuildListFrame(QWidget* owner, const QString& clipName, const QString& listName) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    // Clips the list's scroll bar, as well as the header, to the rounded outline.
    auto* clip = new Controls::RoundedClipFrame(owner);
    clip->SetRoundsBottomCorners(true);
    SetAutomationId(clip, clipName);
    SetStyleClasses(clip, QStringLiteral("roundedListClip"));
    outer->addWidget(clip);

    auto* rows = new QVBoxLayout(clip);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* headerBorder = new QFrame(clip);
    SetStyleClasses(headerBorder, QStringLiteral("headerBorder"));
    auto* headerGrid = new QVBoxLayout(headerBorder);
    // The strip is the label's 26 and its bottom line, no more.
    headerGrid->setContentsMargins(0, 0, 0, 0);
    auto* headerText = new QLabel(headerBorder);
    SetStyleClasses(headerText, QStringLiteral("listBoxHeader"));
    headerGrid->addWidget(headerText);
    rows->addWidget(headerBorder);

    auto* listBox = new QListView(clip);
    SetAutomationId(listBox, listName);
    SetStyleClasses(listBox, QStringLiteral("listBox"));
    listBox->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBox->setFlow(QListView::TopToBottom);
    // The view may then measure one row and use its size for the rest, so the delegate must give
    // every row the same height.
    listBox->setUniformItemSizes(true);
    listBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->addWidget(listBox, 1);
    return {headerText, listBox};
}

StudySelection::SelectableItemList HighlightedRows(const QListView& listBox,
                                                   const StudySelection::CheckListModel& model) {
    StudySelection::SelectableItemList rows;
    if (!listBox.selectionModel()) return rows;
    auto indexes = listBox.selectionModel()->selectedRows();
    // The selection model promises no order: rows highlighted as 7, 2, 5 must come out as 2, 5, 7.
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const auto& index : indexes)
        if (auto row = model.RowAt(index.row())) rows.push_back(std::move(row));
    return rows;
}

void ShowModel(QListView& listBox, StudySelection::CheckListModel* model, bool isLocked) {
    // Set before the early return, so a model that is already shown still takes the current lock,
    // and a new one has it before the list shows it.
    if (model) model->SetIsLocked(isLocked);
    if (listBox.model() == model) return;
    // setModel creates a new selection model but does not delete the old one. It is deleted only
    // after the swap, when the view no longer uses it; with no earlier model this deletes null,
    // which does nothing.
    QItemSelectionModel* previous = listBox.selectionModel();
    listBox.setModel(model);
    delete previous;
}

}  // namespace Ulzo::StudyLists
