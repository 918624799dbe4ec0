#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "library/INamedItem.h"

class QAbstractItemView;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace Ulzo::ObjectModel {
class NamedItemsModel;
}

namespace Ulzo::Controls {

class DropdownComboBox;

// The pick-one list of the settings panels (location, zodiac system, time
// unit): a combo box with a read-only text box laid over all but its arrow.
// The text box shows Text, whatever the combo box's own selection. While the
// list is open the arrow keys move a highlight, Enter or Tab commits it,
// Escape (or Up on the first item, or a click outside) closes without a
// choice; a click on an item commits it. SelectedItem changes only by such a
// choice: the combo box's own selection is a transient highlight, cleared
// whenever the list closes, and any selection it makes while closed (the
// mouse wheel, its keyboard search) is undone. There is no search by typing.
class Dropdown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(bool IsLocked READ IsLocked WRITE SetIsLocked NOTIFY IsLockedChanged)

public:
    using NamedItemPtr = std::shared_ptr<const Library::INamedItem>;

    explicit Dropdown(QWidget* parent = nullptr);
    ~Dropdown() override;

    // The items offered, in order; the owner sets them again when its list
    // changes. An open list closes, as its highlight would point into the old
    // items.
    const std::vector<NamedItemPtr>& Items() const { return items_; }
    void SetItems(std::vector<NamedItemPtr> items);

    const NamedItemPtr& SelectedItem() const { return selectedItem_; }
    void SetSelectedItem(NamedItemPtr item);

    // What the dropdown shows; the control itself never writes it.
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

    // Disables the dropdown and hides the item names.
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    bool IsDropDownOpen() const;

signals:
    void ItemsChanged();
    void SelectedItemChanged();
    void TextChanged();
    void IsLockedChanged();

protected:
    // Keys reach the combo box and its open list here first, before their
    // own handling; so do the open list's pointer presses and releases.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitializeComponent();
    void ReloadItems();
    void OpenAndHighlight(bool first);
    void SetHighlight(int index);
    void MoveHighlightDown();
    void MoveHighlightUp();
    bool TryCommitHighlightedItem();
    void CommitItem(NamedItemPtr item);
    void CloseWithoutCommitting();
    void ClearClosedBoxSelection();
    void SetComboBoxSelection(int index);
    void TryWatchPopupList();
    void StopWatching();

    void OnComboBoxKeyDown(const QKeyEvent& event, bool& handled);
    void OnListKeyDown(const QKeyEvent& event, bool& handled);
    void OnSelectionChanged(int index);
    void OnDropDownOpened();
    void OnDropDownClosed();
    void OnPopupPointerPressed();
    void OnPopupPointerReleased(const QMouseEvent& event, bool& handled);

    QWidget* rootGrid_ = nullptr;
    DropdownComboBox* comboBox_ = nullptr;
    QLineEdit* textBox_ = nullptr;
    ObjectModel::NamedItemsModel* model_ = nullptr;

    std::vector<NamedItemPtr> items_;
    NamedItemPtr selectedItem_;
    QString text_;
    bool isLocked_ = false;

    int highlight_ = -1;
    bool suppressSelection_ = false;
    bool pressedInList_ = false;
    QPointer<QAbstractItemView> watchedList_;
};

}  // namespace Ulzo::Controls
