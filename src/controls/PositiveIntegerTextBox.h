#pragma once

#include <QLineEdit>
#include <optional>

#include "controls/IntegerValueConverter.h"
#include "controls/SourceBinding.h"

namespace Ulzo::Controls {

// Entry for whole numbers of at least 1 (a study's interval). The number is
// committed on Enter and when the box loses focus, kept within
// [max(MinValue, 1), MaxValue]. Text that is not such a number is refused as
// a whole, never cut down to its digits (which would turn "1.5" into 15): the
// box shows its error look while it holds such text, and a commit of it keeps
// the number and says why (see ShowRefusal). A paste that is not all digits
// is refused the same way. Typing alone never changes Number; the text
// follows Number whenever Number changes. Carries the style class
// "regularTextBox".
class PositiveIntegerTextBox : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(std::optional<int> Number READ Number WRITE SetNumber NOTIFY NumberChanged)
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue NOTIFY MinValueChanged)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue NOTIFY MaxValueChanged)

public:
    using NumberBinding = SourceBinding<std::optional<int>>;

    explicit PositiveIntegerTextBox(QWidget* parent = nullptr);

    const std::optional<int>& Number() const { return number_; }
    // Kept within the bounds (see CoerceNumber).
    void SetNumber(std::optional<int> value);
    // Two-way: every change goes to the source; the source's value is taken
    // now and after a commit of an unreadable or empty text.
    void BindNumber(NumberBinding binding);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);

signals:
    void NumberChanged();
    void MinValueChanged();
    void MaxValueChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // No value stays none; bounds that contradict each other (MaxValue below
    // the lower bound) only hold the value to at least 1.
    std::optional<int> CoerceNumber(std::optional<int> value) const;
    void CommitText();
    void TakeTheSourcesValue();
    static std::optional<qint64> TryParseEntry(const QString& text);
    // A whole number of at least 1, as typed (white space and a plus sign allowed).
    static bool IsWholePositiveNumber(const QString& text);
    // The error look follows the text as it is edited, without a pop-up.
    void OnTextEdited();
    void Refuse(const QString& reason);
    void SyncTextToNumber();
    static bool IsAllDigits(const QString& text);
    QString Shown(const std::optional<int>& number) const;
    void PasteNumberOnly();

    std::optional<int> number_;
    int minValue_ = 1;
    int maxValue_ = 2147483647;
    NumberBinding binding_;
    IntegerValueConverter integerValueConverter_;
};

}  // namespace Ulzo::Controls
