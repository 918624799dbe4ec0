#pragma once

#include <QLabel>
#include <QPointer>

namespace Ulzo::Controls {

// The reason a field turned input down, written just below it while the
// keyboard is in it, so whoever types need not rest the pointer on the field
// to read its tooltip. It sits over the window's content, outside any layout,
// and goes when the focus leaves the field or the refusal is cleared.
class RefusalNote final : public QLabel {
    Q_OBJECT

public:
    static constexpr const char* StyleClass = "refusalNote";

    // The note of the field, made on first use; none for a field without a window.
    static RefusalNote* For(QWidget& field);
    // The field's note if it has one.
    static RefusalNote* Find(const QWidget& field);

    void SetReason(const QString& reason);
    // Leaves the field's note hidden until the next reason.
    void Withdraw();

private:
    explicit RefusalNote(QWidget& field);
    // Shown while the field or a part of it has the focus.
    void Follow();
    bool FieldHasFocus() const;
    void PlaceBelowField();

    QPointer<QWidget> field_;
    bool withdrawn_ = true;
};

}  // namespace Ulzo::Controls
