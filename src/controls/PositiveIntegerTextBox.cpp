/*
 * Edits a whole number as text and keeps the stored number apart from what is being typed. Editing
 * only sets or clears the error look; Enter and loss of focus run CommitText, which parses the
 * text, hands the result to SetNumber to be bounded and then makes the text match the number
 * again. SetNumber is the one place where the stored number changes, and from there it reaches the
 * text, the bound source and the signal. Pastes from the keyboard and the menu share one check.
 */
#include "controls/PositiveIntegerTextBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <limits>

#include "DigitKey.h"
#include "EditContextMenu.h"
#include "controls/Dispatch.h"
#include "controls/InputRefusal.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

PositiveIntegerTextBox::PositiveIntegerTextBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("PositiveIntegerTextBoxControl"));
    SetStyleClasses(this, QStringLiteral("regularTextBox"));
    // A drop would insert text that no paste check has seen.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this] { OnTextEdited(); });
}

// The number is stored before the text, the source and the signal are touched, so a call back with
// the same value ends at the comparison. An equal value leaves the text alone, which is why
// CommitText syncs it separately: with 5 stored, a typed "05" changes no number but must still
// become "5".
void PositiveIntegerTextBox::SetNumber(std::optional<int> value) {
    value = CoerceNumber(value);
    if (value == number_) return;
    number_ = value;
    ClearRefusal(*this);
    setText(Shown(number_));
    binding_.UpdateSource(number_);
    emit NumberChanged();
}

QString PositiveIntegerTextBox::Shown(const std::optional<int>& number) const {
    return integerValueConverter_
        .Convert(number ? QVariant(*number) : QVariant(), QMetaType::fromType<QString>(), {}, QLocale::c())
        .toString();
}

void PositiveIntegerTextBox::BindNumber(NumberBinding binding) {
    binding_ = std::move(binding);
    binding_.UpdateTarget([this](std::optional<int> value) { SetNumber(value); });
}

void PositiveIntegerTextBox::SetMinValue(int value) {
    if (value == minValue_) return;
    minValue_ = value;
    emit MinValueChanged();
    // Passing the number in again holds it to the new bound: with 5 stored, a minimum of 10 makes
    // it 10.
    SetNumber(number_);
}

void PositiveIntegerTextBox::SetMaxValue(int value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    emit MaxValueChanged();
    SetNumber(number_);
}

// With bounds 0 and 50, 0 becomes 1 and 80 becomes 50. With bounds 10 and 5, 3 stays 3 and -2
// becomes 1; that case must leave before std::clamp, which is undefined when the upper bound is
// below the lower.
std::optional<int> PositiveIntegerTextBox::CoerceNumber(std::optional<int> value) const {
    if (!value) return value;
    const int lower = minValue_ > 0 ? minValue_ : 1;
    // Bounds that contradict each other cannot both hold; the box still keeps
    // its own promise of a whole number of at least 1.
    if (maxValue_ < lower) return std::max(*value, 1);
    return std::clamp(*value, lower, maxValue_);
}

void PositiveIntegerTextBox::CommitText() {
    const QString entered = text();
    if (entered.isEmpty()) {
        ClearRefusal(*this);
        SetNumber(std::nullopt);
        // An empty box first sends "no number" to the source, then takes back whatever the source
        // holds, so a source that insists on a value can restore one.
        TakeTheSourcesValue();
        SyncTextToNumber();
        return;
    }
    const auto entry = TryParseEntry(entered);
    if (!entry || *entry < 1) {
        // The number stays; the text goes back to it and the box says why.
        SyncTextToNumber();
        Refuse(number_ ? QStringLiteral("\u201C%1\u201D is not a whole number of 1 or more; %2 was kept.")
                             .arg(entered.trimmed(), Shown(number_))
                       : QStringLiteral("\u201C%1\u201D is not a whole number of 1 or more.").arg(entered.trimmed()));
        return;
    }
    ClearRefusal(*this);
    // The entry is 64-bit and can be one above the largest int, so it is cut to the int range
    // before the cast.
    SetNumber(static_cast<int>(std::min<qint64>(*entry, std::numeric_limits<int>::max())));
    SyncTextToNumber();
    // The comparison uses the entry before any cut: with a maximum of 50, a typed 80 stores 50 and
    // reads "80 is more than the most allowed here, 50."
    if (number_ && *number_ != *entry) {
        Refuse(QStringLiteral("%1 is %2 allowed here, %3.")
                   .arg(entered.trimmed(),
                        *entry > *number_ ? QStringLiteral("more than the most") : QStringLiteral("less than the least"),
                        Shown(number_)));
    }
}

