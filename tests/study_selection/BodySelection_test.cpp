/*
 * Covers the body group headers, the shared select, deselect and clear commands, and the facet
 * that ties a table of bodies to the study's stored list. Set-up order matters: Populate, then
 * assign the stored bodies, then Activate, so that loading ticks is not mistaken for a user's
 * change. From then on a change rewrites the stored list in table order and calls back. Populate
 * on an active facet is a table switch, which sets aside checked bodies the new table lacks.
 * ActiveFacet wraps that set-up and counts the callbacks.
 */
#include <gtest/gtest.h>

#include <string>

#include "SelectionTestSupport.h"
#include "ephemeris/DateTimeExceptions.h"
#include "study_selection/BodyGroupCatalog.h"
#include "study_selection/BodySelectionFacet.h"
#include "study_selection/SelectableItemsCommandManager.h"

namespace {

using namespace selection_test;
using namespace Ulzo::EphemerisEngine;
using Ulzo::Presets::BodyListCategory;
using namespace Ulzo::StudySelection;

TEST(BodyGroupCatalog, NamesEveryBodyTypeAndRejectsValuesWithoutHeader) {
    const std::pair<BodyType, std::string> table[] = {
        {BodyType::DiurnalAngle, "Diurnal Angles"}, {BodyType::Planet, "Planets"},
        {BodyType::LunarAxis, "Lunar Axis"},        {BodyType::Barycenter, "Barycenters"},
        {BodyType::Asteroid, "Asteroids"},          {BodyType::Centaur, "Centaurs"},
        {BodyType::Uranian, "Uranians"},            {BodyType::MeanLunarAxis, "Mean Lunar Axis"},
        {BodyType::Undefined, "Other"},
    };
    for (const auto& [type, header] : table) EXPECT_EQ(BodyGroupCatalog::DisplayName(type), header);

    try {
        // The value 2 lies outside the headers listed above, and the lookup must throw instead of
        // falling back to "Other".
        BodyGroupCatalog::DisplayName(static_cast<BodyType>(2));
        FAIL() << "no header exists for the value 2";
    } catch (const Ulzo::EphemerisEngine::ArgumentOutOfRangeException& e) {
        // Searching backwards from position 0 makes this a prefix test, so whatever what() adds
        // after the sentence does not matter.
        EXPECT_EQ(std::string(e.what()).rfind("BodyType.2 has no group header in BodyGroupCatalog.", 0), 0u) << e.what();
    }
}

// The first flag says whether this group has a checked body, the second whether the whole list has
// one. Planets open by default only when both are false; with a body checked elsewhere they stay
// folded.
TEST(BodyGroupCatalog, OpensGroupsWithCheckedBodiesOrOnlyPlanetsWhenNothingIsChecked) {
    EXPECT_TRUE(BodyGroupCatalog::CreateGroup(BodyType::Planet, false, false)->IsExpanded());
    EXPECT_FALSE(BodyGroupCatalog::CreateGroup(BodyType::Asteroid, false, false)->IsExpanded());
    EXPECT_FALSE(BodyGroupCatalog::CreateGroup(BodyType::Planet, false, true)->IsExpanded());
    EXPECT_TRUE(BodyGroupCatalog::CreateGroup(BodyType::Asteroid, true, true)->IsExpanded());

    const auto group = BodyGroupCatalog::CreateGroup(BodyType::DiurnalAngle, false, false);
    EXPECT_EQ(group->Name(), "Diurnal Angles");
    // The identifier is the header without its space, followed by "BodyGroup".
    EXPECT_EQ(group->AutomationId(), "DiurnalAnglesBodyGroup");
}

TEST(SelectableItemsCommandManager, AvailabilityFollowsTheList) {
    auto checkedRow = std::make_shared<SelectableBody>(GeoBodies()[4], true);
    auto uncheckedRow = std::make_shared<SelectableBody>(GeoBodies()[5], false);
    auto header = BodyGroupCatalog::CreateGroup(BodyType::Planet, false, false);

    const SelectableItemList empty;
    // Holds a header next to an unchecked body; Select and Deselect are available here, since they
    // need rows but no tick, while Clear All needs a checked row.
    const SelectableItemList noneChecked{uncheckedRow, header};
    const SelectableItemList oneChecked{uncheckedRow, checkedRow};

    EXPECT_FALSE(SelectableItemsCommandManager::CanExecuteSelectItemsCmd(empty));
    EXPECT_FALSE(SelectableItemsCommandManager::CanExecuteDeselectItemsCmd(empty));
    EXPECT_FALSE(SelectableItemsCommandManager::CanExecuteClearAllItemsCmd(empty));
    EXPECT_TRUE(SelectableItemsCommandManager::CanExecuteSelectItemsCmd(noneChecked));
    EXPECT_TRUE(SelectableItemsCommandManager::CanExecuteDeselectItemsCmd(noneChecked));
    EXPECT_FALSE(SelectableItemsCommandManager::CanExecuteClearAllItemsCmd(noneChecked));
    EXPECT_TRUE(SelectableItemsCommandManager::CanExecuteClearAllItemsCmd(oneChecked));
}

TEST(SelectableItemsCommandManager, SelectSkipsHeaderRowsAndClearAllUnchecksEveryRow) {
    auto mars = std::make_shared<SelectableBody>(GeoBodies()[8]);
    auto moon = std::make_shared<SelectableBody>(GeoBodies()[4]);
    auto header = BodyGroupCatalog::CreateGroup(BodyType::Planet, false, false);

    SelectableItemsCommandManager::ExecuteSelectItemsCmd(SelectableItemList{header, mars, moon});
    EXPECT_TRUE(mars->IsSelected());
    EXPECT_TRUE(moon->IsSelected());
    // Planets were created open, and a Select that runs over the header must leave it so.
    EXPECT_TRUE(header->IsExpanded());

    SelectableItemsCommandManager::ExecuteClearAllItemsCmd(SelectableItemList{mars, header, moon});
    EXPECT_FALSE(mars->IsSelected());
    EXPECT_FALSE(moon->IsSelected());
    SelectableItemsCommandManager::ExecuteSelectItemsCmd(SelectableItemList{nullptr});  // a missing row is skipped
}

// A facet over a geocentric study, active as its owner leaves it.
struct ActiveFacet {
    // The stored list is moved in before the facet is built, because studyBodies is declared ahead
    // of it and the facet writes to that same vector.
    explicit ActiveFacet(const std::vector<Body>& table, std::vector<Body> stored = {}) : studyBodies(std::move(stored)) {
        facet.Populate(table);
        facet.BodiesManager().AssignBodySelections(studyBodies, facet.Items());
        facet.Activate();
    }

