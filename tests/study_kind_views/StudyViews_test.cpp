/*
 * Tests the study view as a whole: how it is made for a kind of study, and how its name box,
 * lists, grid, statistics and chart stay in step with the study. The fixture finds the kind from
 * the study's class, lets the catalog make the view, binds it and then shows it. Most tests change
 * one side, the widget or the study, and read the other straight away. The chart is the exception,
 * as its series are awaited through the event loop.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "ViewsHarness.h"
#include "controls/WidgetMarkers.h"
#include "chart_views/ChartView.h"
#include "study_kind_views/DateTimeCellDelegate.h"
#include "study_kind_views/EphemeridesStudyViews.h"
#include "study_lists/GroupedSelectableBodiesListBox.h"
#include "study_lists/SelectableMetricsListBox.h"
#include "study_views/BasicEphemerisSettingsPanel.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/RecordStatsView.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyExecutionButtonBar.h"

using namespace ViewsTest;
using Ulzo::StudyKindViews::EphemeridesStudyView;
using Ulzo::WorkspaceModels::StudyTypeCatalog;

namespace {

class StudyViewsTest : public testing::Test {
protected:
    // The view the study area would build for the study, shown as it shows it:
    // given its study first, then on screen.
    std::unique_ptr<EphemeridesStudyView> ShowViewOf(const std::shared_ptr<VM::EphemeridesStudyViewModel>& study) {
        // Owned from here on. It is empty when no view could be made, so callers assert it before
        // use.
        std::unique_ptr<EphemeridesStudyView> view(BuildViewOf(*study));
        if (!view) return view;
        view->setViewModel(study.get());
        view->resize(1200, 700);
        view->show();
        return view;
    }

    // The view of the study's kind, as the catalog makes it.
    EphemeridesStudyView* BuildViewOf(VM::EphemeridesStudyViewModel& study) {
        Ulzo::StudyKindViews::RegisterStudyViewTypes();
        // typeid on the reference yields the study's actual class, not the declared base, and that
        // class is what the catalog searches by.
        const auto* kind = StudyTypeCatalog::FindByViewModelType(typeid(study));
        // Only functions returning void can use ASSERT macros, so this helper records the failure
        // and then returns null by hand.
        EXPECT_NE(kind, nullptr);
        if (!kind) return nullptr;
        QWidget* built = kind->CreateView(harness.Views());
        auto* view = qobject_cast<EphemeridesStudyView*>(built);
        EXPECT_NE(view, nullptr);
        // After a failed cast nobody else owns the widget, so it is deleted here; deleting null
        // does no harm.
        if (!view) delete built;
        return view;
    }

    // Goes through the columns in the grid's own order, not the order shown, and returns the first
    // match or -1.
    static int ColumnOf(const Ulzo::StudyViews::RecordsDataGrid& grid, const char* identifier) {
        for (std::size_t column = 0; column < grid.ColumnCount(); ++column)
            if (grid.ColumnIdentifier(column) == identifier) return static_cast<int>(column);
        return -1;
    }

    // A member of the fixture, so it outlives the studies and views that are locals of the tests.
    ViewsHarness harness;
};

}  // namespace

TEST_F(StudyViewsTest, EachKindGetsItsOwnViewNamedForItAndBoundToTheStudy) {
    const struct {
        const Ulzo::WorkspaceModels::StudyTypeDescriptor& kind;
        // type_info cannot be copied, so the table refers to it and the comparison wraps it in a
        // type_index.
        const std::type_info& viewType;
        const char* viewName;
        const char* statsName;
        const char* layoutName;
    } cases[] = {
        {StudyTypeCatalog::GeocentricEphemerides(), typeid(Ulzo::StudyKindViews::GeocentricEphemeridesStudyView),
         "GeocentricEphemeridesStudyViewControl", "GeocentricRecordStats", "GeocentricEphemeridesDataGridLayout"},
        {StudyTypeCatalog::TopocentricEphemerides(), typeid(Ulzo::StudyKindViews::TopocentricEphemeridesStudyView),
         "TopocentricEphemeridesStudyViewControl", "TopocentricRecordStats", "TopocentricEphemeridesDataGridLayout"},
        {StudyTypeCatalog::HeliocentricEphemerides(), typeid(Ulzo::StudyKindViews::HeliocentricEphemeridesStudyView),
         "HeliocentricEphemeridesStudyViewControl", "HeliocentricRecordStats", "HeliocentricEphemeridesDataGridLayout"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.viewName);
        auto study = harness.MakeStudy(c.kind);
        study->SetName("Kind study");
        auto view = ShowViewOf(study);
        ASSERT_TRUE(view);
        // Dereferencing gives the class of the view actually made, though the pointer is of the
        // common base type.
        EXPECT_EQ(std::type_index(typeid(*view)), std::type_index(c.viewType));
        EXPECT_EQ(view->objectName(), QString::fromLatin1(c.viewName));
        EXPECT_EQ(view->RecordStats->objectName(), QString::fromLatin1(c.statsName));
        EXPECT_EQ(view->DataGridLayoutManager()->LayoutName(), c.layoutName);
        // Both must hold the same manager, or a layout changed through the one would not reach the
        // other.
        EXPECT_EQ(view->RecordsDataGrid->DataGridLayoutManager(), view->DataGridLayoutManager());

        EXPECT_EQ(view->StudyNameTextBox->text(), QStringLiteral("Kind study"));
        EXPECT_EQ(view->BasicEphemerisSettingsPanel->viewModel(), study.get());
        EXPECT_EQ(view->EphemerisDateRangePanel->viewModel(), study.get());
        EXPECT_EQ(view->StudyExecutionButtonBar->viewModel(), study.get());
        EXPECT_EQ(view->StudyExecutionButtonBar->RecordsGrid(), view->RecordsDataGrid);
        EXPECT_EQ(view->BodiesListBox->Header(), QStringLiteral("Bodies"));
        // Comparing addresses shows that the list works on the study's own model, not on a copy
        // that could fall out of step.
        EXPECT_EQ(view->BodiesListBox->BodiesModel(), &study->Bodies().Model());
        EXPECT_EQ(view->MetricsListBox->Header(), QStringLiteral("Metrics"));
        EXPECT_EQ(view->MetricsListBox->MetricsModel(), &study->Metrics().Model());
        EXPECT_EQ(view->RecordsDataGrid->LayoutHolder(), study.get());
        EXPECT_EQ(view->RecordsDataGrid->CopyEventDateCmd(), &study->CopyRecordDateCmd());
        EXPECT_EQ(view->RecordsDataGrid->CopyEventDateTimeCmd(), &study->CopyRecordDateTimeCmd());
        EXPECT_EQ(view->findChild<QWidget*>(QStringLiteral("RecordsDataGrid")), view->RecordsDataGrid);

        // "Date Time" first, the metric columns after it.
        const auto& grid = *view->RecordsDataGrid;
        ASSERT_GT(grid.ColumnCount(), 1u);
        EXPECT_EQ(grid.ColumnHeader(grid.VisibleColumnsInDisplayOrder().front()), QStringLiteral("Date Time"));
        // The display index is the place on screen, which can differ from the column's number once
        // columns are moved.
        EXPECT_EQ(grid.ColumnDisplayIndex(static_cast<std::size_t>(ColumnOf(grid, "DateTime"))), 0);
        // Column 0 is the Date Time, so metric 0 stands in column 1 and the two numberings are one
        // apart.
        EXPECT_EQ(grid.ColumnIdentifier(1), "RecordMetrics[0]");
        // The study is disposed while its view still stands. At the end of the scope the view,
        // declared later, is destroyed before the study it points to.
        study->Dispose();
    }
}

TEST_F(StudyViewsTest, TheNameFollowsEachKeystrokeAndTheStudysOwnChanges) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    // Emptied first, so that the typed letters make up the whole name.
    view->StudyNameTextBox->clear();
    QTest::keyClick(view->StudyNameTextBox, Qt::Key_M);
    // The name is already there after one key, without Enter or a change of focus; the next three
    // keys extend it from "m" to "mars".
    EXPECT_EQ(study->Name(), "m");
    QTest::keyClicks(view->StudyNameTextBox, "ars");
    EXPECT_EQ(study->Name(), "mars");

    // The other direction: a name set in the study replaces the text in the box.
    study->SetName("Venus");
    EXPECT_EQ(view->StudyNameTextBox->text(), QStringLiteral("Venus"));
    study->Dispose();
}

TEST_F(StudyViewsTest, ALockedStudyLocksTheBodiesButNotTheMetrics) {
    auto study = harness.MakeStudy(StudyTypeCatalog::TopocentricEphemerides());
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->BodiesListBox->IsLocked());
    study->SetIsLocked(true);
    EXPECT_TRUE(view->BodiesListBox->IsLocked());
    EXPECT_FALSE(view->MetricsListBox->IsLocked());
    // Unlocking is checked too, so a view that only ever locked would fail.
    study->SetIsLocked(false);
    EXPECT_FALSE(view->BodiesListBox->IsLocked());
    study->Dispose();
}

TEST_F(StudyViewsTest, TheListThatKeepsTheStudyFromRunningSaysWhy) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    // With bodies present, the missing metrics are the reason under test here.
    ASSERT_FALSE(study->Bodies().Items().empty());
    EXPECT_EQ(view->MetricsListBox->toolTip(), QString());
    for (const auto& row : study->Metrics().ItemsSnapshot()) row->SetIsSelected(false);
    EXPECT_EQ(view->MetricsListBox->toolTip(), QStringLiteral("Choose at least one metric."));
    // The reason appears on the list that causes it and leaves the other list without a tooltip.
    EXPECT_EQ(view->BodiesListBox->toolTip(), QString());
    // Only the start is compared, so the button may add more text after the reason.
    EXPECT_TRUE(view->StudyExecutionButtonBar->RunButton()->toolTip().startsWith(
        QStringLiteral("Choose at least one metric.")));
    EXPECT_FALSE(view->StudyExecutionButtonBar->RunButton()->isEnabled());
    // Selecting a single metric is enough to clear the reason again.
    study->Metrics().Items()[2]->SetIsSelected(true);
    EXPECT_EQ(view->MetricsListBox->toolTip(), QString());
    study->Dispose();
}

TEST_F(StudyViewsTest, TheDateTimeColumnKeepsItsWidthRangeAndItsPlace) {
    auto study = harness.MakeStudy(StudyTypeCatalog::HeliocentricEphemerides());
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    auto& grid = *view->RecordsDataGrid;
    QHeaderView& header = *grid.horizontalHeader();
    const int dateTime = ColumnOf(grid, "DateTime");
    ASSERT_EQ(dateTime, 0);
    EXPECT_EQ(grid.Records().Column(dateTime).MinWidth, 160);
    EXPECT_EQ(grid.Records().Column(dateTime).MaxWidth, 175);
    // The column starts at its minimum. Asking for 400 then gives the maximum of 175, and asking
    // for 20 gives 160 again.
    EXPECT_EQ(header.sectionSize(dateTime), 160);
    header.resizeSection(dateTime, 400);
    EXPECT_EQ(header.sectionSize(dateTime), 175);
    header.resizeSection(dateTime, 20);
    EXPECT_EQ(header.sectionSize(dateTime), 160);
    EXPECT_FALSE(grid.isSortingEnabled());
    EXPECT_EQ(grid.editTriggers(), QAbstractItemView::NoEditTriggers);

    // A press on its header holds every column in place until the release;
    // the metric columns can still be dragged.
    const QPoint onDateTime(header.sectionViewportPosition(dateTime) + 5, header.height() / 2);
    // Sent to the viewport because that is the widget of a header that receives the mouse.
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, onDateTime);
    EXPECT_FALSE(header.sectionsMovable());
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, onDateTime);
    EXPECT_TRUE(header.sectionsMovable());

    // A column dropped in front of it goes behind it.
    header.moveSection(header.visualIndex(2), 0);
    // visualIndex takes a column's number and gives its place on screen. Column 2 was sent to
    // place 0 but ends at 1, while the Date Time keeps 0.
    EXPECT_EQ(header.visualIndex(dateTime), 0);
    EXPECT_EQ(header.visualIndex(2), 1);
    study->Dispose();
}

TEST_F(StudyViewsTest, DateTimeCellsShowTheLongFormOfTheCulture) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    // The UTC and local times are an hour apart, 12:04:05 and 13:04:05, so the expected text shows
    // which one the cell uses. The record is added before the view exists, so the grid has to pick
    // it up when it is bound.
    study->Records().Add(Record(SE::DateTimeUTC(2024, 1, 5, 12, 4, 5), SE::MakeLocalDateTime(2024, 1, 5, 13, 4, 5),
                                Ulzo::Records::RecordType::GeocentricEphemeris, "Geocentric", {"1"}));
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    auto& grid = *view->RecordsDataGrid;
    auto* delegate = dynamic_cast<Ulzo::StudyKindViews::DateTimeCellDelegate*>(grid.itemDelegateForColumn(0));
    // The cast gives null if the column has another delegate, which would otherwise be
    // dereferenced below.
    ASSERT_NE(delegate, nullptr);
    EXPECT_EQ(delegate->Text(grid.Records().index(0, 0)), QStringLiteral("Jan 05, 2024 13:04:05"));
    study->Dispose();
}

TEST_F(StudyViewsTest, TheGridsSelectionAndTheStudysSelectedRecordFollowEachOther) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    // Record i carries its own number as its metric text, so "1" and "2" below identify the record
    // selected.
    for (int i = 0; i < 3; ++i) study->Records().Add(ScriptedStudy::MakeRecord(i));
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    auto& grid = *view->RecordsDataGrid;

    grid.SelectRow(1);
    ASSERT_TRUE(study->SelectedRecord().has_value());
    EXPECT_EQ(study->SelectedRecord()->RecordMetrics(), std::vector<std::string>{"1"});

    // This is a newly made record, not the one stored, so the grid has to find its row by
    // comparing values.
    study->SetSelectedRecord(ScriptedStudy::MakeRecord(2));
    ASSERT_NE(grid.SelectedRecord(), nullptr);
    EXPECT_EQ(grid.SelectedRecord()->RecordMetrics(), std::vector<std::string>{"2"});

    // A selection the grid drops while the study holds records is kept.
    grid.clearSelection();
    ASSERT_TRUE(study->SelectedRecord().has_value());
    EXPECT_EQ(study->SelectedRecord()->RecordMetrics(), std::vector<std::string>{"2"});
    study->Dispose();
}

TEST_F(StudyViewsTest, StatisticsFollowTheRunAndEachViewsBarFindsItsOwnGrid) {
    auto first = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    // A second study of the same kind with its view open at the same time: a bar that searched
    // beyond its own view could pick up the wrong grid.
    auto second = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    auto firstView = ShowViewOf(first);
    auto secondView = ShowViewOf(second);
    ASSERT_TRUE(firstView && secondView);
    EXPECT_EQ(firstView->StudyExecutionButtonBar->RecordsGrid(), firstView->RecordsDataGrid);
    EXPECT_EQ(secondView->StudyExecutionButtonBar->RecordsGrid(), secondView->RecordsDataGrid);

    // The count is handed over as finished text, and the statistics show it with its separator
    // unchanged.
    first->SetRecordCount("1,234");
    first->SetIsRunComplete(true);
    EXPECT_EQ(firstView->RecordStats->RecordCount(), QStringLiteral("1,234"));
    EXPECT_TRUE(firstView->RecordStats->IsRunComplete());
    // Only the first study has completed a run, so the second view must not react.
    EXPECT_FALSE(secondView->RecordStats->IsRunComplete());
    first->Dispose();
    second->Dispose();
}

// Each making of the columns measures every header again; a first show made
// them twice.
TEST_F(StudyViewsTest, AFirstShowMakesTheStudysColumnsOnce) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    std::unique_ptr<EphemeridesStudyView> view(BuildViewOf(*study));
    auto* studyView = view.get();
    ASSERT_NE(studyView, nullptr);
    view->setViewModel(study.get());
    // Counting starts after the binding and before the show, so only columns inserted while the
    // view is sized and shown are counted.
    int madeColumns = 0;
    QObject::connect(studyView->RecordsDataGrid->model(), &QAbstractItemModel::columnsInserted,
                     [&madeColumns] { ++madeColumns; });
    view->resize(1200, 700);
    view->show();
    // More than the Date Time column must be there, so that the single insertion is known to have
    // brought the metrics.
    EXPECT_GT(studyView->RecordsDataGrid->ColumnCount(), 1u);
    EXPECT_EQ(madeColumns, 1);
    study->Dispose();
}

TEST_F(StudyViewsTest, WithoutAViewModelTheViewStaysAtItsDefaults) {
    Ulzo::StudyKindViews::GeocentricEphemeridesStudyView view(harness.Views());
    // Null is a valid binding, and the panels inside the view receive it as well.
    view.setViewModel(nullptr);
    view.show();
    EXPECT_EQ(view.viewModel(), nullptr);
    EXPECT_EQ(view.BasicEphemerisSettingsPanel->viewModel(), nullptr);
    // What remains is the Date Time column; the metric columns come only with a study.
    EXPECT_EQ(view.RecordsDataGrid->ColumnCount(), 1u);
    EXPECT_TRUE(view.StudyNameTextBox->text().isEmpty());
    EXPECT_NE(view.FindResource(QStringLiteral("BoolToOpacityConverter")), nullptr);
    // Asking twice must give the same object, so the resource is kept and not made anew for each
    // request.
    EXPECT_EQ(view.FindResource(QStringLiteral("BoolToOpacityConverter")),
              view.FindResource(QStringLiteral("BoolToOpacityConverter")));
}

// The Chart tab stands after the records' and the events' and reads the study's records
// once they stop arriving, lets go of them with the records, and keeps its
// reference lines in the study.
TEST_F(StudyViewsTest, TheChartTabFollowsTheRecordsAndKeepsTheReferenceLinesInTheStudy) {
    auto study = harness.MakeStudy(StudyTypeCatalog::GeocentricEphemerides());
    auto view = ShowViewOf(study);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->ResultsTabs->count(), 3);
    EXPECT_EQ(view->ResultsTabs->tabText(0), QStringLiteral("Records"));
    EXPECT_EQ(view->ResultsTabs->tabText(2), QStringLiteral("Chart"));
    auto& chart = *view->Chart;
    view->ResultsTabs->setCurrentWidget(&chart);

    for (int i = 0; i < 3; ++i) study->Records().Add(ScriptedStudy::MakeRecord(i));
    EXPECT_FALSE(chart.Canvas->Scene().Data) << "the old series go at once";
    // Runs the event loop while waiting, as the series are read in a later turn. It gives up after
    // Qt's default time limit instead of hanging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chart.Canvas->Scene().Data != nullptr; }));
    EXPECT_EQ(chart.Canvas->Scene().Data->Times.Size(), 3U);
    study->Records().ClearRecords();
    // Checked without waiting: clearing the records has to release the series within the call.
    EXPECT_FALSE(chart.Canvas->Scene().Data);

    // Cleared first, so that the dirty mark checked below can only come from the edited lines.
    study->SetIsDirty(false);
    chart.ReferenceLinesBox->setText(QStringLiteral("12.5; 300"));
    // setText does not emit this signal, so it is sent by hand to stand for the user leaving the
    // box.
    emit chart.ReferenceLinesBox->editingFinished();
    // The semicolon separates the values, so "12.5; 300" becomes 12.5 and 300.
    EXPECT_EQ(study->ChartReferenceLines(), (std::vector<double>{12.5, 300}));
    EXPECT_TRUE(study->IsDirty());
    study->SetChartReferenceLines({7});
    EXPECT_EQ(chart.ReferenceLines(), std::vector<double>{7});
    // On the way back the value 7 is written without decimals.
    EXPECT_EQ(chart.ReferenceLinesBox->text(), QStringLiteral("7"));
    study->Dispose();
}
