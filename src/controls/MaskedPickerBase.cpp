#include "controls/MaskedPickerBase.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

#include "ChevronTurn.h"
#include "EntryFrameTransition.h"
#include "controls/Dispatch.h"
#include "controls/EntryFrame.h"
#include "controls/InputRefusal.h"
#include "controls/MaskedSegmentTextBox.h"
#include "controls/Popup.h"
#include "controls/StyleState.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

MaskedPickerBase::MaskedPickerBase(QWidget* parent)
    : QWidget(parent), chevronTurn_(new ChevronTurn(*this)), frameTransition_(new EntryFrameTransition(*this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

MaskedPickerBase::~MaskedPickerBase() {
    // The parts go only after this object has become a plain widget; their
    // last events (focus leaving, the popup hiding) must not reach it.
    if (textBox_) textBox_->removeEventFilter(this);
    for (const auto& connection : partConnections_) disconnect(connection);
}

void MaskedPickerBase::ApplyTemplate(const Template& pickerTemplate) {
    DetachParts();
    delete templateRoot_;
    templateRoot_ = new QWidget(this);
    layout()->addWidget(templateRoot_);
    if (pickerTemplate) pickerTemplate(*templateRoot_, *this);
    setFocusProxy(nullptr);

    textBox_ = templateRoot_->findChild<QLineEdit*>(QStringLiteral("PART_MaskedTextBox"));
    dropDownButton_ = templateRoot_->findChild<QAbstractButton*>(QStringLiteral("PART_DropDownButton"));
    popup_ = templateRoot_->findChild<Popup*>(QStringLiteral("PART_Popup"));

    if (textBox_) {
        setFocusProxy(textBox_);
        textBox_->installEventFilter(this);
        // An edit by the user takes back a refusal; the picker's own rewrites do not.
        // textChanged, not textEdited: the segment box puts typed digits in with setText.
        partConnections_.push_back(connect(textBox_, &QLineEdit::textChanged, this, [this] {
            if (updatingText_ || !IsRefusing(*this)) return;
            ClearRefusal(*this);
            update();
        }));
    }
    if (dropDownButton_) {
        partConnections_.push_back(
            connect(dropDownButton_, &QAbstractButton::clicked, this, [this] { OnDropDownButtonClick(); }));
    }
    if (popup_) {
        partConnections_.push_back(connect(popup_, &Popup::Opened, this, [this] {
            SetPseudoClass(*this, "dropdownopen", true);
            chevronTurn_->TurnTo(true);
        }));
        partConnections_.push_back(connect(popup_, &Popup::Closed, this, [this] {
            SetPseudoClass(*this, "dropdownopen", false);
            chevronTurn_->TurnTo(false);
        }));
    }
    AttachContentPart(*templateRoot_);
    UpdateText();
}

void MaskedPickerBase::DetachParts() {
    if (textBox_) textBox_->removeEventFilter(this);
    for (const auto& connection : partConnections_) disconnect(connection);
    partConnections_.clear();
    DetachContentPart();
    if (popup_) popup_->Close();
    SetPseudoClass(*this, "dropdownopen", false);
    chevronTurn_->TurnTo(false);
    textBox_.clear();
    dropDownButton_.clear();
    popup_.clear();
}

Popup* MaskedPickerBase::BuildCommonParts(QWidget& root, QWidget& picker, QLineEdit* textBox,
                                          const QString& buttonTheme) {
    auto* layout = new QHBoxLayout(&root);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // The picker draws the frame; the box inside it has none of its own.
    textBox->setObjectName(QStringLiteral("PART_MaskedTextBox"));
    textBox->setFrame(false);
    QPalette palette = textBox->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    textBox->setPalette(palette);
    layout->addWidget(textBox, 1);

    auto* button = new QToolButton(&root);
    button->setObjectName(QStringLiteral("PART_DropDownButton"));
    // The picker draws the chevron under the transparent button.
    button->setArrowType(Qt::NoArrow);
    // Opened by the pointer or by Alt+Down from the box; Tab goes past it.
    button->setFocusPolicy(Qt::NoFocus);
    SetStyleClasses(button, buttonTheme);
    layout->addWidget(button);

    auto* popup = new Popup(&root);
    popup->setObjectName(QStringLiteral("PART_Popup"));
    popup->SetPlacementTarget(&picker);
    popup->SetToggleWidget(button);
    return popup;
}

void MaskedPickerBase::SetIsLocked(bool locked) {
    if (locked == isLocked_) return;
    isLocked_ = locked;
    setEnabled(!locked);
    emit IsLockedChanged(locked);
}

void MaskedPickerBase::SetEnterCommand(ObjectModel::Command* command) { enterCommand_ = command; }

QSize MaskedPickerBase::sizeHint() const { return {QWidget::sizeHint().width(), EntryControlHeight}; }

QSize MaskedPickerBase::minimumSizeHint() const { return {QWidget::minimumSizeHint().width(), EntryControlHeight}; }

QLineEdit* MaskedPickerBase::MaskedTextBox() const { return textBox_; }
QAbstractButton* MaskedPickerBase::DropDownButton() const { return dropDownButton_; }
Popup* MaskedPickerBase::DropDownPopup() const { return popup_; }

bool MaskedPickerBase::IsPopupOpen() const { return popup_ && popup_->IsOpen(); }

void MaskedPickerBase::ClosePopup() {
    if (popup_) popup_->Close();
}

void MaskedPickerBase::Refuse(const QString& reason) {
    ShowRefusal(*this, reason);
    update();
}

void MaskedPickerBase::UpdateTextGuarded(const std::function<void()>& update) {
    if (updatingText_) return;
    // A value set or taken back ends a refusal; a commit that refuses shows its own after this.
    if (IsRefusing(*this)) {
        ClearRefusal(*this);
        this->update();
    }
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updatingText_};
    updatingText_ = true;
    update();
}

void MaskedPickerBase::OnMaskedTextBoxGotFocus(const QFocusEvent& event) {
    // A click selects everything only once the button is released, so the
    // press does not move the caret after the selection was made.
    if (event.reason() == Qt::MouseFocusReason || pointerPressed_) {
        selectAllPending_ = true;
    } else {
        SelectAllDeferred();
    }
}

void MaskedPickerBase::OnMaskedTextBoxPointerReleased() {
    pointerPressed_ = false;
    if (!selectAllPending_) return;
    selectAllPending_ = false;
    SelectAllDeferred();
}

void MaskedPickerBase::SelectAllDeferred() {
    Post(
        *this,
        [this] {
            if (textBox_ && textBox_->hasFocus()) textBox_->selectAll();
        },
        DispatchPriority::Background);
}

void MaskedPickerBase::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool focusWithin = textBox_ && textBox_->hasFocus();
    EntryFrameLook look = EntryFrameLook::For(isEnabled(), underMouse(), focusWithin);
    if (IsRefusing(*this) && isEnabled()) look.Stroke = ThemeColorOr("SystemFillColorCritical", Qt::red);
    PaintEntryFrame(painter, rect(), frameTransition_->Follow(look));
    if (dropDownButton_) {
        const QRect strip(dropDownButton_->mapTo(this, QPoint(0, 0)), dropDownButton_->size());
        PaintDropDownChevron(painter, strip, PickerChevronColor(isEnabled()), chevronTurn_->Degrees());
    }
}

