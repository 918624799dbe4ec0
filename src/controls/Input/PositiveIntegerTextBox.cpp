#include "Vantel/Controls/Input/PositiveIntegerTextBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <limits>

#include "DigitKey.h"
#include "EditContextMenu.h"
#include "TextEntryKeys.h"
#include "Vantel/Controls/Input/Primitives/Dispatch.h"
#include "Vantel/Controls/Input/Utilities/InputKey.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Input {

using Utilities::InputKey;

PositiveIntegerTextBox::PositiveIntegerTextBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("PositiveIntegerTextBoxControl"));
    Views::SetStyleClasses(this, QStringLiteral("regularTextBox"));
    // A drop would insert text past the digit filter.
    setAcceptDrops(false);
}

void PositiveIntegerTextBox::SetNumber(std::optional<int> value) {
    value = CoerceNumber(value);
    if (value == number_) return;
    number_ = value;
    setText(integerValueConverter_
                .Convert(number_ ? QVariant(*number_) : QVariant(), QMetaType::fromType<QString>(), {}, QLocale::c())
                .toString());
    binding_.UpdateSource(number_);
    emit NumberChanged();
}

void PositiveIntegerTextBox::BindNumber(NumberBinding binding) {
    binding_ = std::move(binding);
    binding_.UpdateTarget([this](std::optional<int> value) { SetNumber(value); });
}

void PositiveIntegerTextBox::SetMinValue(int value) {
    if (value == minValue_) return;
    minValue_ = value;
    emit MinValueChanged();
    SetNumber(number_);
}

void PositiveIntegerTextBox::SetMaxValue(int value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    emit MaxValueChanged();
    SetNumber(number_);
}

std::optional<int> PositiveIntegerTextBox::CoerceNumber(std::optional<int> value) const {
    if (!value) return value;
    const int lower = minValue_ > 0 ? minValue_ : 1;
    // Bounds that contradict each other cannot both hold; the box still keeps
    // its own promise of a whole number of at least 1.
    if (maxValue_ < lower) return std::max(*value, 1);
    return std::clamp(*value, lower, maxValue_);
}

void PositiveIntegerTextBox::CommitText() {
    if (const auto entry = TryParseEntry(text())) {
        SetNumber(*entry);
    } else {
        SetNumber(std::nullopt);
        TakeTheSourcesValue();
    }
    SyncTextToNumber();
}

void PositiveIntegerTextBox::TakeTheSourcesValue() {
    if (!binding_.IsBound()) return;
    binding_.UpdateSource(number_);
    binding_.UpdateTarget([this](std::optional<int> value) { SetNumber(value); });
}

std::optional<int> PositiveIntegerTextBox::TryParseEntry(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    if (const auto number = ValueConverters::IntegerValueConverter::TryParse(text)) return number;
    // Digits beyond the int's range ask for the largest number there is.
    if (IsAllDigits(text)) return std::numeric_limits<int>::max();
    return std::nullopt;
}

void PositiveIntegerTextBox::SyncTextToNumber() {
    const QString expected = number_ ? QString::number(*number_) : QString();
    if (text() == expected) return;
    setText(expected);
    setCursorPosition(static_cast<int>(expected.size()));
}

bool PositiveIntegerTextBox::IsAllDigits(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void PositiveIntegerTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        PasteDigitsOnlyAsync();
        return;
    }
    // Modifiers held with a digit key are not looked at: where the digits
    // need Shift, the Shift is part of typing the digit.
    if (const auto digit = DigitOfKey(*event)) {
        insert(QString(*digit));
        event->accept();
        return;
    }
    if (TypesText(*event)) {
        // The line edit inserts a key's text itself; only texts of digits get
        // that far.
        if (InputElement_OnKeyDown(*event) || !IsAllDigits(event->text())) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    QLineEdit::keyPressEvent(event);
    if (!event->isAccepted() && InputElement_OnKeyDown(*event)) event->accept();
}

bool PositiveIntegerTextBox::InputElement_OnKeyDown(QKeyEvent& event) {
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Committed, and left to the enclosing controls (a dialog's default button).
        CommitText();
        return false;
    }
    if (InputKey::IsNavigationKey(key) || key == Qt::Key_Backspace || key == Qt::Key_Delete ||
        InputKey::IsNumericKey(key)) {
        return false;
    }
    return true;
}

void PositiveIntegerTextBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!IsAllDigits(event->commitString())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void PositiveIntegerTextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    CommitText();
}

void PositiveIntegerTextBox::contextMenuEvent(QContextMenuEvent* event) {
    EditMenuActions actions;
    actions.Paste = [this] { PasteDigitsOnlyAsync(); };
    QMenu* menu = CreateEditContextMenu(*this, actions);
    menu->popup(event->globalPos());
}

void PositiveIntegerTextBox::PasteDigitsOnlyAsync() {
    Primitives::Post(*this, [this] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return;
        const QString digits = InputKey::KeepDigits(clipboard->text());
        if (!digits.isEmpty()) insert(digits);
    });
}

}  // namespace Vantel::Controls::Input
