#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "controls/MaskedTextBox.h"

namespace Ulzo::Controls {

// Fixed-layout numeric entry (a date such as 12/31/2024, a time such as
// 23:59:00) whose layout never shifts: a digit overwrites the position it
// lands on, separators are skipped, a deleted digit becomes the prompt
// character again, digits of any script are stored as ASCII digits, and a
// paste keeps only the digits of the clipboard text.
//
// Edits are applied to the box through the event loop: keys that arrive
// before it runs build on the pending text, so fast typing loses nothing.
class MaskedSegmentTextBox : public MaskedTextBox {
    Q_OBJECT

public:
    // A run of digit positions, end exclusive; selecting exactly one lets a
    // digit start the segment afresh.
    struct Segment {
        int Start;
        int End;
    };

    struct EditState {
        QString Text;
        int SelectionStart = 0;
        int SelectionEnd = 0;
        int CaretIndex = 0;
    };

    // Puts in at once the digits typed since the event loop last ran; a
    // picker calls it before it reads the text on the box's focus loss.
    void ApplyPendingEdit();

protected:
    MaskedSegmentTextBox(const QString& mask, std::vector<Segment> segments, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool PreviewTextInput(const QString& text) override;
    void Paste() override;

private:
    EditState CurrentEditState() const;
    void PostEdit(const QString& text, int caret);
    void ApplyTextAndCaret(const QString& text, int caret);
    bool HandleSegmentKeyDown(const QKeyEvent& event);
    bool TypeDigit(QChar digit);
    void PostTypedBlank();
    std::optional<int> TryGetSelectedSegment(int start, int end) const;
    bool IsEditable(QChar character) const;
    int NextEditablePosition(const QString& text, int from) const;
    int PreviousEditablePosition(const QString& text, int from) const;
    void BlankEditablePositions(QString& characters, int from, int to) const;
    void PasteFromClipboardLater();
    void PasteFromClipboard();

    static std::optional<QChar> KeyToDigit(const QKeyEvent& event);

    std::vector<Segment> segments_;
    struct PendingEdit {
        bool IsPending = false;
        QString Text;
        int Caret = 0;
    } pending_;
};

}  // namespace Ulzo::Controls
