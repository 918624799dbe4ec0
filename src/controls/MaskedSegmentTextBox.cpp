/*
 * Overwrites digits of a masked text in place, so that the separators stay put. Keys and typed
 * text are turned into a whole new text with a caret, which PostEdit holds back until a posted
 * call writes it to the line edit. Until then CurrentEditState answers from the held edit, so
 * quick keystrokes build on each other rather than on the old text. Code that needs the line
 * edit's own text up to date must call ApplyPendingEdit first, as unhandled keys, focus loss and
 * paste do. Paste is itself posted and writes its result directly.
 */
#include "controls/MaskedSegmentTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStringView>
#include <algorithm>
#include <utility>

#include "DigitKey.h"
#include "DigitText.h"
#include "controls/Dispatch.h"

namespace Ulzo::Controls {

MaskedSegmentTextBox::MaskedSegmentTextBox(const QString& mask, std::vector<Segment> segments, QWidget* parent)
    : MaskedTextBox(parent), segments_(std::move(segments)) {
    SetMask(mask);
}

// --- Positions -------------------------------------------------------------

bool MaskedSegmentTextBox::IsEditable(QChar character) const {
    // Judged by the character itself, not by the mask, so a digit that is a literal of the mask
    // counts as editable too.
    return character == PromptChar() || IsDecimalDigit(character.unicode());
}

// Starts at `from` itself and returns the text's length when no place is left, so callers must
// check before indexing.
int MaskedSegmentTextBox::NextEditablePosition(const QString& text, int from) const {
    const int length = static_cast<int>(text.size());
    int position = std::max(from, 0);
    while (position < length && !IsEditable(text[position])) ++position;
    return position;
}

// Looks strictly before `from`, as Backspace needs, and returns -1 when there is no place.
int MaskedSegmentTextBox::PreviousEditablePosition(const QString& text, int from) const {
    int position = std::min(from, static_cast<int>(text.size())) - 1;
    while (position >= 0 && !IsEditable(text[position])) --position;
    return position;
}

void MaskedSegmentTextBox::BlankEditablePositions(QString& characters, int from, int to) const {
    const int end = std::min(to, static_cast<int>(characters.size()));
    for (int i = std::max(from, 0); i < end; ++i) {
        if (IsEditable(characters[i])) characters[i] = PromptChar();
    }
}

// Only a selection that matches a segment exactly counts: with {0, 2}, selecting 0 to 1 gives
// none.
std::optional<int> MaskedSegmentTextBox::TryGetSelectedSegment(int start, int end) const {
    for (const Segment& segment : segments_) {
        if (segment.Start == start && segment.End == end) return segment.Start;
    }
    return std::nullopt;
}

std::optional<QChar> MaskedSegmentTextBox::KeyToDigit(const QKeyEvent& event) { return DigitOfKey(event); }

// --- Pending edit ----------------------------------------------------------

MaskedSegmentTextBox::EditState MaskedSegmentTextBox::CurrentEditState() const {
    // A held edit has no selection, so both ends are its caret.
    if (pending_.IsPending) return {pending_.Text, pending_.Caret, pending_.Caret, pending_.Caret};
    return {text(), SelectionStart(), SelectionEnd(), CaretIndex()};
}

void MaskedSegmentTextBox::PostEdit(const QString& text, int caret) {
    const bool wasPending = pending_.IsPending;
    pending_ = {true, text, caret};
    // One posted call is enough: further edits before it runs replace the held text, and it
    // applies the latest.
    if (!wasPending) Post(*this, [this] { ApplyPendingEdit(); });
}

void MaskedSegmentTextBox::ApplyPendingEdit() {
    if (!pending_.IsPending) return;
    // Cleared before it is applied, because setText emits signals whose handlers may call back in
    // here.
    const PendingEdit edit = std::exchange(pending_, PendingEdit{});
    ApplyTextAndCaret(edit.Text, edit.Caret);
}

void MaskedSegmentTextBox::ApplyTextAndCaret(const QString& text, int caret) {
    setText(text);
    // setText moves the cursor to the end, so the caret is placed after it.
    setCursorPosition(caret);
}

// --- Keys and text ---------------------------------------------------------

void MaskedSegmentTextBox::keyPressEvent(QKeyEvent* event) {
    if (HandleSegmentKeyDown(*event)) {
        event->accept();
        return;
    }
    // The line edit's own keys (arrows, Home, End) must see the current text.
    ApplyPendingEdit();
    MaskedTextBox::keyPressEvent(event);
}

void MaskedSegmentTextBox::focusOutEvent(QFocusEvent* event) {
    ApplyPendingEdit();
    MaskedTextBox::focusOutEvent(event);
}

// Returns true for a key that is used up, even if it changed nothing, and false to let the line
// edit handle it.
bool MaskedSegmentTextBox::HandleSegmentKeyDown(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Paste)) {
        PasteFromClipboardLater();
        return true;
    }
    if (event.key() == Qt::Key_Space) {
        PostTypedBlank();
        return true;
    }
    const auto digit = KeyToDigit(event);
    const bool isBack = event.key() == Qt::Key_Backspace;
    const bool isDelete = event.key() == Qt::Key_Delete;
    if (digit) return TypeDigit(*digit);
    if (!isBack && !isDelete) return false;

    EditState state = CurrentEditState();
    QString& s = state.Text;
    if (s.isEmpty()) return false;

    if (state.SelectionStart == state.SelectionEnd) {
        const int caret = state.CaretIndex;
        if (isBack) {
            // With "12/05/2024" and the caret at 3, the slash is skipped, the 2 at 1 is blanked
            // and the caret goes to 1.
            const int p = PreviousEditablePosition(s, caret);
            if (p < 0) return true;
            s[p] = PromptChar();
            PostEdit(s, p);
        } else {
            const int p = NextEditablePosition(s, caret);
            if (p >= s.size()) return true;
            s[p] = PromptChar();
            // Moves on past the blanked place and any separator, so that repeated Delete clears
            // forward.
            PostEdit(s, NextEditablePosition(s, p + 1));
        }
        return true;
    }
    const int lo = std::min(state.SelectionStart, state.SelectionEnd);
    const int hi = std::max(state.SelectionStart, state.SelectionEnd);
    BlankEditablePositions(s, lo, hi);
    PostEdit(s, lo);
    return true;
}

