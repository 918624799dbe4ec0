#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "studies/lists/SelectableRowsModel.h"
#include "studies/lists/SelectableRowsSource.h"
#include "studies/selection/SelectableItemsCommandManager.h"

class QLabel;
class QListView;
class QMenu;

namespace Vantel::Controls::SwissEph {

class CommandMenu;
class ListBoxSelectionFocusGuard;
class SelectableRowsMirror;

// A study's metric rows as a plain check list with Select, Deselect and Clear
// All. A row the plane gate blocks is shown disabled; its check box takes no
// input, but the commands and Space still reach it.
class SelectableMetricsListBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Header READ Header WRITE SetHeader)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked)

public:
    using SelectionCommand = CommandManagers::SelectionCommand;
    explicit SelectableMetricsListBox(QWidget* parent = nullptr);
    ~SelectableMetricsListBox() override;

    const std::shared_ptr<SelectableRowsSource>& ItemsSource() const { return itemsSource_; }
    void SetItemsSource(std::shared_ptr<SelectableRowsSource> rows);
    // The collection must outlive the control or be replaced before it goes.
    template <class E>
    void SetItemsSource(Library::Collections::ObservableCollection<std::shared_ptr<E>>& rows) {
        SetItemsSource(SelectableRowsSource::Of(rows));
    }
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
    SelectableRowsModel& Model() const { return *model_; }
    ListBoxSelectionFocusGuard& FocusGuard() const { return *focusGuard_; }
    // Opens the context menu for the row at a point of the list's viewport,
    // as a right-click there does; false when no row is there.
    bool RequestContextMenu(const QPoint& viewportPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString header_;
    std::shared_ptr<SelectableRowsSource> itemsSource_;
    SelectionCommand* selectMetricsCmd_ = nullptr;
    SelectionCommand* deselectMetricsCmd_ = nullptr;
    SelectionCommand* clearAllMetricsCmd_ = nullptr;
    bool isLocked_ = false;
    bool isAttached_ = false;

    std::unique_ptr<SelectableRowsMirror> mirror_;
    QLabel* headerText_ = nullptr;
    QListView* listBox_ = nullptr;
    SelectableRowsModel* model_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    ListBoxSelectionFocusGuard* focusGuard_ = nullptr;
};

}  // namespace Vantel::Controls::SwissEph
