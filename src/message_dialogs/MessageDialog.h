#pragma once

#include <QDialog>
#include <QString>

#include "dialog_services/WindowStartupLocation.h"
#include "failure_reporting/MessageDialogType.h"

class QLabel;
class QPushButton;
class QWidget;

namespace Ulzo::DialogServices {
class PathIcon;
}

namespace Ulzo::MessageDialogs {

// The one small window that reports an error, tells something, or asks a
// yes/no (or yes/no/cancel) question. The type fixes its icon, its buttons,
// which button Enter and Escape press, its title-bar icon and the answer that
// stands when it is closed without a button. Shown only by the message-dialog
// service.
class MessageDialog final : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE SetDialogTitle NOTIFY DialogTitleChanged)
    Q_PROPERTY(QString Message READ Message WRITE SetMessage NOTIFY MessageChanged)

public:
    // Throws ArgumentOutOfRangeException for a type outside the enumeration.
    MessageDialog(const QString& title, const QString& message, FailureReporting::MessageDialogType type,
                  QWidget* owner = nullptr);

    QString DialogTitle() const { return dialogTitle_; }
    void SetDialogTitle(const QString& title);
    QString Message() const { return message_; }
    void SetMessage(const QString& message);

    FailureReporting::MessageDialogResponse Response() const { return response_; }

    // Centred on the owner unless told otherwise before it is shown.
    void SetStartupLocation(DialogServices::WindowStartupLocation location) { startupLocation_ = location; }

    DialogServices::PathIcon* ErrorImage() const { return errorImage_; }
    DialogServices::PathIcon* InformationImage() const { return informationImage_; }
    DialogServices::PathIcon* QuestionImage() const { return questionImage_; }
    QWidget* ButtonsStackPanel() const { return buttonsStackPanel_; }
    QLabel* MessageText() const { return messageText_; }

signals:
    void DialogTitleChanged(const QString& title);
    void MessageChanged(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void AddButton(const QString& text, FailureReporting::MessageDialogResponse response, bool isDefault,
                   bool isCancel);

    QString dialogTitle_;
    QString message_;
    FailureReporting::MessageDialogResponse response_ = FailureReporting::MessageDialogResponse::Ok;
    DialogServices::WindowStartupLocation startupLocation_ = DialogServices::WindowStartupLocation::CenterOwner;
    bool placed_ = false;

    DialogServices::PathIcon* errorImage_ = nullptr;
    DialogServices::PathIcon* informationImage_ = nullptr;
    DialogServices::PathIcon* questionImage_ = nullptr;
    QLabel* messageText_ = nullptr;
    QWidget* buttonsStackPanel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace Ulzo::MessageDialogs
