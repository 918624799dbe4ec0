#pragma once

#include <QAbstractButton>

class QVariantAnimation;

namespace Ulzo::Controls {

// A small flat button of the pickers' pop-ups: a calendar page's title, a
// thin open chevron that turns the page or scrolls a list of times, or the
// check and cross that accept and dismiss. Under the pointer it shows a
// rounded field, a deeper one while pressed; the glyph buttons also shrink a
// little while pressed. It takes no keyboard focus: the pop-up's content
// keeps the keyboard.
class PagingButton final : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(double Scale READ Scale)

public:
    enum class Glyph { None, Up, Down, Accept, Dismiss };

    explicit PagingButton(Glyph glyph, QWidget* parent = nullptr);

    // The field shown at rest, by colour key; none by default.
    void SetRestFieldKey(const QString& key);

    // The size the button is drawn at: 1, or 0.95 once a press has settled.
    double Scale() const { return scale_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void AnimateScaleTo(double target);
    void PaintGlyph(QPainter& painter, const QPointF& centre, const QColor& ink) const;

    Glyph glyph_;
    QString restFieldKey_;
    double scale_ = 1;
    QVariantAnimation* scaleAnimation_;
};

}  // namespace Ulzo::Controls
