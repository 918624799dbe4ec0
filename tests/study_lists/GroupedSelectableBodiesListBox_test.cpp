/*
 * Drives the grouped list of bodies in a shown window, with a selection facet behind it and fakes
 * for presets and dialogs. A check made in the model passes through the facet into studyBodies,
 * where the tests read the result; a new table in the facet comes back as new model rows. Each
 * test starts with Bind, which fills the facet before the list is attached. A checked body belongs
 * to the study, while the highlight is the view's own selection and picks the rows that keys and
 * menu commands act on.
 */
#include "study_lists/GroupedSelectableBodiesListBox.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include "InkBounds.h"
#include "ListsTestSupport.h"
#include "study_lists/BodyGroupRowDelegate.h"
#include "study_lists/ListBoxSelectionFocusGuard.h"
#include "study_lists/SelectionListBindings.h"
#include "study_selection/BodySelectionFacet.h"

namespace {

using namespace selection_test;
using namespace lists_test;
using Ulzo::EphemerisEngine::Body;
using Ulzo::Presets::BodyListCategory;
using namespace Ulzo::StudyLists;
using namespace Ulzo::StudySelection;

// Members are destroyed in reverse order, so the model tester goes before the window, and the
// window before the facet its list shows.
struct BodiesList : ::testing::Test {
    void SetUp() override { window.Add(list); }

    // Populates the facet before marking the stored bodies, as the marks are set on its items, and
    // binds after that so the list can open its groups from finished check states.
    void Bind(const std::vector<Body>& table, std::vector<Body> stored = {}) {
        studyBodies = std::move(stored);
        facet.Populate(table);
        facet.BodiesManager().AssignBodySelections(studyBodies, facet.Items());
        facet.Activate();
        list->SetHeader(QStringLiteral("Bodies"));
        BindBodySelection(*list, facet);
        // Watches the model for the rest of the test and aborts the run when rows or signals break
        // the rules of Qt's item models.
        tester =
            std::make_unique<QAbstractItemModelTester>(&Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        ASSERT_TRUE(window.Show());
    }

    GroupedBodiesModel& Model() const { return *list->BodiesModel(); }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& row : Model().Rows()) names.push_back(row->Name());
        return names;
    }

    std::vector<std::string> ExpandedGroups() const {
        std::vector<std::string> names;
        for (const auto& row : Model().Rows())
            if (auto group = std::dynamic_pointer_cast<SelectableBodyGroup>(row); group && group->IsExpanded())
                names.push_back(group->Name());
        return names;
    }

    std::shared_ptr<SelectableBodyGroup> Group(const std::string& name) const {
        for (const auto& row : Model().Rows())
            if (auto group = std::dynamic_pointer_cast<SelectableBodyGroup>(row); group && group->Name() == name) return group;
        return nullptr;
    }

    // Bodies of folded groups are not in the model, so their names give an invalid index, just as
    // an unknown name does.
    QModelIndex IndexOf(const std::string& name) const {
        for (int i = 0; i < Model().rowCount(); ++i)
            if (Model().RowAt(i)->Name() == name) return Model().index(i);
        return {};
    }

    QPoint CentreOf(const std::string& name) const { return list->ListBox().visualRect(IndexOf(name)).center(); }

