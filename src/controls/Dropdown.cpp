#include "controls/Dropdown.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <utility>

#include "DropdownComboBox.h"
#include "controls/Dispatch.h"
#include "controls/StyleState.h"
#include "controls/WidgetMarkers.h"
#include "objectmodel/NamedItemsModel.h"

namespace Ulzo::Controls {

namespace {

const QString AccentHold = QStringLiteral("accentHold");

// The keys the open list answers itself.
bool IsListKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Up:
        case Qt::Key_Down: return true;
        default: return false;
    }
}

}  // namespace

Dropdown::Dropdown(QWidget* parent) : QWidget(parent) {
    InitializeComponent();
    comboBox_->installEventFilter(this);
    connect(comboBox_, &QComboBox::currentIndexChanged, this, [this](int index) { OnSelectionChanged(index); });
    connect(comboBox_, &DropdownComboBox::DropDownOpened, this, [this] { OnDropDownOpened(); });
    connect(comboBox_, &DropdownComboBox::DropDownClosed, this, [this] { OnDropDownClosed(); });
}

Dropdown::~Dropdown() {
    // The combo box outlives this object by a moment; its last events and
    // signals must not reach it.
    StopWatching();
    comboBox_->disconnect(this);
}

void Dropdown::InitializeComponent() {
    setObjectName(QStringLiteral("DropdownControl"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    rootGrid_ = new QWidget(this);
    rootGrid_->setObjectName(QStringLiteral("RootGrid"));
    outer->addWidget(rootGrid_);
    auto* grid = new QGridLayout(rootGrid_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 28);

    model_ = new ObjectModel::NamedItemsModel(this);
    comboBox_ = new DropdownComboBox(rootGrid_);
    SetAutomationId(comboBox_, QStringLiteral("DropdownComboBox"));
    SetStyleClasses(comboBox_, QStringLiteral("dropdownComboBox nonSearchable"));
    comboBox_->setModel(model_);
    grid->addWidget(comboBox_, 0, 0, 1, 2);

    // Over the combo box's text only, so its arrow stays visible and
    // clickable. Clicks and focus go through to the combo box; the open
    // list's keys are taken from the list itself, which holds the keyboard
    // while it is open.
    textBox_ = new QLineEdit(rootGrid_);
    SetAutomationId(textBox_, QStringLiteral("DropdownTextBox"));
    SetStyleClasses(textBox_, QStringLiteral("dropdownTextBox nonSearchable"));
    textBox_->setReadOnly(true);
    textBox_->setFrame(false);
    textBox_->setFocusPolicy(Qt::NoFocus);
    textBox_->setAttribute(Qt::WA_TransparentForMouseEvents);
    grid->addWidget(textBox_, 0, 0);

    setFocusProxy(comboBox_);
    ClearClosedBoxSelection();
}

// --- Properties ------------------------------------------------------------

void Dropdown::SetItems(std::vector<NamedItemPtr> items) {
    items_ = std::move(items);
    ReloadItems();
    emit ItemsChanged();
}

void Dropdown::ReloadItems() {
    // A highlight would point into the old items.
    CloseWithoutCommitting();
    model_->SetItems(items_);
    ClearClosedBoxSelection();
}

void Dropdown::SetSelectedItem(NamedItemPtr item) {
    if (item == selectedItem_) return;
    selectedItem_ = std::move(item);
    emit SelectedItemChanged();
}

void Dropdown::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    textBox_->setText(text_);
    emit TextChanged();
}

void Dropdown::SetIsLocked(bool locked) {
    if (locked == isLocked_) return;
    isLocked_ = locked;
    comboBox_->setEnabled(!locked);
    textBox_->setEnabled(!locked);
    model_->SetNamesHidden(locked);
    emit IsLockedChanged();
}

bool Dropdown::IsDropDownOpen() const { return comboBox_->IsDropDownOpen(); }

// --- Opening ---------------------------------------------------------------

void Dropdown::OnComboBoxKeyDown(const QKeyEvent& event, bool& handled) {
    if (isLocked_ || IsDropDownOpen()) return;
    if (event.key() == Qt::Key_Down) {
        OpenAndHighlight(true);
        handled = true;
    } else if (event.key() == Qt::Key_Up) {
        OpenAndHighlight(false);
        handled = true;
    }
}

void Dropdown::OpenAndHighlight(bool first) {
    comboBox_->showPopup();
    if (IsDropDownOpen() && comboBox_->count() > 0) SetHighlight(first ? 0 : comboBox_->count() - 1);
}

void Dropdown::OnDropDownOpened() {
    AddStyleClass(*comboBox_, AccentHold);
    TryWatchPopupList();
}

void Dropdown::TryWatchPopupList() {
    if (watchedList_) return;
    watchedList_ = comboBox_->view();
    // Installed after the combo box's own filters on its list, so these run first.
    watchedList_->installEventFilter(this);
    watchedList_->viewport()->installEventFilter(this);
}

void Dropdown::StopWatching() {
    comboBox_->removeEventFilter(this);
    if (!watchedList_) return;
    watchedList_->removeEventFilter(this);
    watchedList_->viewport()->removeEventFilter(this);
}

bool Dropdown::eventFilter(QObject* watched, QEvent* event) {
    bool handled = false;
    if (watched == comboBox_) {
        if (event->type() == QEvent::KeyPress) OnComboBoxKeyDown(*static_cast<QKeyEvent*>(event), handled);
    } else if (watchedList_ && watched == watchedList_) {
        // The combo box chooses on the shortcut check that precedes Enter; the
        // keys of the open list are claimed there, so they arrive here as keys.
        if (event->type() == QEvent::ShortcutOverride) {
            handled = !isLocked_ && IsDropDownOpen() && IsListKey(static_cast<QKeyEvent*>(event)->key());
        } else if (event->type() == QEvent::KeyPress) {
            OnListKeyDown(*static_cast<QKeyEvent*>(event), handled);
        }
    } else if (watchedList_ && watched == watchedList_->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) OnPopupPointerPressed();
        if (event->type() == QEvent::MouseButtonRelease)
            OnPopupPointerReleased(*static_cast<QMouseEvent*>(event), handled);
    }
    if (!handled) return QWidget::eventFilter(watched, event);
    event->accept();
    return true;
}

