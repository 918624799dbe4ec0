#pragma once

#include <QString>

#include "studies/selection/SelectableItemsCommandManager.h"

class QLabel;
class QListView;
class QWidget;

namespace Vantel::Controls::SwissEph {

class SelectableRowsModel;

// The parts both check lists share: a rounded frame with a header text over a
// multi-selection list.
struct ListFrame {
    QLabel* HeaderText;
    QListView* ListBox;
};

ListFrame BuildListFrame(QWidget* owner, const QString& clipName, const QString& listName);

// The highlighted rows in list order: the parameter of Select and Deselect.
CommandManagers::SelectableItemList HighlightedRows(const QListView& listBox, const SelectableRowsModel& model);

}  // namespace Vantel::Controls::SwissEph