    // The facet's callback reads the current value, so a test can change it after Bind. The list
    // has its own lock, set with SetIsLocked.
    bool locked = false;
    std::vector<Body> studyBodies;
    std::shared_ptr<FakePresetManager> presets = std::make_shared<FakePresetManager>();
    BodySelectionFacet facet{[this] { return locked; }, presets, BodyListCategory::Single, studyBodies,
                             std::make_shared<FakeStudyDialogService>(), [] {}};
    Window window;
    GroupedSelectableBodiesListBox* list = new GroupedSelectableBodiesListBox;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(BodiesList, StartsWithPlanetsOpenWhenNothingIsChecked) {
    Bind(GeoBodies());
    EXPECT_EQ(ExpandedGroups(), std::vector<std::string>{"Planets"});
    EXPECT_EQ(Shown().size(), 8u + 10u) << "eight headers and the ten planets";
    EXPECT_EQ(Shown().front(), "Diurnal Angles");
    EXPECT_EQ(Model().data(IndexOf("Planets"), CheckListModel::AutomationIdRole).toString(), "PlanetsBodyGroup");
}

// Planets, which opens when nothing is checked, stays folded here.
TEST_F(BodiesList, OpensExactlyTheGroupsHoldingCheckedBodies) {
    Bind(GeoBodies(), {GeoBodies()[22]});  // Ceres
    EXPECT_EQ(ExpandedGroups(), std::vector<std::string>{"Asteroids"});
}

// A model reset would make the view drop its highlight and current row, so a check must not cause
// one.
TEST_F(BodiesList, CheckingABodyKeepsRowsAndExpansion) {
    Bind(GeoBodies());
    QSignalSpy resets(&Model(), &QAbstractItemModel::modelReset);
    const auto before = Shown();

    ASSERT_TRUE(Model().setData(IndexOf("Mars"), Qt::Checked, Qt::CheckStateRole));

    EXPECT_EQ(NumbersOf(studyBodies), std::vector<std::int32_t>{4});
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Model().data(IndexOf("Mars"), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
}

// Both changes made by hand outlive the switch: Planets stays folded and Uranians stays open,
// whatever a first display would choose.
TEST_F(BodiesList, TableSwitchRebuildsButKeepsTheExpansionOfGroupsSeenBefore) {
    Bind(GeoBodies());
    Group("Planets")->SetIsExpanded(false);
    Group("Uranians")->SetIsExpanded(true);
    Check(facet.Items(), {17});  // Ceres: its group was seen collapsed and stays so

    facet.Populate(HelioBodies());

    EXPECT_FALSE(Group("Diurnal Angles"));
    EXPECT_EQ(ExpandedGroups(), std::vector<std::string>{"Uranians"});
    EXPECT_NE(std::find(Shown().begin(), Shown().end(), "Poseidon"), Shown().end());
}

TEST_F(BodiesList, HeadersFoldByMouseAndKeysButNeverTakeTheHighlight) {
    Bind(GeoBodies());
    auto& view = list->ListBox();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CentreOf("Asteroids"));
    EXPECT_TRUE(Group("Asteroids")->IsExpanded());
    EXPECT_FALSE(view.selectionModel()->hasSelection());
    EXPECT_FALSE(list->RequestContextMenu(CentreOf("Asteroids")));

    view.setFocus();
    // NoUpdate makes the header the current row, which the keys act on, without trying to
    // highlight it. Left then folds, Space and Return toggle, and Right unfolds.
    view.selectionModel()->setCurrentIndex(IndexOf("Asteroids"), QItemSelectionModel::NoUpdate);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_FALSE(Group("Asteroids")->IsExpanded());
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(Group("Asteroids")->IsExpanded());
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_FALSE(Group("Asteroids")->IsExpanded());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_TRUE(Group("Asteroids")->IsExpanded());
    QTest::keyClick(&view, Qt::Key_Right);  // already open: the list moves on as usual
    EXPECT_TRUE(Group("Asteroids")->IsExpanded());

    view.selectAll();
    for (const auto& index : view.selectionModel()->selectedRows())
        EXPECT_FALSE(index.data(CheckListModel::IsGroupRole).toBool());
    // Without this the loop above would also pass on an empty selection.
    EXPECT_FALSE(view.selectionModel()->selectedRows().isEmpty());
}

// Mars has been on show since the list opened and does not count as entering, even when another
// group unfolds.
TEST_F(BodiesList, OnlyRowsRevealedByAnExpansionEnter) {
    Bind(GeoBodies());
    EXPECT_FALSE(list->IsEntering(IndexOf("Mars")));
    Group("Centaurs")->SetIsExpanded(true);
    EXPECT_TRUE(list->IsEntering(IndexOf("Chiron")));
    EXPECT_FALSE(list->IsEntering(IndexOf("Mars")));
    Group("Centaurs")->SetIsExpanded(false);
    EXPECT_FALSE(IndexOf("Chiron").isValid());
}

TEST_F(BodiesList, ExpandingTurnsTheChevronDownAndFadesTheRevealedRowsIn) {
    Bind(GeoBodies());
    auto* delegate = dynamic_cast<BodyGroupRowDelegate*>(list->ListBox().itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // The delegate is asked about a header by its automation id, not by its name.
    const QString centaurs = QString::fromStdString(Group("Centaurs")->AutomationId());
    // Measures the ink in a strip 15 pixels wide at the row's left edge, one pixel inside it,
    // where the chevron is drawn. A chevron pointing right is taller than wide, and one pointing
    // down is wider than tall.
    const auto chevronOf = [this](const std::string& group) {
        const QRect row = list->ListBox().visualRect(IndexOf(group));
        return InkBounds(list->ListBox().viewport()->grab().toImage(),
                         QRect(row.left() + 1, row.top() + 1, 15, row.height() - 2));
    };
    const QRect pointingRight = chevronOf("Centaurs");
    EXPECT_GT(pointingRight.height(), pointingRight.width());

    Group("Centaurs")->SetIsExpanded(true);
    // Asked straight after the change, before the test lets the event loop run, so the animation
    // must still be on its way to 90 degrees.
    EXPECT_LT(delegate->ChevronAngle(centaurs, true), 90) << "the chevron turns rather than jumps";
    EXPECT_LT(delegate->EntranceOpacity(), 1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return delegate->ChevronAngle(centaurs, true) == 90 && delegate->EntranceOpacity() == 1; }, 2000));
    const QRect pointingDown = chevronOf("Centaurs");
    EXPECT_GT(pointingDown.width(), pointingDown.height());