void PositiveIntegerTextBox::Refuse(const QString& reason) { ShowRefusal(*this, reason); }

void PositiveIntegerTextBox::OnTextEdited() {
    const QString entered = text();
    if (entered.isEmpty() || IsWholePositiveNumber(entered)) {
        ClearRefusal(*this);
        return;
    }
    MarkRefusal(*this, QStringLiteral("\u201C%1\u201D is not a whole number of 1 or more.").arg(entered.trimmed()));
}

void PositiveIntegerTextBox::TakeTheSourcesValue() {
    if (!binding_.IsBound()) return;
    binding_.UpdateSource(number_);
    binding_.UpdateTarget([this](std::optional<int> value) { SetNumber(value); });
}

std::optional<qint64> PositiveIntegerTextBox::TryParseEntry(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    if (const auto number = IntegerValueConverter::TryParse(text)) return *number;
    // Digits beyond the int's range ask for more than the largest number there is.
    if (IsAllDigits(text.trimmed())) return qint64{std::numeric_limits<int>::max()} + 1;
    return std::nullopt;
}

bool PositiveIntegerTextBox::IsWholePositiveNumber(const QString& text) {
    const auto number = TryParseEntry(text);
    return number && *number >= 1;
}

void PositiveIntegerTextBox::SyncTextToNumber() {
    const QString expected = Shown(number_);
    // setText moves the cursor and clears the undo history, so matching text is left untouched.
    if (text() == expected) return;
    setText(expected);
    setCursorPosition(static_cast<int>(expected.size()));
}

bool PositiveIntegerTextBox::IsAllDigits(const QString& text) {
    // Only the digits 0 to 9 count; QChar::isDigit would also accept digits of other scripts.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void PositiveIntegerTextBox::keyPressEvent(QKeyEvent* event) {
    // Caught before QLineEdit sees it, since its own paste would insert the text unchecked.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteNumberOnly();
        return;
    }
    // Modifiers held with a digit key are not looked at: where the digits
    // need Shift, the Shift is part of typing the digit.
    if (const auto digit = DigitOfKey(*event)) {
        insert(QString(*digit));
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // Committed, and left to the enclosing controls (a dialog's default button).
    if (!event->isAccepted() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) CommitText();
}

void PositiveIntegerTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    CommitText();
}

void PositiveIntegerTextBox::contextMenuEvent(QContextMenuEvent* event) {
    EditMenuActions actions;
    actions.Paste = [this] { PasteNumberOnly(); };
    QMenu* menu = CreateEditContextMenu(*this, actions);
    menu->popup(event->globalPos());
}

// A pasted text goes in whole or not at all: its digits alone would be
// another number.
void PositiveIntegerTextBox::PasteNumberOnly() {
    Post(*this, [this] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return;
        const QString pasted = clipboard->text().trimmed();
        if (pasted.isEmpty()) return;
        // Only the characters are checked here. A "0" or a number beyond the bounds still goes in
        // and is dealt with at the commit.
        if (!IsAllDigits(pasted)) {
            Refuse(QStringLiteral("\u201C%1\u201D is not a whole number of 1 or more, so it was not pasted.")
                       .arg(pasted.left(40)));
            return;
        }
        insert(pasted);
    });
}

}  // namespace Ulzo::Controls