    void SwitchTo(const std::vector<Body>& table) {
        // Zeroed so that the count afterwards belongs to this switch alone.
        callbacks = 0;
        facet.Populate(table);
    }

    bool locked = false;
    std::vector<Body> studyBodies;
    int callbacks = 0;
    std::shared_ptr<FakePresetManager> presets = std::make_shared<FakePresetManager>();
    BodySelectionFacet facet{[this] { return locked; }, presets, BodyListCategory::Single, studyBodies,
                             std::make_shared<FakeStudyDialogService>(), [this] { ++callbacks; }};
};

TEST(BodySelectionFacet, OwnerSetUpChecksStoredBodiesWithoutWritingBack) {
    int callbacks = 0;
    std::vector<Body> studyBodies{GeoBodies()[8], GeoBodies()[4]};  // Mars, Moon: not table order
    BodySelectionFacet facet([] { return false; }, std::make_shared<FakePresetManager>(), BodyListCategory::Single,
                             studyBodies, std::make_shared<FakeStudyDialogService>(), [&callbacks] { ++callbacks; });
    facet.Populate(GeoBodies());
    facet.BodiesManager().AssignBodySelections(studyBodies, facet.Items());
    facet.Activate();

    EXPECT_EQ(facet.Items().size(), GeoBodies().size());
    // The rows read in table order, 1 then 4, while the stored list below keeps its original 4, 1:
    // activation alone rewrites nothing.
    EXPECT_EQ(CheckedNumbers(facet.Items()), (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(callbacks, 0);

    Check(facet.Items(), {2});
    // The first real change writes the whole list again, and that is when the stored order becomes
    // table order.
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(callbacks, 1);
}

TEST(BodySelectionFacet, TableSwitchSwapsSunAndEarthAndSetsAsideUnofferedBodies) {
    ActiveFacet study(GeoBodies(), {GeoBodies()[7], GeoBodies()[4], GeoBodies()[8]});  // Sun, Moon, Mars

    study.SwitchTo(HelioBodies());
    // The Sun, 0, turns into the Earth, 14; Mars, 4, is in both tables; the Moon, 1, is missing
    // from the heliocentric one and goes to the set-aside numbers.
    EXPECT_EQ(CheckedNumbers(study.facet.Items()), (std::vector<std::int32_t>{14, 4}));
    EXPECT_EQ(NumbersOf(study.studyBodies), (std::vector<std::int32_t>{14, 4}));
    EXPECT_EQ(study.facet.SetAsideBodyNumbers(), (std::set<std::int32_t>{1}));
    // Several rows change during the switch, yet the owner hears of it once.
    EXPECT_EQ(study.callbacks, 1);

    study.SwitchTo(GeoBodies());
    // Going back turns 14 into 0 and checks the Moon again from the set-aside numbers, which are
    // then empty.
    EXPECT_EQ(CheckedNumbers(study.facet.Items()), (std::vector<std::int32_t>{1, 0, 4}));
    EXPECT_EQ(NumbersOf(study.studyBodies), (std::vector<std::int32_t>{1, 0, 4}));
    EXPECT_TRUE(study.facet.SetAsideBodyNumbers().empty());
    EXPECT_EQ(study.callbacks, 1) << "a restored body writes back once, with the whole switch";
}

TEST(BodySelectionFacet, ChangeBetweenSwitchesForgetsSetAsideBodies) {
    ActiveFacet study(GeoBodies(), {GeoBodies()[7], GeoBodies()[4], GeoBodies()[8]});
    study.SwitchTo(HelioBodies());

    // Unchecking Mars is a user's change, and it drops the remembered Moon; on the way back only
    // the Earth has a counterpart to check.
    Check(study.facet.Items(), {4}, false);
    EXPECT_TRUE(study.facet.SetAsideBodyNumbers().empty());

    study.SwitchTo(GeoBodies());
    EXPECT_EQ(CheckedNumbers(study.facet.Items()), (std::vector<std::int32_t>{0})) << "the Earth was still checked";
}

TEST(BodySelectionFacet, PresetsShowOnlyTheFacetsCategoryAndAnnounceChanges) {
    ActiveFacet study(GeoBodies());
    std::vector<std::string> announced;
    // Declared after the vector and so destroyed before it, which ends the connection while its
    // target is still alive.
    QObject context;
    QObject::connect(&study.facet, &BodySelectionFacet::PresetsChanged, &context,
                     [&announced] { announced.emplace_back("Presets"); });

    study.presets->Presets().Add(std::make_shared<Preset>("Inner", std::vector<std::int32_t>{0, 1}));
    study.presets->Presets().Add(
        std::make_shared<Preset>("Dual", std::vector<std::int32_t>{4}, BodyListCategory::DualInner));

    const auto shown = study.facet.Presets();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Name(), "Inner");
    // Two notices for two additions: the DualInner preset is announced although Presets() leaves
    // it out.
    EXPECT_EQ(announced, (std::vector<std::string>{"Presets", "Presets"}));
}

TEST(BodySelectionFacet, DisposeKeepsTheStudysBodiesAndStopsListening) {
    ActiveFacet study(GeoBodies(), {GeoBodies()[8]});
    // Holds its own reference, since Dispose empties the facet's rows and the test still has to
    // change this one.
    auto mars = study.facet.Items()[8];
    study.facet.Dispose();

    EXPECT_EQ(NumbersOf(study.studyBodies), (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(study.facet.Items().empty());
    EXPECT_EQ(study.facet.Model().rowCount(), 0);
    mars->SetIsSelected(false);
    EXPECT_EQ(study.callbacks, 0);
    // Nothing is checked afterwards; the addition only has to return although the facet has
    // already been disposed.
    study.presets->Presets().Add(std::make_shared<Preset>("Late", std::vector<std::int32_t>{}));
}

TEST(BodySelectionFacet, CommandsRefreshTheirAvailabilityOnEveryChange) {
    ActiveFacet study(GeoBodies());
    int clearAllNotices = 0;
    QObject::connect(&study.facet.ClearAllCmd(), &Ulzo::ObjectModel::CommandBase::canExecuteChanged,
                     [&clearAllNotices] { ++clearAllNotices; });
    // The commands judge the list they are handed, so the availability checks pass in all rows.
    const SelectableItemList everyRow = SelectableItemList(study.facet.Items().begin(), study.facet.Items().end());

    EXPECT_FALSE(study.facet.ClearAllCmd().CanExecute(everyRow));
    study.facet.SelectCmd().Execute(SelectableItemList{study.facet.Items()[8], study.facet.Items()[9]});
    // Two bodies were selected, and the change of each one raised its own notice.
    EXPECT_EQ(clearAllNotices, 2);
    EXPECT_TRUE(study.facet.ClearAllCmd().CanExecute(everyRow));
    EXPECT_EQ(NumbersOf(study.studyBodies), (std::vector<std::int32_t>{4, 5}));

    study.facet.ClearAllCmd().Execute(everyRow);
    EXPECT_TRUE(study.studyBodies.empty());
}

}  // namespace
