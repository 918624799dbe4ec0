#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>

#include "HandOverFade.h"
#include "WidgetFollowers.h"
#include "controls/WidgetMarkers.h"
#include "resources/AppTheme.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowedProperty = "ulzoTabSelectionLineFade";

// The accent line under the selected tab of a "regularTabControl", faded in
// over 0.15 s on the tab that becomes selected and out on the one left, which
// a style sheet cannot animate. The tabs are transparent, so it is painted
// on the tab bar beneath them.
class TabSelectionLineFade final : public QObject {
    Q_OBJECT

public:
    static constexpr int FadeMilliseconds = 150;
    static constexpr int LineHeight = 2;

    explicit TabSelectionLineFade(QTabBar* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Select(int tab);
    void Paint();

    QTabBar* bar_;
    HandOverFade<int> selected_;
};

TabSelectionLineFade::TabSelectionLineFade(QTabBar* bar)
    : QObject(bar), bar_(bar), selected_(this, FadeMilliseconds, [bar] { bar->update(); }) {
    // The tab selected when the bar is first styled shows its line at once.
    selected_.Show(bar->currentIndex());
    connect(bar, &QTabBar::currentChanged, this, &TabSelectionLineFade::Select);
    bar->installEventFilter(this);
}

void TabSelectionLineFade::Select(int tab) {
    // A bar not yet shown (tabs being added) has nothing to fade from.
    if (bar_->isVisible())
        selected_.HandTo(tab);
    else
        selected_.Show(tab);
}

void TabSelectionLineFade::Paint() {
    const QColor accent = AppTheme::Instance().Color("SystemAccentColor");
    QPainter painter(bar_);
    selected_.ForEachShown([&](int index, double strength) {
        if (index >= bar_->count()) return;
        const QRect tab = bar_->tabRect(index);
        painter.setOpacity(strength);
        painter.fillRect(QRect(tab.left(), tab.bottom() - LineHeight + 1, tab.width(), LineHeight), accent);
    });
}

bool TabSelectionLineFade::eventFilter(QObject*, QEvent* event) {
    // Before the tabs, which are transparent over it.
    if (event->type() == QEvent::Paint) Paint();
    return false;
}

}  // namespace

void FollowTabSelectionLineFade(QWidget* widget) {
    auto* tabs = qobject_cast<QTabWidget*>(widget);
    if (tabs && Ulzo::Controls::HasStyleClass(tabs, QStringLiteral("regularTabControl")))
        FollowOnce<TabSelectionLineFade, QTabBar>(tabs->tabBar(), FollowedProperty);
}

}  // namespace Ulzo::Resources

#include "TabSelectionLineFade.moc"
