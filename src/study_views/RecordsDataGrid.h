#pragma once

#include <optional>

#include "study_layouts/DataGridLayoutManager.h"
#include "study_views/ColumnStateSnapshot.h"
#include "study_views/RecordsDataGridBase.h"

class QMenu;

namespace Ulzo::StudyViews {

// The records grid of a study view: the column-selection menu on the headers,
// the copy menu on the rows, and the saving of the column layout after the
// user rearranges columns, with "DateTime" kept first.
class RecordsDataGrid : public RecordsDataGridBase {
    Q_OBJECT
public:
    explicit RecordsDataGrid(const StudyViewServices& services = {}, QWidget* parent = nullptr);

    Ulzo::StudyLayouts::DataGridLayoutManager* DataGridLayoutManager() const { return layoutManager_; }
    void SetDataGridLayoutManager(Ulzo::StudyLayouts::DataGridLayoutManager* manager) { layoutManager_ = manager; }
    // The study whose layout is saved; none while the view has no study.
    Ulzo::StudyLayouts::IDataGridLayoutHolder* LayoutHolder() const { return layoutHolder_; }
    void SetLayoutHolder(Ulzo::StudyLayouts::IDataGridLayoutHolder* holder) { layoutHolder_ = holder; }

    // Built on request and parented to the grid; shown at a header or a row.
    QMenu* CreateColumnSelectionMenu();
    QMenu* CreateRecordsCopyMenu();

    void OnColumnReordered();
    void OnColumnSelectionMenuOpened();
    void OnColumnSelectionMenuClosed();

protected:
    // Tab and Shift+Tab move between cells as in any table; Ctrl+Tab and
    // Ctrl+Shift+Tab move the focus out of the grid, forward and back.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SaveLayoutReporting();

    Ulzo::StudyLayouts::DataGridLayoutManager* layoutManager_ = nullptr;
    Ulzo::StudyLayouts::IDataGridLayoutHolder* layoutHolder_ = nullptr;
    std::optional<ColumnStateSnapshot> menuSnapshot_;
};

}  // namespace Ulzo::StudyViews
