/*
 * Pins down the signals the two list models send. Log turns them into short strings such as
 * "changed 4-4 [check]", and Take returns those gathered since the previous call, so one step can
 * be judged at a time. MetricFacet feeds a flat CheckListModel; BodiesFacet feeds
 * GroupedBodiesModel, where headers and the bodies of open groups share one row numbering and
 * folding inserts or removes rows. A model tester runs alongside and reports inconsistencies as
 * warnings.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CollectionModelChanges.h"
#include "SelectionTestSupport.h"
#include "study_selection/BodySelectionFacet.h"
#include "study_selection/CheckListModel.h"
#include "study_selection/GroupedBodiesModel.h"
#include "study_selection/MetricSelectionFacet.h"
#include "study_selection/SelectableEphemerisMetric.h"

namespace {

using namespace selection_test;
using namespace Ulzo::EphemerisEngine;
using Ulzo::Presets::BodyListCategory;
using namespace Ulzo::StudySelection;

std::string RoleName(int role) {
    switch (role) {
        case Qt::DisplayRole:
            return "display";
        case Qt::CheckStateRole:
            return "check";
        case CheckListModel::IsRowEnabledRole:
            return "enabled";
        case CheckListModel::IsExpandedRole:
            return "expanded";
        default:
            // An unlisted role appears as its number, so an unexpected one shows up in the
            // comparison instead of vanishing.
            return std::to_string(role);
    }
}

struct Log : collection_model_changes::SignalLog {
    explicit Log(QAbstractItemModel& model) : SignalLog(model, RoleName) {}
};

// Reads what the list displays at the moment: headers count as rows, and bodies in folded groups
// are absent.
std::vector<std::string> Shown(const CheckListModel& model) {
    std::vector<std::string> names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.push_back(model.data(model.index(row), Qt::DisplayRole).toString().toStdString());
    return names;
}

// Hands over the five rows in a single call and does not activate the facet; the tests using it
// look at the model and the rows, not at the stored metrics.
struct MetricFacet {
    MetricFacet() {
        std::vector<std::shared_ptr<SelectableEphemerisMetric>> rows;
        for (int value = 0; value <= 4; ++value) {
            const auto metric = static_cast<EphemerisMetric>(value);
            rows.push_back(std::make_shared<SelectableEphemerisMetric>(
                metric, SelectableEphemerisMetric::GetDisplayName(metric, ReferencePlane::Ecliptic)));
        }
        facet.Populate(rows);
    }

    // Valid while the rows stand in enum order, as the constructor adds them; the expected row
    // numbers in the tests rest on the same order.
    SelectableEphemerisMetric& Row(EphemerisMetric metric) { return *facet.Items()[static_cast<std::size_t>(metric)]; }

    std::vector<EphemerisMetric> metrics;
    MetricSelectionFacet<SelectableEphemerisMetric, EphemerisMetric> facet{
        metrics, [](const SelectableEphemerisMetric& row) { return row.Metric(); }, [] {}};
};

TEST(CheckListModel, EachRowChangeNamesOnlyItsRowAndTheRolesItTouched) {
    MetricFacet study;
    CheckListModel& model = study.facet.Model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    Log log(model);

    // The steps build on one another: the fourth needs the block set by the third, and the last
    // repeats the lock to show that an unchanged value sends nothing. Row numbers are enum values,
    // so Speed is 4-4 and Latitude 2-2, while the lock touches the full range 0-4.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { study.Row(EphemerisMetric::Speed).SetIsSelected(true); }, "changed 4-4 [check]"},
        {[&] { study.Row(EphemerisMetric::Latitude).SetName("Declination"); }, "changed 2-2 [display]"},
        {[&] { study.Row(EphemerisMetric::SignPosition).SetIsAvailable(false); }, "changed 1-1 [enabled]"},
        // A blocked row keeps the user's choice, and says so though its tick stays.
        {[&] { study.Row(EphemerisMetric::SignPosition).SetIsSelected(true); }, "changed 1-1 [check]"},
        {[&] { model.SetIsLocked(true); }, "changed 0-4 [enabled]"},
        {[&] { model.SetIsLocked(true); }, ""},
    };
    for (const auto& [change, expected] : cases) {
        change();
        // An empty text stands for no signal at all, so it becomes an empty list and not a list
        // with one empty string.
        EXPECT_EQ(log.Take(), expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    }
    EXPECT_EQ(Shown(model)[2], "Declination");
    EXPECT_EQ(model.data(model.index(4), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(model.flags(model.index(0)) & Qt::ItemIsUserCheckable) << "locked";
    // The lock has to hold for direct writes too, not just in the flags a view consults.
    EXPECT_FALSE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));

    // Lifting the lock frees row 0, but row 1 stays disabled because its own availability is still
    // false.
    model.SetIsLocked(false);
    EXPECT_FALSE(model.data(model.index(1), CheckListModel::IsRowEnabledRole).toBool()) << "still blocked by the gate";
    EXPECT_TRUE(model.flags(model.index(1)) & Qt::ItemIsSelectable) << "the menu's commands still reach it";
    ASSERT_TRUE(model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(study.Row(EphemerisMetric::Longitude).IsSelected());
}

TEST(CheckListModel, RowsComeAsOneInsertionAndGoWithTheirConnections) {
    MetricFacet study;
    CheckListModel& model = study.facet.Model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    Log log(model);
    // Keeps the row alive after the facet lets go of it, so it can be changed while outside the
    // model and then be added again.
    auto speed = study.facet.Items()[4];

    study.facet.Dispose();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"reset"});
    speed->SetIsSelected(true);
    EXPECT_TRUE(log.Take().empty()) << "a row that left is no longer heard";

    // Two rows in one call make a single insertion, and Speed is now row 0.
    study.facet.Populate({speed, std::make_shared<SelectableEphemerisMetric>(EphemerisMetric::Distance, "Distance")});
    EXPECT_EQ(log.Take(), std::vector<std::string>{"inserted 0-1"});
    speed->SetIsSelected(false);
    // Exactly one signal, with the new row number: the returning row is connected once and its old
    // position is forgotten.
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed 0-0 [check]"});
}

struct BodiesFacet {
    BodiesFacet() {
        facet.Populate(GeoBodies());
        facet.Activate();
    }

    std::shared_ptr<SelectableBodyGroup> Group(const std::string& name) const {
        // Model() is not callable on a const facet, hence the cast; nothing is modified through it
        // here.
        const GroupedBodiesModel& model = const_cast<BodySelectionFacet&>(facet).Model();
        for (int row = 0; row < model.rowCount(); ++row)
            if (auto group = model.GroupAt(row); group && group->Name() == name) return group;
        return nullptr;
    }

    // Gives -1 for a name that is not on display, which includes a body inside a folded group.
    int RowOf(const std::string& name) const {
        const auto names = Shown(const_cast<BodySelectionFacet&>(facet).Model());
        const auto it = std::find(names.begin(), names.end(), name);
        return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    }

    std::vector<Ulzo::EphemerisEngine::Body> studyBodies;
    BodySelectionFacet facet{[] { return false; }, std::make_shared<FakePresetManager>(),      BodyListCategory::Single,
                             studyBodies,          std::make_shared<FakeStudyDialogService>(), [] {}};
};

TEST(GroupedBodiesModel, FoldingMovesExactlyTheGroupsRowsAndTicksRedrawOnlyTheirRow) {
    BodiesFacet study;
    GroupedBodiesModel& model = study.facet.Model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    Log log(model);
    // With no body checked, only the Planets group starts open, so its ten bodies are the only
    // ones on show besides the headers.
    ASSERT_EQ(model.rowCount(), 8 + 10) << "eight headers and the ten planets";
    const int planets = study.RowOf("Planets");
    const int centaurs = study.RowOf("Centaurs");
    std::vector<const SelectableBodyGroup*> toggling;
    QObject::connect(&model, &GroupedBodiesModel::GroupToggling, &model,
                     [&toggling](const SelectableBodyGroup* group) { toggling.push_back(group); });

    // Folding removes the ten rows below the header first and then reports the header's own
    // change; the header keeps its row number.
    study.Group("Planets")->SetIsExpanded(false);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "removed " + std::to_string(planets + 1) + "-" + std::to_string(planets + 10),
                              "changed " + std::to_string(planets) + "-" + std::to_string(planets) + " [expanded]"}));
    EXPECT_FALSE(model.data(model.index(planets), CheckListModel::IsExpandedRole).toBool());
    EXPECT_FALSE(model.flags(model.index(planets)) & Qt::ItemIsSelectable) << "a header never takes the highlight";

    // Centaurs stands below Planets, so the fold above moved it up by the ten removed rows.
    const int centaursNow = centaurs - 10;
    study.Group("Centaurs")->SetIsExpanded(true);
    const auto centaurRows = log.Take();
    ASSERT_EQ(centaurRows.size(), 2u);
    // Only the start of the range is compared, which keeps the test independent of how many
    // centaurs the table holds.
    EXPECT_EQ(centaurRows[0].rfind("inserted " + std::to_string(centaursNow + 1) + "-", 0), 0u) << centaurRows[0];
    EXPECT_EQ(model.data(model.index(centaursNow + 1), Qt::DisplayRole).toString(), "Chiron");
    EXPECT_EQ(toggling,
              (std::vector<const SelectableBodyGroup*>{study.Group("Planets").get(), study.Group("Centaurs").get()}));

    const int chiron = study.RowOf("Chiron");
    ASSERT_TRUE(model.setData(model.index(chiron), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(log.Take(), std::vector<std::string>{"changed " + std::to_string(chiron) + "-" + std::to_string(chiron) +
                                                   " [check]"});
    // The tick made through the model reached the study; 15 is Chiron's number.
    EXPECT_EQ(NumbersOf(study.studyBodies), std::vector<std::int32_t>{15});

    // A body folded away is still ticked by the commands, unseen by the list.
    Check(study.facet.Items(), {4});
    EXPECT_TRUE(log.Take().empty());
}

TEST(GroupedBodiesModel, ATableSwitchRebuildsOnceAndKeepsTheFoldsOfGroupsSeenBefore) {
    BodiesFacet study;
    GroupedBodiesModel& model = study.facet.Model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // Both folds are set against their defaults, since Planets start open and Uranians closed;
    // fresh groups after the switch could not pass by accident.
    study.Group("Planets")->SetIsExpanded(false);
    study.Group("Uranians")->SetIsExpanded(true);
    Log log(model);

    study.facet.Populate(HelioBodies());

    EXPECT_EQ(log.Take(), std::vector<std::string>{"reset"});
    EXPECT_FALSE(study.Group("Diurnal Angles"));
    EXPECT_FALSE(study.Group("Planets")->IsExpanded());
    EXPECT_TRUE(study.Group("Uranians")->IsExpanded());
    // A body can be found here only while its group is open, so this also shows that the Uranians'
    // rows are really on display.
    EXPECT_GE(study.RowOf("Poseidon"), 0);
    // Bodies() counts the folded ones as well, unlike rowCount().
    EXPECT_EQ(model.Bodies().size(), HelioBodies().size());
}

}  // namespace
