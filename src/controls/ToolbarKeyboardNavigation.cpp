/*
 * Keeps tool-bar membership and the remembered button on the panel itself, as a dynamic property
 * and a named child object, and leaves the keyboard work to one event filter on the application.
 * SetIsToolbar creates both, so the filter exists from the first panel that is switched on. Each
 * FocusIn is compared with the widget focused before it: a Tab step from outside is sent to the
 * remembered button, a Tab step within the bar is sent out of it. Left and Right are taken before
 * the button acts on them. The focus moves made here come back through the same filter, which is
 * why the order of its state changes matters.
 */
#include "controls/ToolbarKeyboardNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace Ulzo::Controls {

namespace {

constexpr const char* IsToolbarProperty = "IsToolbar";
constexpr const char* KeepsFocusProperty = "KeepsFocusOnPointerPress";
constexpr const char* ClickFocusRemovedProperty = "ClickFocusRemovedForToolbar";
constexpr const char* StateName = "ToolbarKeyboardNavigationState";

// The tool bar's remembered button, kept on the panel and gone with it.
class ToolbarState final : public QObject {
public:
    explicit ToolbarState(QWidget* panel) : QObject(panel) { setObjectName(QString::fromLatin1(StateName)); }
    // A QPointer turns null when the button is deleted, so Tab cannot be sent to a dead widget.
    QPointer<QWidget> Active;
};

// Searching direct children only keeps an outer panel from finding the state of a tool bar nested
// deeper inside it. The name set in the constructor is what the lookup goes by.
ToolbarState* StateOf(const QWidget* panel) {
    return panel ? panel->findChild<ToolbarState*>(QString::fromLatin1(StateName), Qt::FindDirectChildrenOnly) : nullptr;
}

// Visibility is judged relative to the panel, so a button still counts while the panel or its
// window is hidden, and only its own hiding rules it out.
bool CanTakeFocus(const QWidget* element, const QWidget* panel) {
    return element->focusPolicy() != Qt::NoFocus && element->isEnabled() && element->isVisibleTo(panel);
}

// The tool bar that holds a widget, itself included.
QWidget* ToolbarAround(QWidget* widget) {
    for (auto* current = widget; current; current = current->parentWidget()) {
        if (ToolbarKeyboardNavigation::IsToolbar(current)) return current;
    }
    return nullptr;
}

// The tool-bar child that contains a widget.
QWidget* ButtonOf(QWidget* source, const QWidget* toolbar) {
    // A widget nested deeper resolves to the direct child around it. The tool bar itself and
    // widgets outside it give null.
    for (auto* current = source; current; current = current->parentWidget()) {
        if (current->parentWidget() == toolbar) return current;
    }
    return nullptr;
}

void CollectLayoutWidgets(QLayout* layout, const QWidget* panel, std::vector<QWidget*>& widgets) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        // Widgets with another parent and spacers are passed over; nested layouts are walked in
        // place, which keeps the visual order.
        if (QWidget* widget = item->widget(); widget && widget->parentWidget() == panel) {
            widgets.push_back(widget);
        } else if (QLayout* inner = item->layout()) {
            CollectLayoutWidgets(inner, panel, widgets);
        }
    }
}

// The buttons in the order the user sees them: the layout's, else creation order.
std::vector<QWidget*> ToolbarChildren(const QWidget* panel) {
    std::vector<QWidget*> children;
    if (QLayout* layout = panel->layout()) {
        CollectLayoutWidgets(layout, panel, children);
    } else {
        for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) children.push_back(child);
    }
    return children;
}

bool IsInside(const QWidget* widget, const QWidget* toolbar) {
    return widget && (widget == toolbar || toolbar->isAncestorOf(widget));
}

// Watches focus and keys application-wide: a focus change carries its reason
// only in the focus event itself, and buttons act on arrow keys before their
// parent would see them.
class ToolbarFocusTracker final : public QObject {
public:
    static ToolbarFocusTracker& Instance() {
        // The static initialiser runs once, so the filter is installed once however many tool bars
        // there are. qApp must exist by then, and as parent it deletes the tracker.
        static ToolbarFocusTracker* const tracker = [] {
            auto* created = new ToolbarFocusTracker(qApp);
            qApp->installEventFilter(created);
            return created;
        }();
        return *tracker;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            return OnFocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
        case QEvent::KeyPress:
            return OnKeyPress(widget, static_cast<QKeyEvent*>(event));
        case QEvent::EnabledChange:
        case QEvent::HideToParent:
        case QEvent::ShowToParent:
            ForgetIfItCannotTakeFocus(widget);
            return false;
        default:
            return false;
        }
    }

