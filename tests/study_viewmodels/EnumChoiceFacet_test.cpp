/*
 * Checks that a choice facet keeps its offered items, its selection and its owner's property in
 * step. Each test builds an Owner, whose Make gives the facet a getter, a setter and a callback
 * over the owner's fields, then drives the facet and reads the writes, callbacks and signal names
 * logged there. The owner can refuse a write, which shows that the facet reads the value back
 * instead of trusting what it sent. Notices are compared as whole lists, so the order of signals
 * counts as well as their presence.
 */
#include "study_viewmodels/EnumChoiceFacet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Ulzo::EphemerisEngine::CoordinateOrigin;
using Ulzo::EphemerisEngine::TimeUnit;
using Ulzo::StudyViewModels::EnumChoiceFacet;

namespace {

// An owner property with a write counter and an optional refusal, as a study
// with a fixed origin refuses writes.
template <class T>
struct Owner {
    explicit Owner(T initial) : value(initial) {}
    T value;
    bool refuse = false;
    int writes = 0;
    // Kept apart from writes because the two can differ: seeding writes without a callback, and a
    // refused write is tried without one.
    int callbacks = 0;
    std::vector<std::string> notices;

    // The lambdas and connections capture this, so the Owner must stay in place and outlive the
    // facet; tests declare it first so that it is destroyed last. Passing nullopt offers every
    // member of the enum, whereas an empty vector is an error and throws.
    std::unique_ptr<EnumChoiceFacet<T>> Make(std::optional<std::vector<T>> offered = std::nullopt) {
        auto facet = std::make_unique<EnumChoiceFacet<T>>(
            [this] { return value; },
            [this](T v) {
                // Counted before the refusal is looked at, so a refused write still shows as an
                // attempt.
                ++writes;
                if (!refuse) value = v;
            },
            [this] { ++callbacks; }, offered);
        // Each change signal records the property it is named after.
        using Signals = Ulzo::StudyViewModels::EnumChoiceFacetBase;
        const std::pair<void (Signals::*)(), const char*> named[] = {{&Signals::ItemsChanged, "Items"},
                                                                     {&Signals::OffersChoiceChanged, "OffersChoice"},
                                                                     {&Signals::SelectedItemChanged, "SelectedItem"},
                                                                     {&Signals::NameChanged, "Name"},
                                                                     {&Signals::ValueChanged, "Value"}};
        // Connected after the facet is built, so signals raised while the constructor seeds the
        // value never reach notices.
        for (const auto& [changed, name] : named)
            QObject::connect(facet.get(), changed, [this, name] { notices.emplace_back(name); });
        return facet;
    }
};

}  // namespace

TEST(EnumChoiceFacet, OffersEachValueOnceInGivenOrderOrEveryMember) {
    Owner<TimeUnit> owner{TimeUnit::Days};
    // Days is given twice but keeps only its first place, so three values make two items.
    auto offered = owner.Make(std::vector{TimeUnit::Days, TimeUnit::Hours, TimeUnit::Days});
    ASSERT_EQ(offered->Items().size(), 2u);
    EXPECT_EQ(offered->Items()[0]->Value(), TimeUnit::Days);
    EXPECT_EQ(offered->Items()[1]->Value(), TimeUnit::Hours);
    // The selection is the very element held in the list, not an equal copy of it.
    EXPECT_EQ(offered->SelectedItem(), offered->Items()[0]);
    EXPECT_EQ(offered->Name(), "Days");

    auto all = owner.Make();
    ASSERT_EQ(all->Items().size(), 6u);
    EXPECT_EQ(all->Items()[0]->Name(), "Seconds");
    EXPECT_TRUE(all->OffersChoice());
}

TEST(EnumChoiceFacet, SeedingReplacesAnUnofferedValueWithoutCallback) {
    Owner<TimeUnit> owner{TimeUnit::Minutes};
    auto facet = owner.Make(std::vector{TimeUnit::Hours, TimeUnit::Days});
    // Minutes is not on offer, so building the facet writes the first offered value, Hours, to the
    // owner.
    EXPECT_EQ(owner.value, TimeUnit::Hours);
    EXPECT_EQ(owner.writes, 1);
    EXPECT_EQ(owner.callbacks, 0);
    EXPECT_EQ(facet->Name(), "Hours");
    EXPECT_EQ(facet->SelectedItem()->Value(), TimeUnit::Hours);
}

TEST(EnumChoiceFacet, SettingTheCurrentValueDoesNothing) {
    Owner<TimeUnit> owner{TimeUnit::Days};
    auto facet = owner.Make();
    facet->SetValue(TimeUnit::Days);
    // A null item is ignored: it neither clears the selection nor writes to the owner.
    facet->SetSelectedItem(nullptr);
    EXPECT_EQ(owner.writes, 0);
    EXPECT_TRUE(owner.notices.empty());
}

