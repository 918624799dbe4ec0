#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QMetaObject>

#include "controls/Input/Dropdown.h"
#include "studies/views/PropertySubscriptions.h"
#include "studies/viewmodels/EnumChoiceFacet.h"

namespace Vantel::Controls::SwissEph {

// Binds a dropdown to an enumerated setting: the items first, then the
// selection (two-way) and the shown name. A cleared selection is handed on
// as it is; the facet ignores it, so the setting never goes blank. The
// connections live as long as `context`, which the caller drops on rebinding.
template <class TEnum>
void BindEnumChoiceDropdown(Input::Dropdown& dropdown, ViewModels::EnumChoiceFacet<TEnum>& facet,
                            PropertySubscriptions& subscriptions, QObject* context) {
    using Facet = ViewModels::EnumChoiceFacet<TEnum>;
    auto* facetPtr = &facet;
    auto* dropdownPtr = &dropdown;
    auto readItems = [dropdownPtr, facetPtr] {
        std::vector<Input::Dropdown::NamedItemPtr> items(facetPtr->Items().begin(), facetPtr->Items().end());
        dropdownPtr->SetItems(std::move(items));
    };
    auto readSelection = [dropdownPtr, facetPtr] {
        dropdownPtr->SetSelectedItem(facetPtr->SelectedItem());
        dropdownPtr->SetText(QString::fromStdString(facetPtr->Name()));
    };
    readItems();
    readSelection();
    subscriptions.Add(facet, [=](std::string_view changed) {
        QMetaObject::invokeMethod(context, [=, property = std::string(changed)] {
            if (property == "Items") readItems();
            readSelection();
        }, Qt::AutoConnection);
    });
    QObject::connect(&dropdown, &Input::Dropdown::SelectedItemChanged, context, [dropdownPtr, facetPtr] {
        auto item = std::dynamic_pointer_cast<const typename Facet::Item>(dropdownPtr->SelectedItem());
        if (item != facetPtr->SelectedItem()) facetPtr->SetSelectedItem(item);
    });
}

}  // namespace Vantel::Controls::SwissEph
