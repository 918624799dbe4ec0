/*
 * Shows seven rows of a list around one selected index, which stays in the middle row while the
 * values move past it. The buttons, the wheel, a click and the owner's calls to Step all end in
 * SetSelectedIndex, which clamps, repaints and reports a change. Painting and clicking both map
 * rows to values through IndexAtOffset, so a click picks the value drawn under it. Pointer input
 * also emits Activated, even where the value stays the same, so that the owner can mark this
 * column as the active one.
 */
#include "TimePickerColumn.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "PagingButton.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {

constexpr double BandOpacity = 0.6;
constexpr int ItemPadding = 10;
// A list this short (AM and PM) stops at its ends instead of wrapping.
constexpr int ShortestWrappingList = 3;

// Mixes each channel and returns an opaque colour: at opacity 0.6, a channel of 0.5 over 1.0 gives
// 0.5 * 0.6 + 1.0 * 0.4 = 0.7.
QColor Over(const QColor& top, double opacity, const QColor& ground) {
    const auto mix = [opacity](double a, double b) { return a * opacity + b * (1 - opacity); };
    return QColor::fromRgbF(static_cast<float>(mix(top.redF(), ground.redF())),
                            static_cast<float>(mix(top.greenF(), ground.greenF())),
                            static_cast<float>(mix(top.blueF(), ground.blueF())));
}

}  // namespace

QColor TimePickerBandColor() {
    return Over(ThemeColorOr("SystemAccentColorLight2", QColor(0x60, 0xA5, 0xFA)), BandOpacity,
                ThemeColorOr("ControlFillColorDefault", Qt::white));
}

QColor TimePickerBandTextColor(const QColor& band) {
    if (const auto onAccent = ThemeResources::Instance().FindColor(QStringLiteral("TextOnAccentFillColorPrimary")))
        return *onAccent;
    // Green weighs most and blue least: a pure green band scores 0.7152 and gets black text, a
    // pure blue one 0.0722 and gets white.
    const double luminance = 0.2126 * band.redF() + 0.7152 * band.greenF() + 0.0722 * band.blueF();
    return luminance > 0.45 ? QColor(Qt::black) : QColor(Qt::white);
}

TimePickerColumn::TimePickerColumn(QStringList values, QWidget* parent)
    : QWidget(parent),
      values_(std::move(values)),
      up_(new PagingButton(PagingButton::Glyph::Up, this)),
      down_(new PagingButton(PagingButton::Glyph::Down, this)) {
    up_->setObjectName(QStringLiteral("PART_UpButton"));
    down_->setObjectName(QStringLiteral("PART_DownButton"));
    for (PagingButton* button : {up_, down_}) {
        // Always shown, on the pop-up's field, over the values they scroll.
        button->SetRestFieldKey(QStringLiteral("ControlFillColorDefault"));
        // A held button goes on emitting clicked, so the column keeps stepping.
        button->setAutoRepeat(true);
    }
    connect(up_, &QAbstractButton::clicked, this, [this] {
        Step(-1);
        emit Activated();
    });
    connect(down_, &QAbstractButton::clicked, this, [this] {
        Step(1);
        emit Activated();
    });
    setMinimumHeight(VisibleRows * RowHeight);
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, qOverload<>(&QWidget::update));
}

bool TimePickerColumn::Wraps() const { return values_.size() >= ShortestWrappingList; }

void TimePickerColumn::SetSelectedIndex(int index) {
    if (values_.isEmpty()) return;
    // This clamp is what stops Step at the ends of a short list: from PM, 1 + 1 = 2 comes back to
    // 1, and nothing is emitted.
    index = std::clamp(index, 0, static_cast<int>(values_.size()) - 1);
    if (index == selected_) return;
    selected_ = index;
    update();
    emit SelectedIndexChanged(selected_);
}

void TimePickerColumn::Step(int steps) {
    const int count = static_cast<int>(values_.size());
    if (count == 0) return;
    // The remainder of a negative number is negative in C++, hence the second one: a step back
    // from 0 among 24 gives -1, then 23.
    SetSelectedIndex(Wraps() ? ((selected_ + steps) % count + count) % count : selected_ + steps);
}

void TimePickerColumn::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    update();
}

int TimePickerColumn::IndexAtOffset(int offset) const {
    const int count = static_cast<int>(values_.size());
    const int index = selected_ + offset;
    if (Wraps()) return ((index % count) + count) % count;
    return index >= 0 && index < count ? index : -1;
}

QSize TimePickerColumn::sizeHint() const {
    int widest = 0;
    for (const QString& value : values_) widest = std::max(widest, fontMetrics().horizontalAdvance(value));
    return {widest + 2 * ItemPadding, VisibleRows * RowHeight};
}

void TimePickerColumn::resizeEvent(QResizeEvent*) {
    up_->setGeometry(0, 0, width(), RowHeight);
    down_->setGeometry(0, height() - RowHeight, width(), RowHeight);
}

void TimePickerColumn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor text =
        isEnabled() ? ThemeColorOr("TextFillColorPrimary", Qt::black) : ThemeColorOr("TextFillColorDisabled", Qt::gray);
    const QColor band = TimePickerBandColor();
    for (int row = 0; row < VisibleRows; ++row) {
        // The top row has offset -3, so with value 1 of 24 chosen it shows index 22. In a short
        // list the rows past either end stay blank.
        const int index = IndexAtOffset(row - BandRow);
        if (index < 0) continue;
        const QRect cell(ItemPadding, row * RowHeight, width() - 2 * ItemPadding, RowHeight);
        QFont font = painter.font();
        const bool chosen = row == BandRow;
        // The painter keeps its font from row to row, so the weight is set both ways; otherwise
        // the rows below the band would stay heavy.
        font.setWeight(chosen && active_ ? QFont::DemiBold : QFont::Normal);
        painter.setFont(font);
        // The chosen value is drawn like the band it stands on: at 60 %.
        painter.setOpacity(chosen ? BandOpacity : 1.0);
        painter.setPen(chosen ? TimePickerBandTextColor(band) : text);
        painter.drawText(cell, Qt::AlignCenter, values_.at(index));
    }
}

void TimePickerColumn::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // A release at y = 50 falls in row 2, one above the band in row 3, and so steps by -1.
    const int row = static_cast<int>(event->position().y()) / RowHeight;
    if (row < 0 || row >= VisibleRows) return;
    if (IndexAtOffset(row - BandRow) >= 0) Step(row - BandRow);
    emit Activated();
}

void TimePickerColumn::wheelEvent(QWheelEvent* event) {
    constexpr int Notch = 120;
    // Fine-grained wheels send less than a notch at a time, so the rest is carried over: three
    // turns of 50 make 150, which is one step with 30 kept. The division rounds toward zero, so
    // this works alike in both directions. A positive turn moves to earlier values.
    wheelRemainder_ += event->angleDelta().y();
    const int notches = wheelRemainder_ / Notch;
    wheelRemainder_ -= notches * Notch;
    if (notches != 0) Step(-notches);
    emit Activated();
    event->accept();
}

}  // namespace Ulzo::Controls
