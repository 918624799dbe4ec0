#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace Ulzo::Dialogs {

// Asks for one name (of a new preset, or the new name of one). Its result is
// Text once it has closed: the trimmed text when the user saved, and the
// empty string when the user cancelled or closed it any other way.
class NameDataEntryDialog final : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY TextChanged)

public:
    explicit NameDataEntryDialog(QWidget* owner = nullptr);

    QString Text() const { return text_; }
    void SetText(const QString& text);

    QLineEdit* TextBox() const { return textBox_; }
    QPushButton* CancelButton() const { return cancelButton_; }
    QPushButton* SubmitButton() const { return submitButton_; }

    // Whatever ends the dialog without Save (Cancel, Escape, the close box)
    // leaves the empty string.
    void done(int result) override;

signals:
    void TextChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildLayout();
    void CancelButton_OnClick();
    void SubmitButton_OnClick();

    QString text_;
    bool submitted_ = false;
    bool loaded_ = false;
    QLineEdit* textBox_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* submitButton_ = nullptr;
};

}  // namespace Ulzo::Dialogs
