#include "controls/Views/StudyViewHost.h"

#include <QEvent>
#include <QResizeEvent>
#include <algorithm>
#include <unordered_set>

namespace Vantel::Controls::Views {

StudyViewHost::StudyViewHost(QWidget* parent) : QWidget(parent) {}

StudyViewHost::~StudyViewHost() {
    Unsubscribe();
    // A view still waiting for its first step is nobody's child yet.
    for (auto& entry : views_) {
        if (entry.second.View->parentWidget() != this) delete entry.second.View;
    }
}

QWidget* StudyViewHost::ViewOf(const ViewModelPtr& item) const {
    const auto found = views_.find(item.get());
    return found == views_.end() ? nullptr : found->second.View;
}

void StudyViewHost::SetItemsSource(std::shared_ptr<Source> source) {
    if (source == itemsSource_) return;
    Unsubscribe();
    EvictAll();
    itemsSource_ = std::move(source);
    if (itemsSource_ && itemsSource_->RaisesChangeNotifications()) Subscribe();
    withheld_ = selectedItem_ && itemsSource_ && !SourceContains(selectedItem_);
    if (!withheld_) ShowItem(selectedItem_);
    emit ItemsSourceChanged();
}

void StudyViewHost::SetSelectedItem(ViewModelPtr item, Reveal reveal) {
    if (item == selectedItem_) return;
    selectedItem_ = std::move(item);
    // Choosing a study shows it even when the source does not hold it; only
    // a new source withholds the selection.
    withheld_ = false;
    ShowItem(selectedItem_, reveal);
    emit SelectedItemChanged();
}

void StudyViewHost::SetItemTemplate(std::shared_ptr<IDataTemplate> itemTemplate) {
    if (itemTemplate == itemTemplate_) return;
    itemTemplate_ = std::move(itemTemplate);
    if (!withheld_) ShowItem(selectedItem_);
    emit ItemTemplateChanged();
}

bool StudyViewHost::SourceContains(const ViewModelPtr& item) const {
    const auto items = itemsSource_->Snapshot();
    return std::find(items.begin(), items.end(), item) != items.end();
}

void StudyViewHost::ShowItem(const ViewModelPtr& item, Reveal reveal) {
    QWidget* view = nullptr;
    bool built = false;
    if (item && itemTemplate_) {
        view = ViewOf(item);
        if (!view) {
            view = itemTemplate_->Build(item);
            if (view) {
                views_.emplace(item.get(), CachedView{item, view});
                built = true;
            }
        }
    }
    const bool inSteps = built && reveal == Reveal::InSteps;
    if (view && !inSteps) Prepare(*view);
    if (view != currentView_) {
        if (currentView_) currentView_->hide();
        if (view && !inSteps) view->show();
        currentView_ = view;
        updateGeometry();
    } else if (view && view->isHidden()) {
        view->show();
    }
    if (inSteps) {
        // Hidden by hand, so taking it in cannot show it before its last step.
        view->hide();
        RevealStep(view, 0);
    }
}

// A view is bound to its item and taken in before it first shows; one
// revealed in steps may still lack either.
void StudyViewHost::Prepare(QWidget& view) {
    Bind(view);
    Adopt(view);
}

void StudyViewHost::Bind(QWidget& view) {
    if (Contracts::DataContext::Get(&view)) return;
    for (const auto& entry : views_) {
        if (entry.second.View == &view) Contracts::DataContext::Set(&view, entry.second.Item);
    }
}

// Taking a view in restyles it under the window's style sheet, which for a
// study view costs about as much as building it.
void StudyViewHost::Adopt(QWidget& view) {
    if (view.parentWidget() == this) return;
    view.setParent(this);
    view.setGeometry(rect());
}

// One step a turn: bind the view, take it in and polish it, show it. A step
// runs only while the view is still the one to show and nothing has shown
// it meanwhile.
void StudyViewHost::RevealStep(QPointer<QWidget> view, int step) {
    QMetaObject::invokeMethod(
        this,
        [this, view, step] {
            if (!view || view != currentView_ || !view->isHidden()) return;
            switch (step) {
            case 0:
                Bind(*view);
                break;
            case 1:
                Adopt(*view);
                view->ensurePolished();
                break;
            default:
                view->show();
                updateGeometry();
                return;
            }
            RevealStep(view, step + 1);
        },
        Qt::QueuedConnection);
}

void StudyViewHost::DropView(QWidget* view) {
    // Deleted later: the study may be closed from a handler inside its own view.
    view->hide();
    view->setParent(nullptr);
    view->deleteLater();
}

void StudyViewHost::Evict(const ViewModelPtr& item) {
    const auto found = views_.find(item.get());
    if (found == views_.end()) return;
    QWidget* view = found->second.View;
    views_.erase(found);
    if (view == currentView_) {
        currentView_ = nullptr;
        updateGeometry();
    }
    DropView(view);
}

void StudyViewHost::EvictAll() {
    if (views_.empty()) return;
    auto views = std::move(views_);
    views_.clear();
    currentView_ = nullptr;
    for (auto& entry : views) DropView(entry.second.View);
    updateGeometry();
}

void StudyViewHost::EvictItemsNotIn(const std::vector<ViewModelPtr>& items) {
    std::unordered_set<Key> present;
    for (const auto& item : items) {
        if (item) present.insert(item.get());
    }
    std::vector<ViewModelPtr> gone;
    for (const auto& entry : views_) {
        if (!present.contains(entry.first)) gone.push_back(entry.second.Item);
    }
    for (const auto& item : gone) Evict(item);
}

void StudyViewHost::Subscribe() {
    itemsSource_->Subscribe([this](const ItemsChange<ViewModelPtr>& change) { OnSourceChanged(change); });
    subscribed_ = true;
}

void StudyViewHost::Unsubscribe() {
    if (!subscribed_) return;
    if (itemsSource_) itemsSource_->Unsubscribe();
    subscribed_ = false;
}

void StudyViewHost::OnSourceChanged(const ItemsChange<ViewModelPtr>& change) {
    switch (change.Action) {
    case ItemsChangeAction::Add:
        if (withheld_ && std::find(change.NewItems.begin(), change.NewItems.end(), selectedItem_) != change.NewItems.end()) {
            withheld_ = false;
            ShowItem(selectedItem_);
        }
        break;
    case ItemsChangeAction::Remove:
    case ItemsChangeAction::Replace:
        for (const auto& item : change.OldItems) {
            if (item) Evict(item);
        }
        break;
    case ItemsChangeAction::Reset:
        EvictAll();
        break;
    case ItemsChangeAction::Move:
        break;
    }
}

void StudyViewHost::OnAttached() {
    if (subscribed_ || !itemsSource_ || !itemsSource_->RaisesChangeNotifications()) return;
    Subscribe();
    const auto items = itemsSource_->Snapshot();
    EvictItemsNotIn(items);
    if (withheld_ && std::find(items.begin(), items.end(), selectedItem_) != items.end()) {
        withheld_ = false;
        ShowItem(selectedItem_);
    }
}

bool StudyViewHost::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        if (parentWidget()) {
            OnAttached();
        } else {
            Unsubscribe();
        }
    }
    return QWidget::event(event);
}

QSize StudyViewHost::sizeHint() const {
    QSize largest(0, 0);
    for (const auto& entry : views_) {
        if (entry.second.View->isHidden()) continue;
        largest = largest.expandedTo(entry.second.View->sizeHint());
    }
    return largest;
}

QSize StudyViewHost::minimumSizeHint() const {
    QSize largest(0, 0);
    for (const auto& entry : views_) {
        if (entry.second.View->isHidden()) continue;
        largest = largest.expandedTo(entry.second.View->minimumSizeHint());
    }
    return largest;
}

void StudyViewHost::resizeEvent(QResizeEvent* event) {
    for (auto& entry : views_) entry.second.View->setGeometry(QRect(QPoint(0, 0), event->size()));
    QWidget::resizeEvent(event);
}

}  // namespace Vantel::Controls::Views
