/*
 * Gives a menu or menu bar the style class that prevails among its items, so style sheet rules can
 * select it by that class. FollowItemClasses syncs the widget at once and a QMenu again before
 * each showing. Two properties on the widget carry the state between syncs: whether it is already
 * followed, and the last class set from here.
 */
#include "MenuItemClasses.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "Vantel/Controls/Views/WidgetMarkers.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowingProperty = "ulzoFollowsItemClasses";
constexpr const char* FollowedClassProperty = "ulzoFollowedItemClass";

QString ClassOf(const QAction* action) {
    if (const QVariant value = action->property("class"); value.isValid()) return value.toString();
    return {};
}

void Sync(QWidget* widget) {
    // A class that the menu's owner gave it stays.
    const QString current = widget->property("class").toString();
    if (!current.isEmpty() && current != widget->property(FollowedClassProperty).toString()) return;
    const QString prevailing = PrevailingItemClass(widget);
    // With no classed items left, the class from an earlier sync stays on.
    if (prevailing.isEmpty() || current == prevailing) return;
    widget->setProperty(FollowedClassProperty, prevailing);
    Vantel::Controls::Views::SetStyleClasses(widget, prevailing);
}

}  // namespace

// Separators and items without a class don't count. Items classed x, y, y yield y; x, y, y, x tie
// at 2 and yield x.
QString PrevailingItemClass(const QWidget* menu) {
    std::vector<std::pair<QString, int>> counts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString styleClass = ClassOf(action);
        if (styleClass.isEmpty()) continue;
        auto found = std::ranges::find(counts, styleClass, &std::pair<QString, int>::first);
        if (found == counts.end()) counts.emplace_back(styleClass, 1);
        else ++found->second;
    }
    // The first of equally common classes wins, so the order of the items decides ties.
    const auto most = std::ranges::max_element(counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QString() : most->first;
}

void FollowItemClasses(QWidget* widget) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (!menu && !qobject_cast<QMenuBar*>(widget)) return;
    Sync(widget);
    // The property keeps a second call from connecting twice. A menu bar has no aboutToShow, so it
    // is synced only by calls to this function.
    if (!menu || menu->property(FollowingProperty).toBool()) return;
    menu->setProperty(FollowingProperty, true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { Sync(menu); });
}

}  // namespace Ulzo::Resources