bool MaskedPickerBase::eventFilter(QObject* watched, QEvent* event) {
    if (!textBox_ || watched != textBox_) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::FocusIn:
            update();
            OnMaskedTextBoxGotFocus(*static_cast<QFocusEvent*>(event));
            break;
        case QEvent::FocusOut:
            update();
            OnMaskedTextBoxLostFocus();
            break;
        case QEvent::MouseButtonPress:
            pointerPressed_ = true;
            break;
        case QEvent::MouseButtonRelease:
            OnMaskedTextBoxPointerReleased();
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() != Qt::Key_Down || !key->modifiers().testFlag(Qt::AltModifier)) break;
            OpenPopup();
            key->accept();
            return true;
        }
        default:
            break;
    }
    // The box handles every event it is shown here as usual.
    return false;
}

void MaskedPickerBase::OnMaskedTextBoxLostFocus() {
    // This runs before the box's own handling of the focus loss, so the digits
    // it still holds back for the event loop are put in first.
    if (auto* segmentBox = qobject_cast<MaskedSegmentTextBox*>(textBox_.data())) segmentBox->ApplyPendingEdit();
    CommitText();
}

void MaskedPickerBase::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            CommitText();
            // Left to the enclosing controls (a dialog's default button) unless the command takes it.
            if (enterCommand_ && enterCommand_->CanExecute()) {
                enterCommand_->Execute();
                event->accept();
                return;
            }
            break;
        case Qt::Key_Escape:
            if (IsPopupOpen()) {
                ClosePopup();
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QWidget::keyPressEvent(event);
}

void MaskedPickerBase::OnDropDownButtonClick() {
    if (!popup_) return;
    if (popup_->IsOpen()) {
        popup_->Close();
    } else {
        OpenPopup();
    }
}

}  // namespace Ulzo::Controls
