/*
 * Builds a modal-style message window whose icon, buttons and preset answer follow from the
 * message type. The constructor validates the type, builds the common layout with all three icons
 * hidden, sets the texts, then shows one icon and adds the buttons. A clicked button stores its
 * answer in response_ and closes the window; closing it any other way leaves the preset one.
 * Changing the message later measures the text again and adjusts the label's width.
 */
#include "message_dialogs/MessageDialog.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "controls/WidgetMarkers.h"
#include "dialog_services/ArgumentOutOfRangeException.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/PathIcon.h"
#include "dialog_services/RegularButton.h"
#include "dialog_services/ThemeColor.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/UnbreakableText.h"
#include "dialog_services/WindowResources.h"
#include "message_dialogs/IconResources.h"

namespace Ulzo::MessageDialogs {

using namespace Ulzo::DialogServices;
using Controls::SetAutomationId;
using Controls::SetStyleClasses;
using FailureReporting::MessageDialogResponse;
using FailureReporting::MessageDialogType;

namespace {

constexpr int MessageWidth = 280;
// This margin lies inside the label, so the label's fixed width is the text width plus 15.
constexpr int MessageLeftMargin = 15;
// What the window keeps beside the text: its margins and the icon.
constexpr int WindowChromeWidth = 2 * 15 + 48 + MessageLeftMargin;

// The text keeps its width of 280 and wraps between words and after path
// separators. A word or path segment wider than that widens the text to hold
// it whole, up to what the screen can show.
int MessageTextWidth(const QString& message, QLabel& label) {
    // Measured in the font the style gives the text, not the one it was built with.
    label.ensurePolished();
    const int widest = WidestUnbreakableWidth(message, label.font());
    if (widest <= MessageWidth) return MessageWidth;
    const QScreen* screen = label.screen() ? label.screen() : QGuiApplication::primaryScreen();
    // The chrome takes 30 + 48 + 15 = 93, so a screen 1920 wide leaves 1827 for text. Without a
    // screen there is no upper limit.
    const int most = screen ? screen->availableGeometry().width() - WindowChromeWidth : widest;
    // A word 500 wide gives 500 and one 3000 wide gives 1827 on that screen. The outer max keeps
    // 280 even where the screen has less room.
    return std::max(MessageWidth, std::min(widest, most));
}

// An enum can hold a number outside its names, for instance after a cast. The constructor's switch
// would match no case for it and leave a window with no icon or buttons.
void ValidateType(MessageDialogType type) {
    switch (type) {
    case MessageDialogType::Error:
    case MessageDialogType::Ok:
    case MessageDialogType::OkCancel:
    case MessageDialogType::YesNo:
    case MessageDialogType::YesNoCancel:
        return;
    }
    throw ArgumentOutOfRangeException("type", std::to_string(static_cast<std::int32_t>(type)),
                                      "No message dialog type was provided when instantiating a new message dialog.");
}

PathIcon* MakeIcon(const QString& name, const QString& geometryKey, QWidget* parent) {
    auto* icon = new PathIcon(parent);
    icon->setObjectName(name);
    icon->setFixedSize(48, 48);
    icon->SetGeometryKey(geometryKey);
    icon->SetForegroundKey(QStringLiteral("SystemChromeGrayColor"));
    // Hidden until the constructor picks one by type. A box layout gives hidden widgets no room,
    // so the text sits right beside the icon that is shown.
    icon->setVisible(false);
    return icon;
}

}  // namespace

MessageDialog::MessageDialog(const QString& title, const QString& message, MessageDialogType type, QWidget* owner)
    : QDialog(owner) {
    ValidateType(type);
    // Has to come before the calls below: SetMessage writes to the label and AddButton fills the
    // panel that are created here.
    BuildLayout();
    SetDialogTitle(title);
    SetMessage(message);

    // Each answer can be given with Alt and its underlined letter.
    const QString ok = QStringLiteral("&Ok"), cancel = QStringLiteral("&Cancel");
    const QString yes = QStringLiteral("&Yes"), no = QStringLiteral("&No");
    // Each case also presets response_, the answer that stands when the window closes without a
    // button: Cancel where there is one, otherwise No, otherwise Ok. It matches the button marked
    // as cancel, so the two must be changed together.
    switch (type) {
    case MessageDialogType::Error:
        errorImage_->setVisible(true);
        AddButton(ok, MessageDialogResponse::Ok, true, true);
        ThemedIcon::SetGeometry(this, QStringLiteral("ErrorDialogGeometry"));
        response_ = MessageDialogResponse::Ok;
        break;
    case MessageDialogType::Ok:
        informationImage_->setVisible(true);
        AddButton(ok, MessageDialogResponse::Ok, true, true);
        ThemedIcon::SetGeometry(this, QStringLiteral("InformationDialogGeometry"));
        response_ = MessageDialogResponse::Ok;
        break;
    case MessageDialogType::OkCancel:
        informationImage_->setVisible(true);
        AddButton(ok, MessageDialogResponse::Ok, true, false);
        AddButton(cancel, MessageDialogResponse::Cancel, false, true);
        ThemedIcon::SetGeometry(this, QStringLiteral("InformationDialogGeometry"));
        response_ = MessageDialogResponse::Cancel;
        break;
    case MessageDialogType::YesNo:
        questionImage_->setVisible(true);
        AddButton(yes, MessageDialogResponse::Yes, true, false);
        AddButton(no, MessageDialogResponse::No, false, true);
        ThemedIcon::SetGeometry(this, QStringLiteral("QuestionDialogGeometry"));
        response_ = MessageDialogResponse::No;
        break;
    case MessageDialogType::YesNoCancel:
        questionImage_->setVisible(true);
        AddButton(yes, MessageDialogResponse::Yes, true, false);
        AddButton(no, MessageDialogResponse::No, false, false);
        AddButton(cancel, MessageDialogResponse::Cancel, false, true);
        ThemedIcon::SetGeometry(this, QStringLiteral("QuestionDialogGeometry"));
        response_ = MessageDialogResponse::Cancel;
        break;
    }
}

void MessageDialog::BuildLayout() {
    SetAutomationId(this, QStringLiteral("MessageDialog"));
    setObjectName(QStringLiteral("MessageDialogWindow"));
    // Brings in the geometries whose keys the icons below and the constructor refer to.
    WindowResources::Merge(this, IconResources::Dictionary());
    ThemeColor::BindBackground(this, QStringLiteral("SolidBackgroundFillColorTertiary"));

    QGridLayout* grid = DialogEntrance::AttachFixedSizeRoot(this);
    QWidget* root = grid->parentWidget();
    // Spare height goes to the message row, which keeps the buttons at the bottom.
    grid->setRowStretch(0, 1);

    auto* messageRow = new QWidget(root);
    messageRow->setMinimumHeight(100);
    auto* messageLayout = new QHBoxLayout(messageRow);
    messageLayout->setContentsMargins(0, 0, 0, 0);
    messageLayout->setSpacing(0);
    errorImage_ = MakeIcon(QStringLiteral("ErrorImage"), QStringLiteral("ErrorDialogGeometry"), messageRow);
    informationImage_ =
        MakeIcon(QStringLiteral("InformationImage"), QStringLiteral("InformationDialogGeometry"), messageRow);
    questionImage_ = MakeIcon(QStringLiteral("QuestionImage"), QStringLiteral("QuestionDialogGeometry"), messageRow);
    for (QWidget* icon : {static_cast<QWidget*>(errorImage_), static_cast<QWidget*>(informationImage_),
                          static_cast<QWidget*>(questionImage_)})
        messageLayout->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignVCenter);

