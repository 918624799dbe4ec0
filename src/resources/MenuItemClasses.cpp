#include "MenuItemClasses.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "controls/WidgetMarkers.h"

namespace Ulzo::Resources {

namespace {

constexpr const char* FollowingProperty = "ulzoFollowsItemClasses";
constexpr const char* FollowedClassProperty = "ulzoFollowedItemClass";

QString ClassOf(const QAction* action) {
    if (const QVariant value = action->property("class"); value.isValid()) return value.toString();
    return {};
}

// The prevailing class, and besides it the parent item's class where a menu
// holds an item that opens a sub-menu, so its items leave room for the chevron.
QString ClassesFor(const QWidget* widget) {
    QString classes = PrevailingItemClass(widget);
    const QString parent = QStringLiteral("parentMenuItem");
    const bool opensSubMenu =
        qobject_cast<const QMenu*>(widget) &&
        std::ranges::any_of(widget->actions(), [](const QAction* action) { return action->menu(); });
    if (opensSubMenu && classes != parent) classes = classes.isEmpty() ? parent : classes + u' ' + parent;
    return classes;
}

void Sync(QWidget* widget) {
    // A class that the menu's owner gave it stays.
    const QString current = widget->property("class").toString();
    if (!current.isEmpty() && current != widget->property(FollowedClassProperty).toString()) return;
    const QString classes = ClassesFor(widget);
    if (classes.isEmpty() || current == classes) return;
    widget->setProperty(FollowedClassProperty, classes);
    Ulzo::Controls::SetStyleClasses(widget, classes);
}

}  // namespace

QString PrevailingItemClass(const QWidget* menu) {
    std::vector<std::pair<QString, int>> counts;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString styleClass = ClassOf(action);
        if (styleClass.isEmpty()) continue;
        auto found = std::ranges::find(counts, styleClass, &std::pair<QString, int>::first);
        if (found == counts.end())
            counts.emplace_back(styleClass, 1);
        else
            ++found->second;
    }
    // The first of equally common classes wins, so the order of the items decides ties.
    const auto most =
        std::ranges::max_element(counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QString() : most->first;
}

void FollowItemClasses(QWidget* widget) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (!menu && !qobject_cast<QMenuBar*>(widget)) return;
    Sync(widget);
    if (!menu || menu->property(FollowingProperty).toBool()) return;
    menu->setProperty(FollowingProperty, true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { Sync(menu); });
}

}  // namespace Ulzo::Resources
