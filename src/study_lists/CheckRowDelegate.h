#pragma once

#include <QStyledItemDelegate>

namespace Ulzo::StudyLists {

// Gives a check list's rows what their model, on QtCore alone, cannot: a
// group header's chevron (turned down while the group is open) and the
// disabled text colour of a row whose check box takes no input.
class CheckRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace Ulzo::StudyLists