    messageText_ = new QLabel(messageRow);
    SetAutomationId(messageText_, QStringLiteral("MessageText"));
    messageText_->setWordWrap(true);
    // Keeps Qt from taking a message with angle brackets for rich text, so it appears exactly as
    // given.
    messageText_->setTextFormat(Qt::PlainText);
    messageText_->setFixedWidth(MessageWidth + MessageLeftMargin);
    messageText_->setContentsMargins(MessageLeftMargin, 0, 0, 0);
    QFont font = messageText_->font();
    // Set before any message arrives, because the width is measured in this font.
    font.setPixelSize(14);
    messageText_->setFont(font);
    ThemeColor::BindForeground(messageText_, QStringLiteral("TextFillColorPrimary"));
    messageLayout->addWidget(messageText_, 0, Qt::AlignVCenter);
    grid->addWidget(messageRow, 0, 0);

    buttonsStackPanel_ = new QWidget(root);
    SetAutomationId(buttonsStackPanel_, QStringLiteral("ButtonsPanel"));
    buttonsStackPanel_->setObjectName(QStringLiteral("ButtonsStackPanel"));
    auto* buttonsLayout = new QHBoxLayout(buttonsStackPanel_);
    buttonsLayout->setContentsMargins(0, 20, 0, 0);
    // AddButton puts the 10 pixel gaps in itself.
    buttonsLayout->setSpacing(0);
    grid->addWidget(buttonsStackPanel_, 1, 0, Qt::AlignRight);
}