    Group("Centaurs")->SetIsExpanded(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return delegate->ChevronAngle(centaurs, false) == 0; }, 2000));
    EXPECT_EQ(chevronOf("Centaurs").size(), pointingRight.size());
}

// A heavier font makes the same text wider, so the ink of the drawn header is compared with the
// same word painted in the view's plain font.
TEST_F(BodiesList, AGroupNameIsDrawnHeavierThanABodyName) {
    Bind(GeoBodies());
    QListView& view = list->ListBox();
    const QImage image = view.viewport()->grab().toImage();
    const QRect group = view.visualRect(IndexOf("Planets"));
    const QRect nameArea(group.left() + 24, group.top() + 1, group.width() - 30, group.height() - 2);
    const QRect name = InkBounds(image, nameArea);
    QFont plain = view.font();
    QImage reference(nameArea.size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setFont(plain);
    painter.setPen(Qt::black);
    painter.drawText(reference.rect(), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Planets"));
    painter.end();
    EXPECT_GT(name.width(), InkBounds(reference, reference.rect()).width());
}

// The facet's own locked flag stays false here, so the refusals come from the list's lock alone.
// The menu still opens, though disabled, and folding goes on working because it changes nothing in
// the study.
TEST_F(BodiesList, LockDisablesRowsAndMenuButNotFolding) {
    Bind(GeoBodies());
    list->SetIsLocked(true);
    EXPECT_FALSE(Model().flags(IndexOf("Mars")) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(Model().setData(IndexOf("Mars"), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(list->RequestContextMenu(CentreOf("Mars")));
    EXPECT_FALSE(list->ContextMenu().isEnabled());
    list->ContextMenu().hide();

    QTest::mouseClick(list->ListBox().viewport(), Qt::LeftButton, {}, CentreOf("Asteroids"));
    EXPECT_TRUE(Group("Asteroids")->IsExpanded());
}

TEST_F(BodiesList, MenuCommandsActOnTheHighlightOrEveryRowAndTheHighlightEndsWithTheMenu) {
    Bind(GeoBodies());
    auto& view = list->ListBox();
    view.setFocus(Qt::TabFocusReason);
    view.selectionModel()->select(IndexOf("Mars"), QItemSelectionModel::Select);
    view.selectionModel()->select(IndexOf("Venus"), QItemSelectionModel::Select);

    ASSERT_TRUE(list->RequestContextMenu(CentreOf("Mars")));
    ActionNamed(list->ContextMenu(), "SelectBodiesMenuItem")->trigger();
    list->ContextMenu().hide();
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{3, 4}));
    // Once the menu's closing has been handled, behind what its command changed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.selectionModel()->hasSelection(); }, 1000));

    Group("Uranians")->SetIsExpanded(false);
    Check(facet.Items(), {47});  // Poseidon, not shown
    ASSERT_TRUE(list->RequestContextMenu(CentreOf("Mars")));
    // Clearing is not limited to the rows on show, so Poseidon in its folded group is cleared too.
    ActionNamed(list->ContextMenu(), "ClearAllBodiesMenuItem")->trigger();
    list->ContextMenu().hide();
    EXPECT_TRUE(studyBodies.empty());
}

TEST_F(BodiesList, PresetsSubmenuListsTheCategoryMarksTheDefaultAndApplies) {
    Bind(GeoBodies());
    auto inner = std::make_shared<Preset>("Inner", std::vector<std::int32_t>{2, 3});
    inner->SetIsDefault(true);
    presets->Presets().Add(inner);
    presets->Presets().Add(std::make_shared<Preset>("Dual", std::vector<std::int32_t>{4}, BodyListCategory::DualInner));

    // The submenu is filled when it is about to show, so the signal stands in for opening it and
    // must come after the presets are added. One action results, as the Dual preset belongs to
    // another category.
    emit list->PresetsMenu().aboutToShow();
    const auto actions = list->PresetsMenu().actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), "Inner");
    EXPECT_FALSE(actions[0]->icon().isNull());

    actions[0]->trigger();
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{2, 3}));
}

