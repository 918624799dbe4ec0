/*
 * Shows a lamp and a caption inside one inner content widget, and applies visibility and opacity
 * to that widget, so the indicator itself keeps its place and state in the window. Each setter
 * ignores an unchanged value; otherwise it stores the value, passes it on to the child concerned
 * and only then emits its signal, so listeners see the new state. The opacity effect and its
 * animation are made together on the first opacity change.
 */
#include "controls/StatusIndicator.h"

#include <QDynamicPropertyChangeEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>

#include "controls/StatusLamp.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::Controls {

StatusIndicator::StatusIndicator(QWidget* parent)
    : QWidget(parent), content_(new QWidget(this)), lamp_(new StatusLamp), caption_(new QLabel) {
    setObjectName(QStringLiteral("StatusIndicatorControl"));
    setFocusPolicy(Qt::NoFocus);
    SetAutomationId(lamp_, QStringLiteral("StatusCheckBox"));
    lamp_->setFixedSize(size_, size_);

    caption_->setContentsMargins(5 + 2, 2, 2, 1 + 2);
    caption_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    caption_->setFocusPolicy(Qt::NoFocus);

    auto* contentLayout = new QHBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    contentLayout->addWidget(lamp_, 0, Qt::AlignCenter);
    contentLayout->addWidget(caption_, 0, Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content_);

    // Changed only announces later switches, so the first colours are fetched here.
    ApplyThemeColors();
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, &StatusIndicator::ApplyThemeColors);
}

void StatusIndicator::SetStatus(std::optional<bool> status) {
    if (status == status_) return;
    status_ = status;
    lamp_->SetStatus(status);
    emit StatusChanged();
}

void StatusIndicator::SetText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    caption_->setText(text);
    emit TextChanged(text);
}

void StatusIndicator::SetSize(int size) {
    if (size == size_) return;
    size_ = size;
    lamp_->setFixedSize(size, size);
    emit SizeChanged(size);
}

void StatusIndicator::SetVisible(bool visible) {
    if (visible == visible_) return;
    // Holds what was asked for, which can differ from isVisible() while a parent is hidden.
    visible_ = visible;
    content_->setVisible(visible);
    emit VisibleChanged(visible);
}

void StatusIndicator::SetOpacity(double opacity) {
    if (opacity == opacity_) return;
    opacity_ = opacity;
    QGraphicsOpacityEffect& effect = OpacityEffect();
    // A fade still running would overwrite the opacity set directly below.
    fade_->stop();
    if (HasStyleClass(this, QString::fromLatin1(FadingClass))) {
        fade_->setStartValue(effect.opacity());
        fade_->setEndValue(opacity);
        fade_->start();
    } else {
        effect.setOpacity(opacity);
    }
    emit OpacityChanged(opacity);
}

double StatusIndicator::DisplayedOpacity() const { return opacityEffect_ ? opacityEffect_->opacity() : opacity_; }

// Effect and animation come into being together, so a non-null fade_ also vouches for
// opacityEffect_; event() relies on this.
QGraphicsOpacityEffect& StatusIndicator::OpacityEffect() {
    if (!opacityEffect_) {
        opacityEffect_ = new QGraphicsOpacityEffect(content_);
        content_->setGraphicsEffect(opacityEffect_);
        fade_ = new QPropertyAnimation(opacityEffect_, "opacity", this);
        fade_->setDuration(FadeMilliseconds);
    }
    return *opacityEffect_;
}

// Taking the fading class away ends a fade under way: the indicator shows
// its opacity at once, as it will for every later change.
bool StatusIndicator::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "class" && fade_ &&
        !HasStyleClass(this, QString::fromLatin1(FadingClass))) {
        // Stopping leaves the opacity part way, say at 0.5 on the way to 0, so the target is then
        // set by hand.
        fade_->stop();
        opacityEffect_->setOpacity(opacity_);
    }
    return handled;
}

void StatusIndicator::ApplyThemeColors() {
    // Without such a colour in the theme the style sheet is emptied, which drops the previous
    // theme's colour.
    const auto text = ThemeResources::Instance().FindColor(QStringLiteral("TextFillColorPrimary"));
    caption_->setStyleSheet(text ? QStringLiteral("color: %1;").arg(text->name(QColor::HexArgb)) : QString());
}

}  // namespace Ulzo::Controls