void MessageDialog::SetDialogTitle(const QString& title) {
    // The window title is compared too, since setWindowTitle can be called directly and leave the
    // stored title behind. An empty title at construction changes nothing and emits nothing.
    if (dialogTitle_ == title && windowTitle() == title) return;
    dialogTitle_ = title;
    setWindowTitle(title);
    emit DialogTitleChanged(title);
}

void MessageDialog::SetMessage(const QString& message) {
    if (message_ == message && messageText_->text() == message) return;
    message_ = message;
    messageText_->setText(message);
    // Worked out afresh for each new message, so the label also narrows again when a long word is
    // gone.
    messageText_->setFixedWidth(MessageTextWidth(message, *messageText_) + MessageLeftMargin);
    emit MessageChanged(message);
}

// Buttons appear from left to right in the order of the calls. A single button can be both default
// and cancel, as for Error and Ok.
void MessageDialog::AddButton(const QString& text, MessageDialogResponse response, bool isDefault, bool isCancel) {
    auto* button = new QPushButton(text, buttonsStackPanel_);
    // Enter presses the default button wherever the focus is, not the
    // focused button, so no button takes the default role from focus.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    if (isCancel) cancelButton_ = button;
    // "&Ok" gives the id "OkButton". The copy is needed because remove changes the string it is
    // called on.
    SetAutomationId(button, QString(text).remove(u'&') + QStringLiteral("Button"));
    SetStyleClasses(button, QStringLiteral("regularButton"));
    connect(button, &QPushButton::clicked, this, [this, response] {
        // Stored before close, so whatever reacts to the closing already finds the chosen answer.
        response_ = response;
        close();
    });
    // The cast relies on BuildLayout having given this panel a QHBoxLayout.
    auto* layout = static_cast<QHBoxLayout*>(buttonsStackPanel_->layout());
    layout->addSpacing(10);
    layout->addWidget(button);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    // Escape goes through the cancel button's click and so records its answer. Keys not handled
    // there go on to QDialog, which presses the default button on Enter.
    if (!DialogServices::ClickOnEscape(event, cancelButton_)) QDialog::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A dialog that is hidden and shown again gets another show event; placing it only the first
    // time keeps the position the user moved it to.
    if (placed_) return;
    placed_ = true;
    // Qt already centres a dialog on its parent; other places are set here.
    if (startupLocation_ != WindowStartupLocation::CenterOwner || !parentWidget()) PlaceWindow(this, startupLocation_);
}

}  // namespace Ulzo::MessageDialogs
