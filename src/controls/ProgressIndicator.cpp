/*
 * Paints a progress bar and its percentage by hand, scaled by an opacity that an animation moves
 * between 0 and 1. The setters store a value, ask for a repaint or start the fade, and emit a
 * signal; paintEvent works out all geometry and colours afresh from the stored state. The widget
 * is never hidden by the fade, so its size hint keeps its place in the layout while nothing is
 * drawn.
 */
#include "controls/ProgressIndicator.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

#include "controls/ThemeFollowing.h"
#include "controls/ThemeResources.h"

namespace Ulzo::Controls {

namespace {
constexpr int TextPixelSize = 14;
constexpr double TextOpacity = 0.9;
// The text row sits 1 below the top of its centred box and 2 above its bottom.
constexpr QMargins TextMargins(0, 1, 0, 2);
// The widest number a running study reports; the number is right-aligned in
// its width, so the percent sign stays in one place whatever the value.
constexpr const char* WidestNumber = "100";
constexpr const char* PercentSign = "%";

double OpacityOf(bool running) { return running ? 1.0 : 0.0; }
}  // namespace

ProgressIndicator::ProgressIndicator(QWidget* parent) : QWidget(parent), fade_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("ProgressIndicatorControl"));
    setFocusPolicy(Qt::NoFocus);
    // Mouse events pass through to whatever lies beneath, even while the bar is invisible.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont textFont = font();
    textFont.setPixelSize(TextPixelSize);
    setFont(textFont);

    fade_->setDuration(FadeMilliseconds);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        opacity_ = value.toDouble();
        update();
    });
    // Colours are read at each paint, so a repaint is all a theme change needs.
    FollowThemeWhenShown(this, [this] { update(); });
}

void ProgressIndicator::SetIsRunning(bool isRunning) {
    if (isRunning == isRunning_) return;
    isRunning_ = isRunning;
    fade_->stop();
    // The fade starts from the present opacity, so a change of direction does not jump: stopped at
    // 0.4, it runs from 0.4 to 0 over the full duration. It must be stopped first, as start() does
    // nothing while it runs.
    fade_->setStartValue(opacity_);
    fade_->setEndValue(OpacityOf(isRunning_));
    fade_->start();
    emit IsRunningChanged(isRunning_);
}

void ProgressIndicator::SetPercentComplete(int percent) {
    if (percent == percentComplete_) return;
    percentComplete_ = percent;
    update();
    emit PercentCompleteChanged(percent);
}

QString ProgressIndicator::DisplayedText() const {
    return QString::number(percentComplete_) + QLatin1String(PercentSign);
}

int ProgressIndicator::BarValue() const { return std::clamp(percentComplete_, 0, 100); }

QRect ProgressIndicator::BarRect() const {
    // The height is fixed and centred, the width follows the widget: at a height of 40 the bar's
    // top is at 8.
    return QRect(BarLeftMargin, (height() - BarHeight) / 2, width() - BarLeftMargin, BarHeight);
}

QSize ProgressIndicator::sizeHint() const { return QSize(BarLeftMargin + BarWidth, BarHeight); }

QSize ProgressIndicator::minimumSizeHint() const { return sizeHint(); }

void ProgressIndicator::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0.0) return;
    const QPalette& colors = palette();
    const QColor stroke = ThemeColorOr("ControlStrokeColorDefault", colors.color(QPalette::Mid));
    const QColor accent = ThemeColorOr("SystemAccentColorLight2", colors.color(QPalette::Highlight));
    QColor text = ThemeColorOr("TextFillColorPrimary", colors.color(QPalette::WindowText));
    // Multiplied into the theme colour's own alpha, so a half-transparent colour ends at 0.45.
    text.setAlphaF(text.alphaF() * TextOpacity);

    QPainter painter(this);
    painter.setOpacity(opacity_);

    // The track is the outline alone: the part still to run stays clear so the
    // status line's ground shows through.
    const QRect bar = BarRect();
    // A bar of 165 by 24 leaves an inside of 161 by 20.
    const QRect inside = bar.marginsRemoved(QMargins(BorderWidth, BorderWidth, BorderWidth, BorderWidth));
    // The top and bottom strips span the full width and the sides only the inner height, so no
    // corner is painted twice, which would show with a translucent stroke. QRect's bottom() and
    // right() are the last pixel inside, hence the + 1.
    painter.fillRect(QRect(bar.left(), bar.top(), bar.width(), BorderWidth), stroke);
    painter.fillRect(QRect(bar.left(), inside.bottom() + 1, bar.width(), BorderWidth), stroke);
    painter.fillRect(QRect(bar.left(), inside.top(), BorderWidth, inside.height()), stroke);
    painter.fillRect(QRect(inside.right() + 1, inside.top(), BorderWidth, inside.height()), stroke);
    // Adding 50 rounds to the nearest pixel: 42% of 161 is 67.62 and fills 68, and 100% fills
    // exactly 161.
    const int filled = (inside.width() * BarValue() + 50) / 100;
    painter.fillRect(QRect(inside.left(), inside.top(), filled, inside.height()), accent);

    const QFontMetrics metrics = fontMetrics();
    const QString number = QString::number(percentComplete_);
    const QString sign = QLatin1String(PercentSign);
    // A number wider than the reserved width, such as 1000, widens the box instead of being
    // clipped.
    const int numberWidth = std::max(metrics.horizontalAdvance(QLatin1String(WidestNumber)),
                                     metrics.horizontalAdvance(number));
    const int signWidth = metrics.horizontalAdvance(sign);
    const QSize box(numberWidth + signWidth, metrics.height() + TextMargins.top() + TextMargins.bottom());
    // The box is centred with its margins included; removing them leaves a row exactly as high as
    // the font.
    const QRect row = QRect(bar.left() + (bar.width() - box.width()) / 2, bar.top() + (bar.height() - box.height()) / 2,
                            box.width(), box.height())
                          .marginsRemoved(TextMargins);
    painter.setPen(text);
    painter.drawText(QRect(row.left(), row.top(), numberWidth, row.height()), Qt::AlignRight | Qt::AlignVCenter,
                     number);
    painter.drawText(QRect(row.left() + numberWidth, row.top(), signWidth, row.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, sign);
}

}  // namespace Ulzo::Controls
