/*
 * Pairs a lamp with a caption inside an inner content widget. The setters ignore an unchanged
 * value; otherwise they store it, pass it to the child and only then emit, so handlers already see
 * the new state. The caption's colour follows the theme.
 */
#include "Vantel/Controls/Views/StatusIndicator.h"

#include <QHBoxLayout>
#include <QLabel>

#include "Vantel/Controls/Views/StatusLamp.h"
#include "Vantel/Controls/Views/ThemeResources.h"
#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Vantel::Controls::Views {

StatusIndicator::StatusIndicator(QWidget* parent)
    : QWidget(parent), content_(new QWidget(this)), lamp_(new StatusLamp), caption_(new QLabel) {
    setObjectName(QStringLiteral("StatusIndicatorControl"));
    setFocusPolicy(Qt::NoFocus);
    SetAutomationId(lamp_, QStringLiteral("StatusCheckBox"));
    // SetSize skips an equal value, so the starting size has to be applied here.
    lamp_->setFixedSize(size_, size_);

    caption_->setContentsMargins(5 + 2, 2, 2, 1 + 2);
    caption_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    caption_->setFocusPolicy(Qt::NoFocus);

    auto* contentLayout = new QHBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    // The lamp and caption were created without a parent; adding them to this layout makes
    // content_ their owner.
    contentLayout->addWidget(lamp_, 0, Qt::AlignCenter);
    contentLayout->addWidget(caption_, 0, Qt::AlignVCenter);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content_);

    ApplyThemeColors();
    connect(&ThemeResources::Instance(), &ThemeResources::Changed, this, &StatusIndicator::ApplyThemeColors);
}

void StatusIndicator::SetStatus(std::optional<bool> status) {
    // An empty status differs from false, so going from one to the other counts as a change.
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
    visible_ = visible;
    // Hides the inner content only; the control itself keeps its own QWidget visibility.
    content_->setVisible(visible);
    emit VisibleChanged(visible);
}

void StatusIndicator::ApplyThemeColors() {
    const auto text = ThemeResources::Instance().FindColor(QStringLiteral("TextFillColorPrimary"));
    // Without the colour the style sheet is cleared, so one set under an earlier theme does not
    // linger.
    caption_->setStyleSheet(text ? QStringLiteral("color: %1;").arg(text->name(QColor::HexArgb)) : QString());
}

}  // namespace Vantel::Controls::Views
