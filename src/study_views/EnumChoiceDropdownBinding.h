#pragma once

#include <QMetaObject>
#include <memory>
#include <string>
#include <vector>

#include "controls/Dropdown.h"
#include "study_viewmodels/EnumChoiceFacet.h"

namespace Ulzo::StudyViews {

// Binds a dropdown to an enumerated setting: the items first, then the
// selection (two-way) and the shown name. A cleared selection is handed on
// as it is; the facet ignores it, so the setting never goes blank. The
// connections live as long as `context`, which the caller drops on rebinding.
template <class TEnum>
void BindEnumChoiceDropdown(Controls::Dropdown& dropdown, Ulzo::StudyViewModels::EnumChoiceFacet<TEnum>& facet,
                            QObject* context) {
    using Facet = Ulzo::StudyViewModels::EnumChoiceFacet<TEnum>;
    using Signals = Ulzo::StudyViewModels::EnumChoiceFacetBase;
    auto* facetPtr = &facet;
    auto* dropdownPtr = &dropdown;
    auto readItems = [dropdownPtr, facetPtr] {
        std::vector<Controls::Dropdown::NamedItemPtr> items(facetPtr->Items().begin(), facetPtr->Items().end());
        dropdownPtr->SetItems(std::move(items));
    };
    auto readSelection = [dropdownPtr, facetPtr] {
        dropdownPtr->SetSelectedItem(facetPtr->SelectedItem());
        dropdownPtr->SetText(QString::fromStdString(facetPtr->Name()));
    };
    readItems();
    readSelection();
    QObject::connect(&facet, &Signals::ItemsChanged, context, [=] {
        readItems();
        readSelection();
    });
    for (const auto changed :
         {&Signals::OffersChoiceChanged, &Signals::SelectedItemChanged, &Signals::NameChanged, &Signals::ValueChanged})
        QObject::connect(&facet, changed, context, readSelection);
    QObject::connect(&dropdown, &Controls::Dropdown::SelectedItemChanged, context, [dropdownPtr, facetPtr] {
        auto item = std::dynamic_pointer_cast<const typename Facet::Item>(dropdownPtr->SelectedItem());
        if (item != facetPtr->SelectedItem()) facetPtr->SetSelectedItem(item);
    });
}

}  // namespace Ulzo::StudyViews
