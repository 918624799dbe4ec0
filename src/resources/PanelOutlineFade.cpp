#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include "WidgetFollowers.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoPanelOutlineFade";

// The outline of an "applicationPanel" card, which a style sheet cannot
// fade: every change of its colour (the pointer coming on or going off, the
// card's "selected" class added or removed, a theme switch) fades over
// 0.12 s. The card's own border is left transparent; this widget lies over
// the card, lets the pointer through, and strokes the outline in the
// colour of the moment.
class PanelOutlineFade final : public QWidget {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 120;
    static constexpr double OutlineWidth = 2;
    static constexpr double CornerRadius = 7;

    explicit PanelOutlineFade(QWidget* card);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor Target() const;

    QWidget* card_;
    QVariantAnimation* fade_;
    QColor shown_;
    bool hovered_ = false;
};

PanelOutlineFade::PanelOutlineFade(QWidget* card) : QWidget(card), card_(card), fade_(new QVariantAnimation(this)) {
    // Only now, with every member set, can the colour of the moment be read.
    shown_ = Target();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(card->rect());
    fade_->setDuration(FadeMilliseconds);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        shown_ = value.value<QColor>();
        update();
    });
    card->installEventFilter(this);
    show();
}

QColor PanelOutlineFade::Target() const {
    using Ulzo::Controls::HasStyleClass;
    const char* key = HasStyleClass(card_, QStringLiteral("selected")) ? "SystemAccentColor"
                      : hovered_                                       ? "ControlStrokeColorSecondary"
                                                                       : "ControlStrokeColorDefault";
    return AppTheme::Instance().Color(key);
}

bool PanelOutlineFade::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Enter:
            hovered_ = true;
            update();
            break;
        case QEvent::Leave:
            hovered_ = false;
            update();
            break;
        case QEvent::Resize:
            setGeometry(card_->rect());
            break;
        case QEvent::ChildAdded:
            // Over the card's contents too, though these keep inside its padding.
            raise();
            break;
        default:
            break;
    }
    return false;
}

void PanelOutlineFade::paintEvent(QPaintEvent*) {
    // Whatever changed the colour (hover, class, theme) repainted the card and
    // with it this widget, so the target is checked here.
    const QColor target = Target();
    const QColor aimed = fade_->state() == QAbstractAnimation::Running ? fade_->endValue().value<QColor>() : shown_;
    if (target != aimed) {
        fade_->stop();
        fade_->setStartValue(shown_);
        fade_->setEndValue(target);
        fade_->start();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(shown_, OutlineWidth));
    painter.setBrush(Qt::NoBrush);
    const double inset = OutlineWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), CornerRadius - inset,
                            CornerRadius - inset);
}

}  // namespace

void FollowPanelOutlineFade(QWidget* widget) {
    FollowOnce<PanelOutlineFade, QFrame>(widget, FollowedProperty, QStringLiteral("applicationPanel"));
}

}  // namespace Ulzo::Resources

#include "PanelOutlineFade.moc"
