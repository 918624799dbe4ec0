/*
 * Tests presets of body numbers against a body facet: capturing the checked bodies, replacing,
 * applying, and clearing the default. Requests go through the facet's own PresetCommands or a
 * second manager built over the same rows, while fakes record what reaches the preset store and
 * supply the dialog's answer. Tests that read studyBodies activate the facet through Show first,
 * since writing back starts with activation.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "SelectionTestSupport.h"
#include "study_selection/BodySelectionFacet.h"

namespace {

using namespace selection_test;
using Ulzo::EphemerisEngine::Body;
using Ulzo::Presets::BodyListCategory;
using namespace Ulzo::StudySelection;

struct PresetFixture : ::testing::Test {
    void Show(const std::vector<Body>& table) {
        facet.Populate(table);
        facet.Activate();
    }

    PresetPtr PresetOf(std::vector<std::int32_t> numbers) { return std::make_shared<Preset>("P", std::move(numbers)); }

    // Read through a lambda at call time, so a test can lock the study after everything is built.
    bool locked = false;
    std::vector<Body> studyBodies;
    std::shared_ptr<FakePresetManager> presets = std::make_shared<FakePresetManager>();
    std::shared_ptr<FakeStudyDialogService> dialogs = std::make_shared<FakeStudyDialogService>();
    BodySelectionFacet facet{[this] { return locked; }, presets, BodyListCategory::Single, studyBodies, dialogs, [] {}};
    // Works on the facet's own rows, so it has to be declared after the facet.
    SelectableBodiesPresetCommandManager manager{presets, dialogs, [this] { return locked; }, facet.Items(),
                                                 BodyListCategory::Single};
};

TEST_F(PresetFixture, NewPresetCapturesCheckedNumbersAscending) {
    Show(GeoBodies());
    // Table order is Moon 1, Sun 0, Mars 4; the captured preset must be sorted to 0, 1, 4 instead.
    Check(facet.Items(), {1, 0, 4});
    dialogs->answer = "Lights and Mars";

    facet.PresetCommands().NewCmd().Execute();

    ASSERT_EQ(presets->Presets().Count(), 1u);
    const auto& preset = presets->Presets()[0];
    EXPECT_EQ(preset->Name(), "Lights and Mars");
    EXPECT_EQ(preset->BodyNumbers(), (std::vector<std::int32_t>{0, 1, 4}));
    EXPECT_EQ(preset->Category(), BodyListCategory::Single);
    EXPECT_FALSE(preset->IsDefault());
}

TEST_F(PresetFixture, ApplyChecksExactlyTheOfferedBodiesWithSunAndEarthStandingIn) {
    struct Case {
        const std::vector<Body>* table;
        std::vector<std::int32_t> preset;
        std::vector<std::int32_t> checked;  // in table order
    };
    // On the heliocentric table 0 becomes 14, 1 is not offered and drops out, and 4 stays, giving
    // 14, 4. The geocentric table turns 14 back into 0. Unknown numbers and an empty preset both
    // leave nothing checked.
    const Case cases[] = {
        {&HelioBodies(), {0, 1, 4}, {14, 4}},
        {&GeoBodies(), {14, 4}, {0, 4}},
        {&GeoBodies(), {999, 12345}, {}},
        {&GeoBodies(), {}, {}},
    };
    for (const auto& c : cases) {
        facet.Populate(*c.table);
        Check(facet.Items(), {2, 3, 9});  // something else checked beforehand
        manager.ApplyPreset(PresetOf(c.preset));
        EXPECT_EQ(CheckedNumbers(facet.Items()), c.checked);
    }
}

TEST_F(PresetFixture, ApplyRewritesTheStudyAndIsQuietTheSecondTime) {
    Show(GeoBodies());
    const auto preset = PresetOf({4, 1});
    facet.ApplyPreset(preset);
    // The preset lists 4 before 1, but the study receives the bodies in table order.
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{1, 4}));

    QSignalSpy changed(&facet.Model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&facet.Model(), &QAbstractItemModel::modelReset);
    facet.ApplyPreset(preset);
    // The rows already match the preset, so a second apply must not touch the model at all.
    EXPECT_EQ(changed.count() + reset.count(), 0);
}

TEST_F(PresetFixture, LockedStudyRefusesTheMenuButTheFacetStillApplies) {
    Show(GeoBodies());
    locked = true;
    const auto preset = PresetOf({4});

    // Execute is called without asking CanExecute, so the command itself has to honour the lock.
    facet.PresetCommands().ApplyCmd().Execute(preset);
    EXPECT_TRUE(studyBodies.empty());
    EXPECT_FALSE(facet.PresetCommands().NewCmd().CanExecute());

    // Applying directly on the facet does not consult the lock.
    facet.ApplyPreset(preset);
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{4}));
}

TEST_F(PresetFixture, ReplaceKeepsNameAndCategoryAndTakesTheCheckedBodies) {
    Show(HelioBodies());
    Check(facet.Items(), {4, 14});
    auto existing = std::make_shared<Preset>("Outer", std::vector<std::int32_t>{9}, BodyListCategory::DualOuter);
    // Marks the old preset as default to show that the flag is not copied to the replacement,
    // unlike the name and the DualOuter category.
    existing->SetIsDefault(true);

    facet.PresetCommands().ReplaceCmd().Execute(existing);

    ASSERT_EQ(presets->replacements.size(), 1u);
    const auto& replacement = presets->replacements[0];
    EXPECT_EQ(replacement->Name(), "Outer");
    EXPECT_EQ(replacement->Category(), BodyListCategory::DualOuter);
    EXPECT_EQ(replacement->BodyNumbers(), (std::vector<std::int32_t>{4, 14}));
    EXPECT_FALSE(replacement->IsDefault());
}

TEST_F(PresetFixture, ClearDefaultClearsOnlyTheFacetsCategory) {
    facet.PresetCommands().ClearDefaultCmd().Execute();
    // One entry holding 0, the number under which the facet's Single category reaches the store.
    EXPECT_EQ(presets->clearedCategories, (std::vector<std::optional<std::int32_t>>{0}));
}

}  // namespace
