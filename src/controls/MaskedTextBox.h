#pragma once

#include <QLineEdit>
#include <QString>

namespace Ulzo::Controls {

// A line edit that keeps its text in the layout of a mask: either empty, or
// exactly as long as the mask, a digit or the prompt character at each "0" of
// the mask and the mask's own character everywhere else. The separators "/"
// and ":" always show as themselves, whatever the user's culture.
//
// Typed text goes through PreviewTextInput first; what a subclass leaves
// unhandled is written digit by digit into the digit positions from the caret
// on (into the prompt layout when the text is empty), and everything else is
// refused. Cut and delete leave prompt characters behind; editing keys that
// would break the layout (word deletion, undo) are undone.
class MaskedTextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit MaskedTextBox(QWidget* parent = nullptr);

    const QString& Mask() const { return mask_; }
    void SetMask(const QString& mask);
    QChar PromptChar() const { return promptChar_; }
    // The mask with the prompt character in every digit position.
    QString DisplayString() const;

    // Selection bounds, or the caret twice when nothing is selected.
    int SelectionStart() const;
    int SelectionEnd() const;
    int CaretIndex() const { return cursorPosition(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Text that arrives as text: typed characters and input-method commits.
    // Returns whether it was handled; unhandled text meets the mask's rules.
    virtual bool PreviewTextInput(const QString& text);
    // Paste from the keyboard's paste gesture or the context menu.
    virtual void Paste();

    bool IsDigitPosition(int index) const;
    bool FitsMask(const QString& text) const;

private:
    void InsertByMask(const QString& text);
    void CutSelection();
    void BlankSelection();

    QString mask_;
    QChar promptChar_ = u'_';
};

}  // namespace Ulzo::Controls