// --- Keys while open -------------------------------------------------------

void Dropdown::OnListKeyDown(const QKeyEvent& event, bool& handled) {
    if (isLocked_ || !IsDropDownOpen()) return;
    // Every key is kept from the list: it would otherwise move its own
    // current row (keyboard search, PageDown) apart from the highlight.
    handled = true;
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: {
            if (!TryCommitHighlightedItem()) CloseWithoutCommitting();
            comboBox_->setFocus(Qt::OtherFocusReason);
            // The Tab itself goes on from the combo box to the next control.
            QKeyEvent tab(QEvent::KeyPress, event.key(), event.modifiers());
            QCoreApplication::sendEvent(comboBox_, &tab);
            break;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: TryCommitHighlightedItem(); break;
        case Qt::Key_Escape: CloseWithoutCommitting(); break;
        case Qt::Key_Up: MoveHighlightUp(); break;
        case Qt::Key_Down: MoveHighlightDown(); break;
        default: break;
    }
}

void Dropdown::MoveHighlightDown() {
    const int count = comboBox_->count();
    if (count == 0) return;
    if (highlight_ < 0) {
        SetHighlight(0);
    } else if (highlight_ < count - 1) {
        SetHighlight(highlight_ + 1);
    }
}

void Dropdown::MoveHighlightUp() {
    if (highlight_ > 0) {
        SetHighlight(highlight_ - 1);
    } else if (highlight_ == 0) {
        CloseWithoutCommitting();
    } else if (comboBox_->count() > 0) {
        SetHighlight(comboBox_->count() - 1);
    }
}

void Dropdown::SetHighlight(int index) {
    highlight_ = index;
    SetComboBoxSelection(index);
    if (index < 0) return;
    QAbstractItemView* list = comboBox_->view();
    const QModelIndex row = model_->index(index);
    list->setCurrentIndex(row);
    list->scrollTo(row);
}

// --- Commit and close ------------------------------------------------------

bool Dropdown::TryCommitHighlightedItem() {
    if (highlight_ < 0) return false;
    NamedItemPtr item = model_->ItemAt(comboBox_->currentIndex());
    if (!item) return false;
    CommitItem(std::move(item));
    return true;
}

void Dropdown::CommitItem(NamedItemPtr item) {
    SetSelectedItem(std::move(item));
    highlight_ = -1;
    if (IsDropDownOpen()) comboBox_->hidePopup();
}

void Dropdown::CloseWithoutCommitting() {
    highlight_ = -1;
    if (IsDropDownOpen()) comboBox_->hidePopup();
}

void Dropdown::OnSelectionChanged(int index) {
    if (suppressSelection_) return;
    if (!IsDropDownOpen()) {
        ClearClosedBoxSelection();
        return;
    }
    if (NamedItemPtr item = model_->ItemAt(index)) CommitItem(std::move(item));
}

void Dropdown::OnPopupPointerPressed() {
    pressedInList_ = true;
    // The click that follows chooses afresh, even the highlighted item.
    if (highlight_ < 0) return;
    SetComboBoxSelection(-1);
    highlight_ = -1;
}

void Dropdown::OnPopupPointerReleased(const QMouseEvent& event, bool& handled) {
    // A release that ends the press which opened the list chooses nothing.
    const bool pressedHere = std::exchange(pressedInList_, false);
    if (!IsDropDownOpen()) return;
    handled = true;
    if (!pressedHere) return;
    const QModelIndex row = comboBox_->view()->indexAt(event.position().toPoint());
    if (NamedItemPtr item = model_->ItemAt(row.isValid() ? row.row() : -1)) CommitItem(std::move(item));
}

void Dropdown::ClearClosedBoxSelection() {
    if (comboBox_->currentIndex() >= 0) SetComboBoxSelection(-1);
}

void Dropdown::SetComboBoxSelection(int index) {
    suppressSelection_ = true;
    comboBox_->setCurrentIndex(index);
    suppressSelection_ = false;
}

void Dropdown::OnDropDownClosed() {
    highlight_ = -1;
    pressedInList_ = false;
    comboBox_->setFocus(Qt::PopupFocusReason);
    ClearClosedBoxSelection();
    // Kept until the close has been drawn, and kept for good when the list
    // has opened again meanwhile.
    Post(
        *this,
        [this] {
            if (!IsDropDownOpen()) RemoveStyleClass(*comboBox_, AccentHold);
        },
        DispatchPriority::Background);
}

}  // namespace Ulzo::Controls
