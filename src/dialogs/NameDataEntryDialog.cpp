/*
 * A form with one line of text whose answer lives in text_. SetText is the meeting point for typed
 * and programmatic changes: it stores the text, mirrors it into the box, enables Save and
 * announces the change. Save marks the dialog as submitted and Cancel empties the text, then both
 * close. The ending runs through done(), which drops the text unless submitted_ was set before it.
 */
#include "dialogs/NameDataEntryDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "controls/WidgetMarkers.h"
#include "dialog_services/DialogEntrance.h"
#include "dialog_services/RegularButton.h"
#include "dialog_services/ThemedIcon.h"
#include "dialog_services/WindowResources.h"
#include "dialogs/IconResources.h"

namespace Ulzo::Dialogs {

using namespace Ulzo::DialogServices;
using Controls::SetAutomationId;
using Controls::SetStyleClasses;

NameDataEntryDialog::NameDataEntryDialog(QWidget* owner) : QDialog(owner) {
    BuildLayout();
    // textBox_ is null until BuildLayout has run, so the focus call has to follow it.
    textBox_->setFocus();
    ThemedIcon::SetGeometry(this, QStringLiteral("EditIconGeometry"));
}

void NameDataEntryDialog::BuildLayout() {
    SetAutomationId(this, QStringLiteral("NameDataEntryDialogWindow"));
    setWindowTitle(QStringLiteral("Enter Name"));
    WindowResources::Merge(this, IconResources::Dictionary());

    QGridLayout* grid = DialogEntrance::AttachFixedSizeRoot(this);
    QWidget* root = grid->parentWidget();

    textBox_ = new QLineEdit(root);
    SetAutomationId(textBox_, QStringLiteral("PART_TextBox"));
    SetStyleClasses(textBox_, QStringLiteral("regularTextBox"));
    textBox_->setFixedWidth(300);
    // setText on the box fires textChanged too, so a change made in code comes back to SetText a
    // second time.
    connect(textBox_, &QLineEdit::textChanged, this, &NameDataEntryDialog::SetText);
    grid->addWidget(textBox_, 0, 0);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 10, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch();
    cancelButton_ = DialogServices::MakeRegularButton(QStringLiteral("&Cancel"), QStringLiteral("CancelButton"),
                                                      QStringLiteral("CancelButton"), root);
    submitButton_ = DialogServices::MakeRegularButton(QStringLiteral("&Save"), QStringLiteral("SubmitButton"),
                                                      QStringLiteral("SaveButton"), root);
    submitButton_->setDefault(true);
    // SetText returns early for unchanged text and text_ starts empty, so the disabled state has
    // to be set by hand here.
    submitButton_->setEnabled(false);
    for (QPushButton* button : {cancelButton_, submitButton_}) {
        buttons->addSpacing(10);
        buttons->addWidget(button);
    }
    connect(cancelButton_, &QPushButton::clicked, this, &NameDataEntryDialog::CancelButton_OnClick);
    connect(submitButton_, &QPushButton::clicked, this, &NameDataEntryDialog::SubmitButton_OnClick);
    grid->addLayout(buttons, 1, 0);
}

void NameDataEntryDialog::SetText(const QString& text) {
    // Ends the echo between box and dialog: SetText("Ann") writes to the box, its textChanged
    // calls back with "Ann", and that second call stops here.
    if (text_ == text) return;
    text_ = text;
    if (textBox_->text() != text) textBox_->setText(text);
    submitButton_->setEnabled(!text_.isEmpty());
    emit TextChanged(text_);
}

void NameDataEntryDialog::CancelButton_OnClick() {
    SetText(QString());
    close();
}

void NameDataEntryDialog::SubmitButton_OnClick() {
    // Must be set before close(), which reaches done() through QDialog's reject(). Save therefore
    // ends with the Rejected code as well, and callers have to read Text instead.
    submitted_ = true;
    // " Ann " becomes "Ann" in text_ and in the box, and TextChanged goes out if trimming changed
    // anything.
    SetText(text_.trimmed());
    close();
}

void NameDataEntryDialog::done(int result) {
    // Before `finished` goes out: whoever reads the text then reads the answer.
    if (!submitted_) SetText(QString());
    QDialog::done(result);
}

void NameDataEntryDialog::keyPressEvent(QKeyEvent* event) {
    if (!DialogServices::ClickOnEscape(event, cancelButton_)) QDialog::keyPressEvent(event);
}

void NameDataEntryDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (loaded_) return;
    loaded_ = true;
    // A name given before the first show gets the cursor at its end; loaded_ keeps later shows
    // from moving it.
    if (!text_.isEmpty()) textBox_->setCursorPosition(static_cast<int>(text_.size()));
}

}  // namespace Ulzo::Dialogs
