/*
 * Keeps styling marks, item padding and automation names on the Qt objects themselves, as
 * properties, so no side table has to follow an object's lifetime.
 */
#include "controls/WidgetMarkers.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Ulzo::Controls {

void SetStyleClasses(QWidget* widget, const QString& classes) {
    widget->setProperty("class", classes);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

bool HasStyleClass(const QObject* object, const QString& styleClass) {
    // Whole names are compared: "wide" does not match "wider". An unset property gives an empty
    // list, hence false.
    return object->property("class").toString().split(u' ', Qt::SkipEmptyParts).contains(styleClass);
}

namespace {

constexpr const char* ItemPaddingProperty = "itemPadding";

}  // namespace

void SetItemPadding(QObject* item, const QMargins& padding) {
    item->setProperty(ItemPaddingProperty, QVariant::fromValue(padding));
}

std::optional<QMargins> ItemPadding(const QObject* item) {
    const QVariant value = item->property(ItemPaddingProperty);
    // An item never given a padding yields an invalid variant, so nullopt stays distinct from
    // margins of zero.
    if (!value.canConvert<QMargins>()) return std::nullopt;
    return value.value<QMargins>();
}

void SetAutomationId(QWidget* widget, const QString& id) {
    widget->setObjectName(id);
    widget->setAccessibleName(id);
}

}  // namespace Ulzo::Controls