private:
    using QObject::QObject;

    // Returning true withholds the focus event from the widget, as focus has already moved on.
    // lastFocused_ is updated before any redirect because setFocus can re-enter this method for
    // the new target.
    bool OnFocusIn(QWidget* widget, Qt::FocusReason reason) {
        QPointer<QWidget> previous = lastFocused_;
        lastFocused_ = widget;
        QWidget* toolbar = ToolbarAround(widget);
        if (!toolbar) return false;
        ToolbarState* state = StateOf(toolbar);
        if (!state) return false;

        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            const bool forward = reason == Qt::TabFocusReason;
            if (IsInside(previous, toolbar)) {
                // Tab inside the tool bar leaves it; the remembered button stays.
                if (QWidget* outside = NextOutside(widget, toolbar, forward)) {
                    outside->setFocus(reason);
                    return true;
                }
            } else if (QWidget* active = state->Active;
                       active && active != ButtonOf(widget, toolbar) && CanTakeFocus(active, toolbar)) {
                // Still entering from outside, as far as the remembered button is concerned.
                lastFocused_ = previous;
                active->setFocus(reason);
                return true;
            }
        }
        // Reached by clicks, arrow moves and setFocus calls, and by Tab when no redirect applied.
        // Focus on the panel itself gives no button and leaves the memory alone.
        if (QWidget* button = ButtonOf(widget, toolbar)) state->Active = button;
        return false;
    }

    // Goes round the focus chain at most once, ending at its start. Null means the window has no
    // other tab stop, and the caller then lets focus stay in the bar.
    static QWidget* NextOutside(QWidget* from, const QWidget* toolbar, bool forward) {
        for (QWidget* candidate = forward ? from->nextInFocusChain() : from->previousInFocusChain(); candidate && candidate != from;
             candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
            if (IsInside(candidate, toolbar) || candidate->window() != from->window()) continue;
            if ((candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && candidate->isEnabled() &&
                candidate->isVisible() && !candidate->focusProxy()) {
                return candidate;
            }
        }
        return nullptr;
    }

    // The tool bar sees arrow keys that bubble up to it; a button of its own
    // would take them to walk the focus chain, so they are taken first there.
    static bool OnKeyPress(QWidget* widget, QKeyEvent* event) {
        QWidget* toolbar = nullptr;
        if (ToolbarKeyboardNavigation::IsToolbar(widget)) {
            toolbar = widget;
        } else if (qobject_cast<QAbstractButton*>(widget) && ToolbarKeyboardNavigation::IsToolbar(widget->parentWidget())) {
            toolbar = widget->parentWidget();
        }
        if (!toolbar) return false;
        // Arrow keys may carry the keypad modifier, so it is ignored; with Shift, Ctrl or another
        // modifier the key goes on to the widget.
        const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) return false;
        int step = 0;
        if (event->key() == Qt::Key_Left) step = -1;
        if (event->key() == Qt::Key_Right) step = +1;
        if (step == 0) return false;

        QWidget* focused = QApplication::focusWidget();
        // When the key has bubbled up to the tool bar, the receiver no longer tells which child it
        // came from, but the focus widget does.
        QWidget* button = ButtonOf(focused ? focused : widget, toolbar);
        if (!button) return false;
        const auto children = ToolbarChildren(toolbar);
        auto position = std::find(children.begin(), children.end(), button);
        if (position == children.end()) return false;
        // With focus at index 1 and index 2 disabled, Right tries 2, then settles on 3. There is
        // no wrap-around: Left at index 0 starts at -1 and the loop does not run.
        for (auto index = (position - children.begin()) + step; index >= 0 && index < std::ssize(children); index += step) {
            QWidget* candidate = children[static_cast<std::size_t>(index)];
            if (CanTakeFocus(candidate, toolbar)) {
                // This reason is not a Tab reason, so OnFocusIn remembers the button instead of
                // redirecting.
                candidate->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        // The key is consumed even if no button was found, so at the end of the bar the button's
        // own arrow handling cannot move focus elsewhere.
        event->accept();
        return true;
    }

    static void ForgetIfItCannotTakeFocus(QWidget* widget) {
        QWidget* panel = widget->parentWidget();
        if (!ToolbarKeyboardNavigation::IsToolbar(panel)) return;
        ToolbarState* state = StateOf(panel);
        // With the memory cleared, the next Tab into the bar stays where the focus chain lands.
        if (state && state->Active == widget && !CanTakeFocus(widget, panel)) state->Active = nullptr;
    }

    // Shared by all tool bars. If the widget is deleted this reads as null, which IsInside treats
    // as outside.
    QPointer<QWidget> lastFocused_;
};

}  // namespace

void ToolbarKeyboardNavigation::SetIsToolbar(QWidget* panel, bool isToolbar) {
    if (!panel) return;
    panel->setProperty(IsToolbarProperty, isToolbar);
    if (isToolbar) {
        // Switching on twice keeps the existing state, and with it the remembered button.
        if (!StateOf(panel)) new ToolbarState(panel);
        ToolbarFocusTracker::Instance();
    } else {
        delete StateOf(panel);
    }
}

bool ToolbarKeyboardNavigation::IsToolbar(const QWidget* panel) {
    return panel && panel->property(IsToolbarProperty).toBool() && StateOf(panel);
}

void ToolbarKeyboardNavigation::SetKeepsFocusOnPointerPress(QWidget* element, bool keepsFocus) {
    // The early return protects the record below: a second "true" would find click focus already
    // gone, note that none was removed, and switching off would no longer restore it.
    if (!element || keepsFocus == KeepsFocusOnPointerPress(element)) return;
    element->setProperty(KeepsFocusProperty, keepsFocus);
    // A widget without click focus is not focused by a press and keeps tab focus.
    const auto policy = element->focusPolicy();
    if (keepsFocus) {
        const bool hadClickFocus = (policy & Qt::ClickFocus) == Qt::ClickFocus;
        element->setProperty(ClickFocusRemovedProperty, hadClickFocus);
        // Qt::StrongFocus, 11, becomes 9: the click bit 2 is gone and the tab bit 1 stays.
        if (hadClickFocus) element->setFocusPolicy(Qt::FocusPolicy(policy & ~Qt::ClickFocus));
    } else if (element->property(ClickFocusRemovedProperty).toBool()) {
        element->setFocusPolicy(Qt::FocusPolicy(policy | Qt::ClickFocus));
        element->setProperty(ClickFocusRemovedProperty, false);
    }
}

bool ToolbarKeyboardNavigation::KeepsFocusOnPointerPress(const QWidget* element) {
    return element && element->property(KeepsFocusProperty).toBool();
}

QWidget* ToolbarKeyboardNavigation::TabOnceActiveElement(const QWidget* panel) {
    const ToolbarState* state = StateOf(panel);
    return state ? state->Active.data() : nullptr;
}

}  // namespace Ulzo::Controls