TEST(EnumChoiceFacet, ChangeAnnouncesValueNameSelectionThenCallsBack) {
    Owner<TimeUnit> owner{TimeUnit::Days};
    auto facet = owner.Make();
    // Index 5 is the last of the six units, Years.
    facet->SetSelectedItem(facet->Items()[5]);
    EXPECT_EQ(owner.value, TimeUnit::Years);
    EXPECT_EQ(owner.notices, (std::vector<std::string>{"Value", "Name", "SelectedItem"}));
    EXPECT_EQ(owner.callbacks, 1);
    EXPECT_EQ(facet->Name(), "Years");
}

TEST(EnumChoiceFacet, RefusedWriteShowsTheOwnersValueAndSkipsCallback) {
    Owner<CoordinateOrigin> owner{CoordinateOrigin::Geocentric};
    auto facet = owner.Make();
    owner.refuse = true;
    facet->SetValue(CoordinateOrigin::Heliocentric);
    EXPECT_EQ(facet->Value(), CoordinateOrigin::Geocentric);
    EXPECT_EQ(facet->Name(), "Geocentric");
    EXPECT_EQ(facet->SelectedItem()->Value(), CoordinateOrigin::Geocentric);
    // The signals go out even though the value ends where it began, so a control already showing
    // Heliocentric is told to read Geocentric again.
    EXPECT_EQ(owner.notices, (std::vector<std::string>{"Value", "Name", "SelectedItem"}));
    EXPECT_EQ(owner.callbacks, 0);
}

TEST(EnumChoiceFacet, TrySelectOnlyOfferedValues) {
    Owner<CoordinateOrigin> owner{CoordinateOrigin::Topocentric};
    auto facet = owner.Make(std::vector{CoordinateOrigin::Topocentric});
    EXPECT_FALSE(facet->OffersChoice());
    // An unoffered value returns false and touches nothing. The value already held returns true
    // below, so true means the value is selected, not that it changed.
    EXPECT_FALSE(facet->TrySelect(CoordinateOrigin::Geocentric));
    EXPECT_EQ(owner.value, CoordinateOrigin::Topocentric);
    EXPECT_TRUE(owner.notices.empty());
    EXPECT_TRUE(facet->TrySelect(CoordinateOrigin::Topocentric));
}

TEST(EnumChoiceFacet, OfferAnnouncesANewListAndReseeds) {
    Owner<CoordinateOrigin> owner{CoordinateOrigin::Geocentric};
    auto facet = owner.Make();
    facet->Offer({CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric, CoordinateOrigin::Heliocentric});
    // Equal values, but new elements: the selection moves to the new list.
    EXPECT_EQ(owner.notices, (std::vector<std::string>{"Items", "OffersChoice", "SelectedItem"}));
    EXPECT_EQ(facet->SelectedItem(), facet->Items()[0]);
    owner.notices.clear();
    facet->Offer({CoordinateOrigin::Heliocentric});
    // Geocentric is missing from the new list, so the owner is moved to that list's first value,
    // again without a callback.
    EXPECT_EQ(owner.value, CoordinateOrigin::Heliocentric);
    EXPECT_FALSE(facet->OffersChoice());
    EXPECT_EQ(facet->SelectedItem()->Value(), CoordinateOrigin::Heliocentric);
    EXPECT_EQ(owner.callbacks, 0);
}

TEST(EnumChoiceFacet, EmptyOfferIsRefusedAndKeepsTheItems) {
    Owner<TimeUnit> owner{TimeUnit::Days};
    EXPECT_THROW(owner.Make(std::vector<TimeUnit>{}), Ulzo::Core::ArgumentException);
    auto facet = owner.Make();
    // Caught by hand so the message can be read; ADD_FAILURE covers an Offer that returns
    // normally.
    try {
        facet->Offer({});
        ADD_FAILURE();
    } catch (const Ulzo::Core::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("A TimeUnit setting must offer at least one value"), std::string::npos);
    }
    EXPECT_EQ(facet->Items().size(), 6u);
}

TEST(EnumChoiceFacet, RefreshAlwaysAnnouncesValueAndOnlyChangedNameAndSelection) {
    Owner<TimeUnit> owner{TimeUnit::Days};
    auto facet = owner.Make();
    facet->Refresh();
    EXPECT_EQ(owner.notices, (std::vector<std::string>{"Value"}));
    owner.notices.clear();
    // Changed behind the facet's back, so nothing is announced until Refresh compares. Value then
    // comes last, whereas a change made through the facet announces it first.
    owner.value = TimeUnit::Months;
    facet->Refresh();
    EXPECT_EQ(owner.notices, (std::vector<std::string>{"Name", "SelectedItem", "Value"}));
}
