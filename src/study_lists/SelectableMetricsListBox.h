#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "study_selection/CheckListModel.h"
#include "study_selection/SelectableItemsCommandManager.h"

class QLabel;
class QListView;
class QMenu;

namespace Ulzo::StudyLists {

class CommandMenu;
class ListBoxSelectionFocusGuard;

// A study's metric rows as a plain check list with Select, Deselect and Clear
// All. A row the plane gate blocks is shown disabled; its check box takes no
// input, but the commands and Space still reach it.
class SelectableMetricsListBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header WRITE SetHeader)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked)

public:
    using SelectionCommand = StudySelection::SelectionCommand;
    explicit SelectableMetricsListBox(QWidget* parent = nullptr);
    ~SelectableMetricsListBox() override;

    // Not owned; null shows no rows. The list follows the model while it
    // lives, and takes its own lock to it.
    StudySelection::CheckListModel* MetricsModel() const { return model_; }
    void SetModel(StudySelection::CheckListModel* model);
    QString Header() const { return header_; }
    void SetHeader(const QString& header);
    // The commands are not owned and must outlive the control or be replaced.
    SelectionCommand* SelectMetricsCmd() const { return selectMetricsCmd_; }
    void SetSelectMetricsCmd(SelectionCommand* command) { selectMetricsCmd_ = command; }
    SelectionCommand* DeselectMetricsCmd() const { return deselectMetricsCmd_; }
    void SetDeselectMetricsCmd(SelectionCommand* command) { deselectMetricsCmd_ = command; }
    SelectionCommand* ClearAllMetricsCmd() const { return clearAllMetricsCmd_; }
    void SetClearAllMetricsCmd(SelectionCommand* command) { clearAllMetricsCmd_ = command; }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool isLocked);

    QListView& ListBox() const { return *listBox_; }
    QMenu& ContextMenu() const { return *contextMenu_; }
    ListBoxSelectionFocusGuard& FocusGuard() const { return *focusGuard_; }
    // Opens the context menu for the row at a point of the list's viewport,
    // as a right-click there does; false when no row is there.
    bool RequestContextMenu(const QPoint& viewportPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString header_;
    QPointer<StudySelection::CheckListModel> model_;
    SelectionCommand* selectMetricsCmd_ = nullptr;
    SelectionCommand* deselectMetricsCmd_ = nullptr;
    SelectionCommand* clearAllMetricsCmd_ = nullptr;
    bool isLocked_ = false;
    bool isAttached_ = false;

    QLabel* headerText_ = nullptr;
    QListView* listBox_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    ListBoxSelectionFocusGuard* focusGuard_ = nullptr;
};

}  // namespace Ulzo::StudyLists
