/*
 * Keeps the layout by editing a copy of the text and putting the whole string back with setText,
 * so its length never changes. Typed characters and input-method commits go to PreviewTextInput
 * first and fall through to InsertByMask; the Paste here goes straight to InsertByMask. Cutting
 * and deleting from the context menu share BlankSelection. Other keys are left to QLineEdit, then
 * checked with FitsMask and rolled back if they broke the layout.
 */
#include "controls/MaskedTextBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStringView>

#include "DigitText.h"
#include "EditContextMenu.h"
#include "TextEntryKeys.h"

namespace Ulzo::Controls {

MaskedTextBox::MaskedTextBox(QWidget* parent) : QLineEdit(parent) {
    // A drop would insert text past the mask's rules.
    setAcceptDrops(false);
}

// Text that does not fit the new mask is cleared, not converted: "12:30:00" does not survive a
// change to "00/00/0000".
void MaskedTextBox::SetMask(const QString& mask) {
    mask_ = mask;
    if (!FitsMask(text())) clear();
}

QString MaskedTextBox::DisplayString() const {
    QString display = mask_;
    for (qsizetype i = 0; i < display.size(); ++i) {
        if (display[i] == u'0') display[i] = promptChar_;
    }
    return display;
}

int MaskedTextBox::SelectionStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int MaskedTextBox::SelectionEnd() const { return hasSelectedText() ? selectionEnd() : cursorPosition(); }

bool MaskedTextBox::IsDigitPosition(int index) const {
    return index >= 0 && index < mask_.size() && mask_[index] == u'0';
}

bool MaskedTextBox::FitsMask(const QString& text) const {
    if (text.isEmpty()) return true;
    if (text.size() != mask_.size()) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // With the mask "00:00", "1_:30" fits, but "1:_30" fails at index 1, where a colon stands
        // in a digit position.
        if (IsDigitPosition(static_cast<int>(i)) ? !(c == promptChar_ || IsDecimalDigit(c.unicode())) : c != mask_[i]) {
            return false;
        }
    }
    return true;
}

void MaskedTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cut)) {
        CutSelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        event->accept();
        return;
    }
    if (TypesText(*event)) {
        if (!PreviewTextInput(event->text())) InsertByMask(event->text());
        event->accept();
        return;
    }
    // The caret is noted along with the text because setText moves it to the end. Backspace at the
    // end of "12:30" leaves four characters for a mask of five, so both are restored; deleting
    // everything leaves an empty text, which fits and stands.
    const QString before = text();
    const int caret = cursorPosition();
    QLineEdit::keyPressEvent(event);
    if (!FitsMask(text())) {
        setText(before);
        setCursorPosition(caret);
    }
}

void MaskedTextBox::inputMethodEvent(QInputMethodEvent* event) {
    // Composition is not shown in a fixed layout; only the committed text counts.
    const QString committed = event->commitString();
    // The commit string is empty while a composition is still going on, and nothing is written
    // then.
    if (!committed.isEmpty() && !PreviewTextInput(committed)) InsertByMask(committed);
    event->accept();
}

void MaskedTextBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu =
        CreateEditContextMenu(*this, {[this] { CutSelection(); }, [this] { Paste(); }, [this] { BlankSelection(); }});
    menu->popup(event->globalPos());
}

bool MaskedTextBox::PreviewTextInput(const QString&) { return false; }

void MaskedTextBox::Paste() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard()) InsertByMask(clipboard->text());
}

void MaskedTextBox::InsertByMask(const QString& input) {
    QString working = text().isEmpty() ? DisplayString() : text();
    if (working.isEmpty() || input.isEmpty()) return;
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        for (int i = selectionStart(); i < selectionEnd(); ++i) {
            if (IsDigitPosition(i)) working[i] = promptChar_;
        }
    }
    bool written = false;
    // Read by code point, so a digit stored as two QChars counts as one. The first character that
    // is no digit ends the input: "12:45" put at the start of an empty "00:00" box gives "12:__",
    // with the caret at 2.
    for (const char32_t character : QStringView(input).toUcs4()) {
        const auto digit = ToAsciiDigit(character);
        if (!digit) break;
        while (position < working.size() && !IsDigitPosition(position)) ++position;
        if (position >= working.size()) break;
        working[position++] = *digit;
        written = true;
    }
    // The selection was blanked only in the copy, so a letter typed over it leaves the text
    // untouched.
    if (!written) return;
    setText(working);
    setCursorPosition(position);
}

void MaskedTextBox::CutSelection() {
    if (!hasSelectedText()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(selectedText());
    // Comes after the copy to the clipboard, since blanking also drops the selection.
    BlankSelection();
}

void MaskedTextBox::BlankSelection() {
    if (!hasSelectedText()) return;
    QString working = text();
    // Saved before setText loses it. Blanking "2:3" in "12:30" gives "1_:_0" with the caret at 1.
    const int start = selectionStart();
    for (int i = start; i < selectionEnd(); ++i) {
        if (IsDigitPosition(i)) working[i] = promptChar_;
    }
    setText(working);
    setCursorPosition(start);
}

}  // namespace Ulzo::Controls