bool MaskedSegmentTextBox::TypeDigit(QChar digit) {
    EditState state = CurrentEditState();
    QString& s = state.Text;
    if (s.isEmpty()) return false;
    const int length = static_cast<int>(s.size());
    if (state.SelectionStart == state.SelectionEnd) {
        const int p = NextEditablePosition(s, state.CaretIndex);
        // A full text leaves the digit to the mask's own rules.
        if (p >= length) return false;
        // With _ as the prompt, typing 2 at caret 1 of "1_/__/____" gives "12/__/____" and caret
        // 3, past the slash.
        s[p] = digit;
        PostEdit(s, std::min(length, NextEditablePosition(s, p + 1)));
        return true;
    }
    const int lo = std::min(state.SelectionStart, state.SelectionEnd);
    const int hi = std::max(state.SelectionStart, state.SelectionEnd);
    // The first digit typed over a whole segment starts it afresh: 3 over the 12 of "12/05/2024"
    // leaves a 3, a blank and caret 1.
    if (TryGetSelectedSegment(lo, hi)) {
        for (int i = lo; i < hi; ++i) s[i] = PromptChar();
        s[lo] = digit;
        PostEdit(s, lo + 1);
        return true;
    }
    BlankEditablePositions(s, lo, hi);
    const int p = NextEditablePosition(s, lo);
    if (p >= length) return true;
    s[p] = digit;
    PostEdit(s, p + 1);
    return true;
}

bool MaskedSegmentTextBox::PreviewTextInput(const QString& text) {
    // A digit whose key was handled above never arrives here: handled keys
    // produce no text.
    const auto first = FirstScalar(text);
    if (!first) return false;
    if (*first == U' ' || *first == PromptChar().unicode()) {
        PostTypedBlank();
        return true;
    }
    const auto digit = ToAsciiDigit(*first);
    return digit && TypeDigit(*digit);
}

void MaskedSegmentTextBox::PostTypedBlank() {
    EditState state = CurrentEditState();
    QString& s = state.Text;
    if (s.isEmpty()) return;
    int p = 0;
    int caret = 0;
    if (state.SelectionStart == state.SelectionEnd) {
        p = NextEditablePosition(s, state.CaretIndex);
        caret = NextEditablePosition(s, p + 1);
    } else {
        const int lo = std::min(state.SelectionStart, state.SelectionEnd);
        const int hi = std::max(state.SelectionStart, state.SelectionEnd);
        BlankEditablePositions(s, lo, hi);
        p = NextEditablePosition(s, lo);
        caret = p + 1;
    }
    // With no place left nothing is posted, and the blanking done on the copy is dropped.
    if (p >= s.size()) return;
    s[p] = PromptChar();
    PostEdit(s, caret);
}

// --- Paste -----------------------------------------------------------------

void MaskedSegmentTextBox::Paste() { PasteFromClipboardLater(); }

void MaskedSegmentTextBox::PasteFromClipboardLater() {
    Post(*this, [this] { PasteFromClipboard(); });
}

void MaskedSegmentTextBox::PasteFromClipboard() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    const QString clip = clipboard->text();
    if (clip.isEmpty()) return;
    ApplyPendingEdit();

    // An empty box starts from the display string, so that there are places to write to.
    QString working = text().isEmpty() ? DisplayString() : text();
    if (working.isEmpty()) return;
    const int lo = std::min(SelectionStart(), SelectionEnd());
    const int hi = std::max(SelectionStart(), SelectionEnd());
    int write = std::max(CaretIndex(), 0);
    if (lo != hi) {
        BlankEditablePositions(working, lo, hi);
        write = lo;
    }
    const int length = static_cast<int>(working.size());
    bool written = false;
    for (const char32_t character : QStringView(clip).toUcs4()) {
        const auto digit = ToAsciiDigit(character);
        // Whatever is not a digit is skipped, so "12-05" pasted at 0 fills the first two groups of
        // "00/00/0000"; digits beyond the last place are dropped.
        if (!digit) continue;
        write = NextEditablePosition(working, write);
        if (write >= length) break;
        working[write++] = *digit;
        written = true;
    }
    // Nothing pasted changes nothing, not even the blanking of a selection.
    if (written) ApplyTextAndCaret(working, std::min(length, NextEditablePosition(working, write)));
}

}  // namespace Ulzo::Controls
