/*
 * Builds a framed strip with a caption and a count side by side, and fades the pair as one. The
 * constructor puts both labels in one stack widget and hangs a single opacity effect on it, which
 * the animation drives. After that the text setters only store a value and pass it to its label,
 * while a change of the run flag restarts the animation towards the matching opacity. Colours sit
 * in a style sheet that is built from the theme as text.
 */
#include "study_views/RecordStatsView.h"

#include <QEasingCurve>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>

#include "controls/OneWayConverters.h"
#include "controls/ThemeFollowing.h"
#include "controls/ThemeResources.h"
#include "controls/WidgetMarkers.h"

namespace Ulzo::StudyViews {

namespace {

// The strip's styles, scoped to it so the "eventStats" classes act here only.
// Colours come from the theme by key and follow a theme switch; without a
// theme the palette stands in.
QString EventStatsStyles(const QPalette& palette) {
    const auto& theme = Controls::ThemeResources::Instance();
    const QColor background = theme.ColorOr(QStringLiteral("SystemChromeMediumColor"), palette.color(QPalette::Window));
    const QColor border = theme.ColorOr(QStringLiteral("ControlStrokeColorDefault"), palette.color(QPalette::Mid));
    const QColor text = theme.ColorOr(QStringLiteral("TextFillColorPrimary"), palette.color(QPalette::WindowText));
    // HexArgb writes the alpha channel too, so a translucent theme colour keeps its transparency
    // in the style sheet.
    return QStringLiteral(
               "#RecordStatsBorder { background: %1; border: 1px solid %2;"
               " border-top-left-radius: 0px; border-top-right-radius: 0px;"
               " border-bottom-right-radius: 7px; border-bottom-left-radius: 7px; }"
               " QLabel[class~=\"eventStats\"] { color: %3; }"
               " QLabel#CountLabel[class~=\"eventStats\"] { padding: 4px 3px 6px 5px; }")
        .arg(background.name(QColor::HexArgb), border.name(QColor::HexArgb), text.name(QColor::HexArgb));
}

}  // namespace

RecordStatsView::RecordStatsView(QWidget* parent) : QWidget(parent) {
    Controls::SetAutomationId(this, QStringLiteral("RecordStatsControl"));
    // The colours are fixed in the sheet's text once it is built, so a theme change needs the
    // whole sheet made and set again.
    Controls::FollowThemeWhenShown(this, [this] { setStyleSheet(EventStatsStyles(palette())); });
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* border = new QFrame(this);
    border->setObjectName(QStringLiteral("RecordStatsBorder"));
    outer->addWidget(border);
    auto* inner = new QHBoxLayout(border);
    inner->setContentsMargins(1, 0, 1, 0);

    stack_ = new QWidget(border);
    auto* stack = new QHBoxLayout(stack_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // countLabel_ already holds its default text here, because member initializers run before the
    // constructor body.
    label_ = new QLabel(countLabel_, stack_);
    label_->setObjectName(QStringLiteral("CountLabel"));
    Controls::SetStyleClasses(label_, QStringLiteral("eventStats"));
    label_->setContentsMargins(2, 1, 0, 0);
    countText_ = new QLabel(stack_);
    Controls::SetAutomationId(countText_, QStringLiteral("RecordCountTextBlock"));
    Controls::SetStyleClasses(countText_, QStringLiteral("eventStats"));
    countText_->setContentsMargins(3, 0, 0, 1);
    countText_->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    stack->addWidget(label_);
    stack->addWidget(countText_);
    stack->addStretch(1);
    inner->addWidget(stack_);

    // The effect alters painting only, so the layout keeps the room that hiding stack_ would give
    // up. It starts transparent to agree with isRunComplete_ being false.
    opacity_ = new QGraphicsOpacityEffect(stack_);
    opacity_->setOpacity(0.0);
    stack_->setGraphicsEffect(opacity_);
    fade_ = new QPropertyAnimation(opacity_, "opacity", this);
    fade_->setDuration(250);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
}

// Derived from the flag alone, so it gives the end value even while fade_ is still on its way
// there.
double RecordStatsView::TargetOpacity() const {
    static const Controls::BoolToOpacityConverter converter;
    return converter.Convert(QVariant(isRunComplete_), QMetaType::fromType<double>(), {}, {}).toDouble();
}

void RecordStatsView::SetIsRunComplete(bool value) {
    // Without this check, setting the same value again would restart a running fade.
    if (value == isRunComplete_) return;
    isRunComplete_ = value;
    fade_->stop();
    // Starts from the opacity on screen: a flag that flips back at 0.4 fades on from 0.4 instead
    // of jumping to an end value first.
    fade_->setStartValue(opacity_->opacity());
    fade_->setEndValue(TargetOpacity());
    fade_->start();
}

void RecordStatsView::SetRecordCount(const QString& value) {
    recordCount_ = value;
    countText_->setText(value);
}

void RecordStatsView::SetCountLabel(const QString& value) {
    countLabel_ = value;
    label_->setText(value);
}

}  // namespace Ulzo::StudyViews
