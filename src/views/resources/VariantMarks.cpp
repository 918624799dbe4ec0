/*
 * Repolishes widgets whose theme mark differs from the current variant, so that they take on its
 * styling. RefreshShown handles the widgets visible at the time; hidden ones are passed over there
 * and caught by ShowWatcher when they are next shown, which needs Install to have run.
 */
#include "VariantMarks.h"

#include <QApplication>
#include <QEvent>
#include <QStyle>
#include <QWidget>

#include "Vantel/Ulzo/Resources/AppTheme.h"
#include "Vantel/Ulzo/Resources/VariantScopedSheet.h"

namespace Ulzo::Resources {

namespace {

bool HasMark(const QWidget& widget, ThemeVariant variant) {
    return widget.property(ThemeVariantProperty).toString() == VariantName(variant);
}

// Sees each widget as it is shown, before it first paints.
class ShowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A widget never polished is marked as it is polished.
        if (widget->testAttribute(Qt::WA_WState_Polished) && !HasMark(*widget, AppTheme::Instance().Variant()))
            VariantMarks::Repolish(*widget);
        return false;
    }
};

}  // namespace

void VariantMarks::Install() {
    static ShowWatcher* watcher = nullptr;
    // Without an application nothing is recorded, so a later call can still install the watcher.
    if (watcher || !qApp) return;
    watcher = new ShowWatcher(qApp);
    // A filter on the application sees the events of all kinds of objects, hence the widget check
    // in eventFilter.
    qApp->installEventFilter(watcher);
}

void VariantMarks::RefreshShown(ThemeVariant variant) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && !HasMark(*widget, variant)) Repolish(*widget);
}

void VariantMarks::Repolish(QWidget& widget) {
    QStyle* style = widget.style();
    style->unpolish(&widget);
    style->polish(&widget);
    widget.update();
}

}  // namespace Ulzo::Resources
