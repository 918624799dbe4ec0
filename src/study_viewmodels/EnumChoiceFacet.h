#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/Exceptions.h"
#include "library/EnumItems.h"
#include "study_viewmodels/EnumChoiceFacetBase.h"
#include "study_viewmodels/StudySettingEnumValues.h"

namespace Ulzo::StudyViewModels {

// The dropdown behind one enumerated setting. It keeps no value: it reads and
// writes through its owner, so the owner's setter, with its side effects
// (dirty flag, a fixed origin that refuses writes), stays the one way in.
// A value the facet does not offer is replaced by the first offered one.
template <Library::ListedEnum TEnum>
class EnumChoiceFacet final : public EnumChoiceFacetBase {
public:
    using Item = Library::EnumItem<TEnum>;
    using ItemPtr = std::shared_ptr<const Item>;
    using ItemList = std::shared_ptr<const std::vector<ItemPtr>>;
    using Reader = std::function<TEnum()>;
    using Writer = std::function<void(TEnum)>;

    // No offered values: every member, in declaration order.
    EnumChoiceFacet(Reader read, Writer write, std::function<void()> changed = {},
                    std::optional<std::vector<TEnum>> offered = std::nullopt)
        : read_(std::move(read)), write_(std::move(write)), changed_(std::move(changed)) {
        if (!read_) throw Core::ArgumentException("read");
        if (!write_) throw Core::ArgumentException("write");
        items_ = BuildItems(offered ? &*offered : nullptr);
        Seed();
    }

    const std::vector<ItemPtr>& Items() const { return *items_; }
    // A new list is announced even when it holds the same values.
    void SetItems(ItemList items) {
        if (!ObjectModel::AssignProperty(this, items_, std::move(items), &EnumChoiceFacetBase::ItemsChanged)) return;
        emit OffersChoiceChanged();
    }

    const ItemPtr& SelectedItem() const { return selectedItem_; }
    // A dropdown that clears its selection changes nothing.
    void SetSelectedItem(const ItemPtr& item) {
        if (item) SetValue(item->Value());
    }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        ObjectModel::AssignProperty(this, name_, std::move(name), &EnumChoiceFacetBase::NameChanged);
    }

    bool OffersChoice() const override { return items_->size() > 1; }

    TEnum Value() const { return read_(); }

    void SetValue(TEnum value) {
        const TEnum old = read_();
        if (value == old) return;
        write_(value);
        // The owner may refuse or adjust the value; show what it holds.
        const TEnum now = read_();
        selectedItem_ = ItemFor(now);
        name_ = Library::GetDescription(now);
        emit ValueChanged();
        emit NameChanged();
        emit SelectedItemChanged();
        if (now != old && changed_) changed_();
    }

    // For when the allowed values change after construction.
    void Offer(const std::vector<TEnum>& values) {
        SetItems(BuildItems(&values));
        Seed();
    }

    bool TrySelect(TEnum value) {
        if (!ItemFor(value)) return false;
        SetValue(value);
        return true;
    }

    // The owner calls it after it wrote the value itself.
    void Refresh() {
        const TEnum value = read_();
        AssignNameAndSelection(value);
        emit ValueChanged();
    }

private:
    static ItemList BuildItems(const std::vector<TEnum>* offered) {
        auto items = std::make_shared<std::vector<ItemPtr>>();
        if (!offered) {
            for (auto& item : Library::EnumItems::GetItems<TEnum>())
                items->push_back(std::make_shared<const Item>(item));
        } else {
            std::vector<TEnum> seen;
            for (const TEnum value : *offered) {
                if (std::find(seen.begin(), seen.end(), value) != seen.end()) continue;
                seen.push_back(value);
                items->push_back(std::make_shared<const Item>(value));
            }
        }
        if (items->empty())
            throw Core::ArgumentException(
                std::string("A ") + TypeName() +
                " setting must offer at least one value; a dropdown with no items cannot present "
                "a choice. (Parameter 'offered')");
        return items;
    }

    static const char* TypeName() {
        using namespace Ulzo::EphemerisEngine;
        if constexpr (std::is_same_v<TEnum, ZodiacSystem>) return "ZodiacSystem";
        else if constexpr (std::is_same_v<TEnum, CoordinateOrigin>) return "CoordinateOrigin";
        else if constexpr (std::is_same_v<TEnum, ReferencePlane>) return "ReferencePlane";
        else if constexpr (std::is_same_v<TEnum, TimeUnit>) return "TimeUnit";
        else if constexpr (std::is_same_v<TEnum, TimeScale>) return "TimeScale";
        else return typeid(TEnum).name();
    }

    ItemPtr ItemFor(TEnum value) const {
        for (const auto& item : *items_)
            if (item->Value() == value) return item;
        return nullptr;
    }

    // The seeding write goes to the owner only: no callback, no "Value".
    void Seed() {
        TEnum value = read_();
        if (!ItemFor(value)) {
            value = items_->front()->Value();
            write_(value);
        }
        AssignNameAndSelection(value);
    }

    void AssignNameAndSelection(TEnum value) {
        ObjectModel::AssignProperty(this, name_, Library::GetDescription(value), &EnumChoiceFacetBase::NameChanged);
        ObjectModel::AssignProperty(this, selectedItem_, ItemFor(value), &EnumChoiceFacetBase::SelectedItemChanged);
    }

    Reader read_;
    Writer write_;
    std::function<void()> changed_;
    ItemList items_;
    ItemPtr selectedItem_;
    std::string name_;
};

}  // namespace Ulzo::StudyViewModels
