#include "TabSelectionLineFade.h"

#include <QEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVariantAnimation>
#include <utility>

#include "Vantel/Controls/Views/WidgetMarkers.h"
#include "Vantel/Ulzo/Resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoTabSelectionLineFade";

}  // namespace

void TabSelectionLineFade::Follow(QWidget* widget) {
    auto* tabs = qobject_cast<QTabWidget*>(widget);
    if (!tabs || !Vantel::Controls::Views::HasStyleClass(tabs, QStringLiteral("regularTabControl"))) return;
    QTabBar* bar = tabs->tabBar();
    if (bar->property(FollowedProperty).toBool()) return;
    bar->setProperty(FollowedProperty, true);
    new TabSelectionLineFade(bar);
}

TabSelectionLineFade::TabSelectionLineFade(QTabBar* bar) : QObject(bar), bar_(bar) {
    for (Fade* fade : {&entering_, &leaving_}) {
        fade->Animation = new QVariantAnimation(this);
        fade->Animation->setDuration(FadeMilliseconds);
        connect(fade->Animation, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant& value) {
            fade->Strength = value.toDouble();
            bar_->update();
        });
    }
    // The tab selected when the bar is first styled shows its line at once.
    entering_.Tab = bar->currentIndex();
    entering_.Strength = 1;
    connect(bar, &QTabBar::currentChanged, this, &TabSelectionLineFade::Select);
    bar->installEventFilter(this);
}

void TabSelectionLineFade::Animate(Fade& fade, double to) {
    fade.Animation->stop();
    fade.Animation->setStartValue(fade.Strength);
    fade.Animation->setEndValue(to);
    fade.Animation->start();
}

void TabSelectionLineFade::Select(int tab) {
    if (tab == entering_.Tab) return;
    // Going back to the tab whose line is fading out picks its fade up where it is.
    std::swap(entering_.Tab, leaving_.Tab);
    std::swap(entering_.Strength, leaving_.Strength);
    if (entering_.Tab != tab) {
        entering_.Tab = tab;
        entering_.Strength = 0;
    }
    // A bar not yet shown (tabs being added) has nothing to fade from.
    if (!bar_->isVisible()) {
        for (Fade* fade : {&entering_, &leaving_}) fade->Animation->stop();
        entering_.Strength = 1;
        leaving_.Strength = 0;
        return;
    }
    Animate(leaving_, 0);
    if (entering_.Tab >= 0) Animate(entering_, 1);
}

void TabSelectionLineFade::Paint() {
    const QColor accent = AppTheme::Instance().Color("SystemAccentColor");
    QPainter painter(bar_);
    for (const Fade* fade : {&leaving_, &entering_}) {
        if (fade->Tab < 0 || fade->Tab >= bar_->count() || fade->Strength <= 0) continue;
        const QRect tab = bar_->tabRect(fade->Tab);
        painter.setOpacity(fade->Strength);
        painter.fillRect(QRect(tab.left(), tab.bottom() - LineHeight + 1, tab.width(), LineHeight), accent);
    }
}

bool TabSelectionLineFade::eventFilter(QObject*, QEvent* event) {
    // Before the tabs, which are transparent over it.
    if (event->type() == QEvent::Paint) Paint();
    return false;
}

}  // namespace Ulzo::Resources
