#include "controls/Views/ProgressIndicator.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <algorithm>

#include "controls/Views/ThemeFollowing.h"
#include "controls/Views/ThemeResources.h"

namespace Vantel::Controls::Views {

namespace {
constexpr int BarWidth = 165;
constexpr int BarHeight = 24;
constexpr int TextPixelSize = 14;
constexpr double TextOpacity = 0.9;
// The widest number a running study reports; the number is right-aligned in
// its width, so the percent sign stays in one place whatever the value.
constexpr const char* WidestNumber = "100";

double OpacityOf(bool running) { return running ? 1.0 : 0.0; }
}  // namespace

ProgressIndicator::ProgressIndicator(QWidget* parent)
    : QWidget(parent),
      bar_(new QProgressBar(this)),
      number_(new QLabel(QStringLiteral("0"))),
      percentSign_(new QLabel(QStringLiteral("%"))),
      opacity_(new QGraphicsOpacityEffect(this)),
      fade_(new QPropertyAnimation(opacity_, "opacity", this)) {
    setObjectName(QStringLiteral("ProgressIndicatorControl"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);

    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setMinimumWidth(BarWidth);
    bar_->setFixedHeight(BarHeight);
    bar_->setFocusPolicy(Qt::NoFocus);

    auto* text = new QWidget;
    auto* textLayout = new QHBoxLayout(text);
    textLayout->setContentsMargins(0, 1, 0, 2);
    textLayout->setSpacing(0);
    for (QLabel* label : {number_, percentSign_}) {
        QFont font = label->font();
        font.setPixelSize(TextPixelSize);
        label->setFont(font);
        textLayout->addWidget(label);
    }
    number_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number_->setMinimumWidth(number_->fontMetrics().horizontalAdvance(QString::fromLatin1(WidestNumber)));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(1, 0, 0, 0);
    layout->addWidget(bar_, 0, 0);
    layout->addWidget(text, 0, 0, Qt::AlignCenter);

    opacity_->setOpacity(OpacityOf(isRunning_));
    setGraphicsEffect(opacity_);
    fade_->setDuration(FadeMilliseconds);

    FollowThemeWhenShown(this, [this] { ApplyThemeColors(); });
}

void ProgressIndicator::SetIsRunning(bool isRunning) {
    if (isRunning == isRunning_) return;
    isRunning_ = isRunning;
    fade_->stop();
    fade_->setStartValue(opacity_->opacity());
    fade_->setEndValue(OpacityOf(isRunning_));
    fade_->start();
    emit IsRunningChanged(isRunning_);
}

void ProgressIndicator::SetPercentComplete(int percent) {
    if (percent == percentComplete_) return;
    percentComplete_ = percent;
    bar_->setValue(std::clamp(percent, bar_->minimum(), bar_->maximum()));
    number_->setText(QString::number(percent));
    emit PercentCompleteChanged(percent);
}

QString ProgressIndicator::DisplayedText() const { return number_->text() + percentSign_->text(); }

double ProgressIndicator::ContentOpacity() const { return opacity_->opacity(); }

void ProgressIndicator::ApplyThemeColors() {
    const auto& resources = ThemeResources::Instance();
    // The track is the outline alone: the part still to run stays clear so the
    // status line's ground shows through, as the indicator was designed.
    QString barStyle = QStringLiteral("QProgressBar { border-width: 2px; border-style: solid; background: #00FFFFFF;");
    if (auto stroke = resources.FindColor(QStringLiteral("ControlStrokeColorDefault"))) {
        barStyle += QStringLiteral(" border-color: %1;").arg(stroke->name(QColor::HexArgb));
    }
    barStyle += QStringLiteral(" }");
    if (auto accent = resources.FindColor(QStringLiteral("SystemAccentColorLight2"))) {
        barStyle += QStringLiteral(" QProgressBar::chunk { background: %1; }").arg(accent->name(QColor::HexArgb));
    }
    bar_->setStyleSheet(barStyle);

    // The text's own opacity is in its colour: an opacity effect of its own
    // would nest inside the fade's, and nested effects fight over one painter.
    auto text = resources.FindColor(QStringLiteral("TextFillColorPrimary"));
    if (text) text->setAlphaF(text->alphaF() * TextOpacity);
    const QString labelStyle = text ? QStringLiteral("color: %1;").arg(text->name(QColor::HexArgb)) : QString();
    number_->setStyleSheet(labelStyle);
    percentSign_->setStyleSheet(labelStyle);
}

}  // namespace Vantel::Controls::Views
