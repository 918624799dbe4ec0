#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <unordered_map>
#include <vector>

#include "controls/Views/IDataTemplate.h"
#include "controls/Views/ItemsSource.h"

namespace Vantel::Controls::Views {

// Shows the view of the selected study and keeps the views of the others alive
// but hidden, so a study the user comes back to looks exactly as it was left:
// scroll positions, column widths, half-typed values. A view is dropped only
// when its study leaves the source. Views are keyed by object identity, never
// by value.
//
// Subscribed to its source while it has a parent; a parentless host misses the
// source's changes and catches up when it gets a parent again.
class StudyViewHost : public QWidget {
    Q_OBJECT

public:
    using Source = IItemsSource<ViewModelPtr>;

    explicit StudyViewHost(QWidget* parent = nullptr);
    ~StudyViewHost() override;

    const std::shared_ptr<Source>& ItemsSource() const { return itemsSource_; }
    void SetItemsSource(std::shared_ptr<Source> source);
    // Shows an observable collection of study view models; it must outlive the
    // host or be replaced before it goes.
    template <class Element>
    void SetItemsSource(Library::Collections::ObservableCollection<Element>& collection) {
        SetItemsSource(std::make_shared<ObservableItemsSource<ViewModelPtr, Element>>(collection));
    }

    // How a view built for a new selection comes on screen: at once, or in
    // steps over the next turns of the event loop (adopted and polished in
    // one, shown in the next), so that building, styling and first laying
    // out a large view do not all hold up the window in a single turn: bound
    // to its item in the first, taken in and polished in the second, shown
    // in the third. A view revealing in steps is the current view from the
    // start; choosing it again, or a new template, shows it at once.
    enum class Reveal { AtOnce, InSteps };

    const ViewModelPtr& SelectedItem() const { return selectedItem_; }
    void SetSelectedItem(ViewModelPtr item, Reveal reveal = Reveal::AtOnce);

    const std::shared_ptr<IDataTemplate>& ItemTemplate() const { return itemTemplate_; }
    void SetItemTemplate(std::shared_ptr<IDataTemplate> itemTemplate);

    // The view now shown, or null.
    QWidget* CurrentView() const { return currentView_; }
    // The view built for an item, shown or not, or null.
    QWidget* ViewOf(const ViewModelPtr& item) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void ItemsSourceChanged();
    void SelectedItemChanged();
    void ItemTemplateChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    using Key = const QObject*;

    void ShowItem(const ViewModelPtr& item, Reveal reveal = Reveal::AtOnce);
    void Prepare(QWidget& view);
    void Bind(QWidget& view);
    void Adopt(QWidget& view);
    void RevealStep(QPointer<QWidget> view, int step);
    void Evict(const ViewModelPtr& item);
    void EvictAll();
    void EvictItemsNotIn(const std::vector<ViewModelPtr>& items);
    void Subscribe();
    void Unsubscribe();
    void OnSourceChanged(const ItemsChange<ViewModelPtr>& change);
    void OnAttached();
    void DropView(QWidget* view);
    bool SourceContains(const ViewModelPtr& item) const;

    std::shared_ptr<Source> itemsSource_;
    ViewModelPtr selectedItem_;
    std::shared_ptr<IDataTemplate> itemTemplate_;

    // The item is held with its view so the key cannot be reused by a new object.
    struct CachedView {
        ViewModelPtr Item;
        QWidget* View = nullptr;
    };
    std::unordered_map<Key, CachedView> views_;
    QWidget* currentView_ = nullptr;
    bool withheld_ = false;
    bool subscribed_ = false;
};

}  // namespace Vantel::Controls::Views
