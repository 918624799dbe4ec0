#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>

#include "study_views/StudyViewServices.h"
#include "workspace_models/StudyTypeDescriptor.h"
#include "workspace_viewmodels/StudiesListModel.h"

namespace Ulzo::StudyKindViews {

// Shows the view of the selected study and keeps the views of the others alive
// but hidden, so a study the user comes back to looks exactly as it was left:
// scroll positions, column widths, half-typed values. A study's view is the
// one its kind's catalog entry makes, found by the exact class of its view
// model; a study of no kind shows nothing. A view is dropped only when its
// study leaves the list. Views are keyed by object identity, never by value.
class StudyViewHost : public QWidget {
    Q_OBJECT

public:
    using Studies = WorkspaceViewModels::StudiesListModel;
    using StudyPtr = Studies::StudyPtr;

    explicit StudyViewHost(const Ulzo::StudyViews::StudyViewServices& services, QWidget* parent = nullptr);
    ~StudyViewHost() override;

    Studies* ShownStudies() const { return studies_; }
    // The studies whose views are kept; null keeps none.
    void SetStudies(Studies* studies);

    // How a view built for a new selection comes on screen: at once, or in
    // steps over the next turns of the event loop, so that building, styling
    // and first laying out a large view do not all hold up the window in a
    // single turn: given its study in the first, taken in and polished in the
    // second, shown in the third. A view revealing in steps is the current
    // view from the start; choosing it again shows it at once.
    enum class Reveal { AtOnce, InSteps };

    const StudyPtr& SelectedItem() const { return selectedItem_; }
    void SetSelectedItem(StudyPtr item, Reveal reveal = Reveal::AtOnce);

    // The view now shown, or null.
    QWidget* CurrentView() const { return currentView_; }
    // The view built for a study, shown or not, or null.
    QWidget* ViewOf(const StudyPtr& item) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void StudiesChanged();
    void SelectedItemChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using Key = const QObject*;

    // The study is held with its view so the key cannot be reused by a new
    // object, and the study outlives the view bound to it.
    struct CachedView {
        StudyPtr Item;
        const WorkspaceModels::StudyTypeDescriptor* Kind = nullptr;
        QWidget* View = nullptr;
        bool Bound = false;
    };

    void ShowItem(const StudyPtr& item, Reveal reveal = Reveal::AtOnce);
    QWidget* Build(const StudyPtr& item);
    void Prepare(QWidget& view);
    void Bind(QWidget& view);
    void Adopt(QWidget& view);
    void RevealStep(QPointer<QWidget> view, int step);
    void EvictAll();
    void EvictItemsNotIn(const Studies* studies);
    void DropView(CachedView& entry);
    void OnStudiesArrived();
    bool SourceContains(const StudyPtr& item) const;

    Ulzo::StudyViews::StudyViewServices services_;
    QPointer<Studies> studies_;
    // The context of the connections to the studies, replaced with them.
    std::unique_ptr<QObject> studiesScope_;
    StudyPtr selectedItem_;
    std::unordered_map<Key, CachedView> views_;
    // Dropped views waiting to be deleted, with the studies they are bound to.
    std::unordered_map<QObject*, StudyPtr> leaving_;
    QWidget* currentView_ = nullptr;
    bool withheld_ = false;
};

}  // namespace Ulzo::StudyKindViews
