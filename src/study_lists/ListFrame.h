#pragma once

#include <QString>

#include "study_selection/SelectableItemsCommandManager.h"

class QLabel;
class QListView;
class QWidget;

namespace Ulzo::StudySelection {
class CheckListModel;
}

namespace Ulzo::StudyLists {

// The parts both check lists share: a rounded frame with a header text over a
// multi-selection list.
struct ListFrame {
    QLabel* HeaderText;
    QListView* ListBox;
};

ListFrame BuildListFrame(QWidget* owner, const QString& clipName, const QString& listName);

// The highlighted rows in list order: the parameter of Select and Deselect.
StudySelection::SelectableItemList HighlightedRows(const QListView& listBox,
                                                   const StudySelection::CheckListModel& model);

// Puts a model (or none) behind the list, gives it the list's lock, and lets
// go of the selection model that followed the previous one.
void ShowModel(QListView& listBox, StudySelection::CheckListModel* model, bool isLocked);

}  // namespace Ulzo::StudyLists