// Each highlighted row flips its own state: Moon and Mercury become checked and Mars, checked
// beforehand, becomes unchecked, giving 1 and 2. Were the view to handle the key as well, the
// current row Mars could flip back and 4 would return.
TEST_F(BodiesList, SpaceTogglesEveryHighlightedRowAndStopsThere) {
    Bind(GeoBodies());
    auto& view = list->ListBox();
    view.setFocus();
    for (const char* name : {"Moon", "Mercury", "Mars"}) view.selectionModel()->select(IndexOf(name), QItemSelectionModel::Select);
    Check(facet.Items(), {4});
    view.selectionModel()->setCurrentIndex(IndexOf("Mars"), QItemSelectionModel::NoUpdate);

    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{1, 2}));

    locked = true;
    list->SetIsLocked(true);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_EQ(NumbersOf(studyBodies), (std::vector<std::int32_t>{1, 2}));
}

TEST_F(BodiesList, FocusReturnsToTheRowAfterAChangeMadeInTheList) {
    Bind(GeoBodies());
    auto& view = list->ListBox();
    view.setFocus();
    ASSERT_TRUE(view.hasFocus());
    // A change made while the list has the focus notes the row, so the focus can be given back if
    // it is lost afterwards.
    ASSERT_TRUE(Model().setData(IndexOf("Mars"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(list->FocusGuard().HasPendingRow());

    window.elsewhere->setFocus();  // the focus drops out of the list
    QTRY_VERIFY(view.hasFocus());
    EXPECT_EQ(view.currentIndex(), IndexOf("Mars"));
    EXPECT_FALSE(list->FocusGuard().HasPendingRow());
}

TEST_F(BodiesList, ChangesMadeElsewhereDoNotPullTheFocusIn) {
    Bind(GeoBodies());
    window.elsewhere->setFocus();
    Check(facet.Items(), {4});
    facet.Populate(HelioBodies());
    EXPECT_FALSE(list->FocusGuard().HasPendingRow());
    // Waits for twice the restore delay, long enough for a restore to have happened had one been
    // planned. A false result is the wanted one: the focus did not move.
    EXPECT_FALSE(QTest::qWaitFor([&] { return !window.elsewhere->hasFocus(); },
                                 2 * Ulzo::StudyLists::ListBoxSelectionFocusGuard::FocusRestoreDelayMs))
        << "the focus stays where it was";
}

TEST_F(BodiesList, LeavingTheListClearsTheHighlightAndTabbingInHighlightsTheRow) {
    Bind(GeoBodies());
    auto& view = list->ListBox();
    view.setFocus();
    view.selectionModel()->setCurrentIndex(IndexOf("Mars"), QItemSelectionModel::Select);
    ASSERT_TRUE(view.selectionModel()->hasSelection());

    window.elsewhere->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(view.selectionModel()->hasSelection());

    // The current row outlives the loss of the highlight, which is how tabbing in can highlight
    // Mars again.
    view.setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view.selectionModel()->isSelected(IndexOf("Mars")));

    window.elsewhere->setFocus(Qt::TabFocusReason);
    view.setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(QTest::qWaitFor([&] { return view.selectionModel()->hasSelection(); }, 100))
        << "a click chooses its own highlight";
}

}  // namespace
