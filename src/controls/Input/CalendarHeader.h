#pragma once

#include <QAbstractButton>
#include <QWidget>

class QVariantAnimation;

namespace Vantel::Controls::Input {

// A button of the calendar's header: the page's title, or a thin open
// chevron that turns the page. Under the pointer it shows a rounded field,
// a deeper one while pressed; the chevron buttons also shrink a little while
// pressed.
class CalendarHeaderButton final : public QAbstractButton {
    Q_OBJECT

public:
    enum class Glyph { None, Up, Down };

    explicit CalendarHeaderButton(Glyph glyph, QWidget* parent = nullptr);

    // The size the button is drawn at: 1, or 0.95 once a press has settled.
    double Scale() const { return scale_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void AnimateScaleTo(double target);

    Glyph glyph_;
    double scale_ = 1;
    QVariantAnimation* scaleAnimation_;
};

// The header row of the calendar, 32 high: the title on the left
// ("PART_HeaderButton", which goes to the next coarser page) and the buttons
// that page back ("PART_PreviousButton") and forward ("PART_NextButton").
class CalendarHeader final : public QWidget {
    Q_OBJECT

public:
    static constexpr int Height = 32;

    explicit CalendarHeader(QWidget* parent = nullptr);

    CalendarHeaderButton* HeaderButton() const { return header_; }
    CalendarHeaderButton* PreviousButton() const { return previous_; }
    CalendarHeaderButton* NextButton() const { return next_; }

private:
    CalendarHeaderButton* header_;
    CalendarHeaderButton* previous_;
    CalendarHeaderButton* next_;
};

}  // namespace Vantel::Controls::Input
