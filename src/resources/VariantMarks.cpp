#include "VariantMarks.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "controls/StyleState.h"
#include "resources/AppTheme.h"
#include "resources/VariantScopedSheet.h"

namespace Ulzo::Resources {

using Ulzo::Controls::Repolish;

namespace {

// Sees each widget as it is shown, before it first paints.
class ShowWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        // A widget never polished is marked as it is polished.
        if (widget->testAttribute(Qt::WA_WState_Polished) && !HasVariantMark(*widget, AppTheme::Instance().Variant()))
            Repolish(*widget);
        return false;
    }
};

}  // namespace

void VariantMarks::Install() {
    static ShowWatcher* watcher = nullptr;
    if (watcher || !qApp) return;
    watcher = new ShowWatcher(qApp);
    qApp->installEventFilter(watcher);
}

void VariantMarks::RefreshShown(DialogServices::ThemeVariant variant) {
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->isVisible() && !HasVariantMark(*widget, variant)) Repolish(*widget);
}

}  // namespace Ulzo::Resources
