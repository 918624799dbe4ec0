#include "study_kind_views/StudyViewHost.h"

#include <QResizeEvent>
#include <typeindex>
#include <vector>

#include "study_kind_views/EphemeridesStudyViews.h"
#include "workspace_models/StudyTypeCatalog.h"

namespace Ulzo::StudyKindViews {

StudyViewHost::StudyViewHost(const Ulzo::StudyViews::StudyViewServices& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    RegisterStudyViewTypes();
}

StudyViewHost::~StudyViewHost() {
    // The views go before the studies they are bound to, which the cache
    // holds; a view still waiting for its first step is nobody's child yet.
    auto views = std::move(views_);
    views_.clear();
    currentView_ = nullptr;
    for (auto& entry : views) delete entry.second.View;
    // Views dropped but not yet deleted go now, while their studies live.
    auto leaving = std::move(leaving_);
    leaving_.clear();
    for (auto& entry : leaving) {
        disconnect(entry.first, &QObject::destroyed, this, nullptr);
        delete entry.first;
    }
}

QWidget* StudyViewHost::ViewOf(const StudyPtr& item) const {
    const auto found = views_.find(item.get());
    return found == views_.end() ? nullptr : found->second.View;
}

void StudyViewHost::SetStudies(Studies* studies) {
    if (studies == studies_) return;
    studiesScope_.reset();
    EvictAll();
    studies_ = studies;
    if (studies_) {
        studiesScope_ = std::make_unique<QObject>();
        QObject* scope = studiesScope_.get();
        const auto evictLeavers = [this] { EvictItemsNotIn(studies_); };
        connect(studies_, &QAbstractItemModel::rowsRemoved, scope, evictLeavers);
        connect(studies_, &QAbstractItemModel::modelReset, scope, evictLeavers);
        connect(studies_, &QAbstractItemModel::rowsInserted, scope, [this] { OnStudiesArrived(); });
    }
    withheld_ = selectedItem_ && studies_ && !SourceContains(selectedItem_);
    if (!withheld_) ShowItem(selectedItem_);
    emit StudiesChanged();
}

void StudyViewHost::SetSelectedItem(StudyPtr item, Reveal reveal) {
    if (item == selectedItem_) return;
    selectedItem_ = std::move(item);
    // Choosing a study shows it even when the list does not hold it; only
    // a new list withholds the selection.
    withheld_ = false;
    ShowItem(selectedItem_, reveal);
    emit SelectedItemChanged();
}

bool StudyViewHost::SourceContains(const StudyPtr& item) const { return studies_->RowOf(item.get()) >= 0; }

QWidget* StudyViewHost::Build(const StudyPtr& item) {
    const StudyPtr::element_type& study = *item;
    const WorkspaceModels::StudyTypeDescriptor* kind =
        WorkspaceModels::StudyTypeCatalog::FindByViewModelType(typeid(study));
    if (!kind) return nullptr;
    QWidget* view = kind->CreateView(services_);
    views_.emplace(item.get(), CachedView{item, kind, view});
    return view;
}

void StudyViewHost::ShowItem(const StudyPtr& item, Reveal reveal) {
    QWidget* view = nullptr;
    bool built = false;
    if (item) {
        view = ViewOf(item);
        if (!view) {
            view = Build(item);
            built = view != nullptr;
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

// A view is given its study and taken in before it first shows; one
// revealed in steps may still lack either.
void StudyViewHost::Prepare(QWidget& view) {
    Bind(view);
    Adopt(view);
}

void StudyViewHost::Bind(QWidget& view) {
    for (auto& entry : views_) {
        CachedView& cached = entry.second;
        if (cached.View != &view || cached.Bound) continue;
        cached.Bound = true;
        cached.Kind->SetViewModel(view, cached.Item.get());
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

// Deleted later: the study may be closed from a handler inside its own view,
// and stays alive until its view is gone.
void StudyViewHost::DropView(CachedView& entry) {
    QWidget* view = entry.View;
    view->hide();
    view->setParent(nullptr);
    leaving_.emplace(view, std::move(entry.Item));
    connect(view, &QObject::destroyed, this, [this, view] { leaving_.erase(view); });
    view->deleteLater();
}

void StudyViewHost::EvictAll() {
    if (views_.empty()) return;
    auto views = std::move(views_);
    views_.clear();
    currentView_ = nullptr;
    for (auto& entry : views) DropView(entry.second);
    updateGeometry();
}

void StudyViewHost::EvictItemsNotIn(const Studies* studies) {
    std::vector<CachedView> gone;
    for (auto it = views_.begin(); it != views_.end();) {
        if (studies && studies->RowOf(it->second.Item.get()) >= 0) {
            ++it;
            continue;
        }
        gone.push_back(std::move(it->second));
        it = views_.erase(it);
    }
    for (auto& entry : gone) {
        if (entry.View == currentView_) {
            currentView_ = nullptr;
            updateGeometry();
        }
        DropView(entry);
    }
}

void StudyViewHost::OnStudiesArrived() {
    if (withheld_ && SourceContains(selectedItem_)) {
        withheld_ = false;
        ShowItem(selectedItem_);
    }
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

}  // namespace Ulzo::StudyKindViews
