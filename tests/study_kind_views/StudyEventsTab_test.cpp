/*
 * Runs a real event search through the widgets of a study view and compares what the Events tab
 * shows with what the study holds. The fixture brings up the ephemeris, the worker pool, a study
 * and its view in that order, and the tests click through the panel and wait for the search.
 * Results travel from the workers into the study's events table, and from there through the list's
 * model to the screen. Two tests skip that last route's source and fill the table themselves, to
 * put chosen rows beyond the first slice.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <memory>

#include "ViewsHarness.h"
#include "Waiting.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "event_lists/EventsText.h"
#include "event_lists/ListedEvents.h"
#include "study_kind_views/EphemeridesStudyViews.h"
#include "study_views/EventChoicesRow.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyEventsPanel.h"
#include "workspace_models/StudyTypeCatalog.h"

using namespace ViewsTest;
using Ulzo::EphemerisEngine::SwissEphemerisThreadPool;
using Ulzo::Events::EventKind;
using Ulzo::StudyKindViews::EphemeridesStudyView;
using Ulzo::StudyViews::StudyEventsPanel;
using Ulzo::WorkspaceModels::StudyTypeCatalog;

namespace {

// A geocentric study of the Sun and Moon over January 2020, shown with its
// Events tab open, searching for real on four workers.
class StudyEventsTabTest : public testing::Test {
protected:
    // Setting up goes from the bottom up: a search needs the ephemeris and its pool, and the
    // catalog is asked for a view only after the view types are registered. If an assertion fails
    // here, the test body is skipped but TearDown still runs, so TearDown has to cope with an
    // empty view and study.
    void SetUp() override {
        // Keeps an ephemeris path set on the machine from deciding which data files the searches
        // use.
        unsetenv("SE_EPHE_PATH");
        ASSERT_TRUE(Ulzo::EphemerisEngine::EphemerisLifetime::Initialize().IsComplete);
        // Waits until the workers are ready, and rethrows here if starting them failed.
        SwissEphemerisThreadPool::Initialize(4).get();
        Ulzo::StudyKindViews::RegisterStudyViewTypes();
        const auto* kind = &StudyTypeCatalog::GeocentricEphemerides();
        study = harness.MakeStudy(*kind);
        study->SetStartDateTime(SE::MakeLocalDateTime(2020, 1, 1));
        // The range is 31 days long, more than one lunation of about 29.5 days, which the lunar
        // phase count further down relies on.
        study->SetEndDateTime(SE::MakeLocalDateTime(2020, 2, 1));
        // Nothing here selects the Sun, so the tests count on the new study having it selected
        // already.
        study->Bodies().Items()[1]->SetIsSelected(true);
        // The cast gives null for a view of another class, which the next line turns into a
        // failure before the view is used.
        view.reset(qobject_cast<EphemeridesStudyView*>(kind->CreateView(harness.Views())));
        ASSERT_NE(view, nullptr);
        view->setViewModel(study.get());
        view->resize(1200, 700);
        view->show();
        // A widget reports itself visible only while its ancestors are shown too, so the checks on
        // the Cancel button mean something only with this tab in front.
        view->ResultsTabs->setCurrentWidget(view->EventsPanel);
        panel = view->EventsPanel;
    }
    // The view goes before the study it is bound to, and the pool last, when neither is left to
    // give it work.
    void TearDown() override {
        view.reset();
        study.reset();
        SwissEphemerisThreadPool::Shutdown();
    }

    // Clicks Find and polls until the command has stopped. Each poll first delivers Qt's queued
    // events and the harness dispatcher's pending work, because this thread runs no event loop of
    // its own between polls. A click that started nothing would also count as finished, so callers
    // still check what was found.
    bool Find() {
        QTest::mouseClick(panel->FindButton, Qt::LeftButton);
        return PollUntil([&] {
            QCoreApplication::processEvents();
            harness.dispatcher->RunPending();
            return !study->Events().FindCmd().IsRunning();
        });
    }

    // Reads through the model the list shows, so a row number here means the row on screen after
    // sorting and filtering.
    QString Cell(int row, int column) const { return panel->List->model()->index(row, column).data().toString(); }

    // Declared first and so destroyed last, after the study and the view made from it.
    ViewsHarness harness;
    std::shared_ptr<VM::EphemeridesStudyViewModel> study;
    std::unique_ptr<EphemeridesStudyView> view;
    // Belongs to the view and is not to be used once TearDown has reset it.
    StudyEventsPanel* panel = nullptr;
};

}  // namespace

TEST_F(StudyEventsTabTest, RecordsComeFirstAndEventsBesideThem) {
    ASSERT_EQ(view->ResultsTabs->count(), 3);
    EXPECT_EQ(view->ResultsTabs->tabText(0), "Records");
    EXPECT_EQ(view->ResultsTabs->tabText(1), "Events");
    // Asks for an ancestor, not the page itself, so the grid may sit deeper inside the page.
    EXPECT_TRUE(view->ResultsTabs->widget(0)->isAncestorOf(view->RecordsDataGrid));
}

TEST_F(StudyEventsTabTest, FindFillsTheListAndTheChoicesReachTheStudy) {
    EXPECT_FALSE(panel->CancelButton->isVisible());
    panel->Choices->Aspects->setChecked(false);
    // The choice arrives in the study as soon as the box is unticked, before any search.
    EXPECT_FALSE(study->Events().Choices().Aspects);
    EXPECT_FALSE(panel->Choices->Angles[0]->isEnabled());

    ASSERT_TRUE(Find());

    const auto& found = study->Events().Found()->Result.Events;
    // Guards the checks below: with no events, none_of would be true and the row count would match
    // at 0.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(panel->List->model()->rowCount(), static_cast<int>(found.size()));
    EXPECT_TRUE(std::none_of(found.begin(), found.end(), [](const auto& e) { return e.Kind == EventKind::Aspect; }));
    EXPECT_EQ(panel->Summary->text().toStdString(), study->Events().Summary());
    EXPECT_FALSE(panel->CancelButton->isVisible());
    EXPECT_TRUE(panel->FindButton->isEnabled());
    EXPECT_TRUE(panel->ExportButton->isEnabled());
    // Copying needs selected rows and a fresh list has none, while exporting needs only a filled
    // list.
    EXPECT_FALSE(panel->CopyButton->isEnabled());
}

TEST_F(StudyEventsTabTest, TheListSortsByAnyColumnAndFiltersByBodyAndKind) {
    ASSERT_TRUE(Find());
    // Taken before any filter is set, so the last check can tell that clearing the filters brings
    // every row back.
    const int all = panel->List->model()->rowCount();

    // Sorted by position, descending: the first row holds the largest degrees.
    panel->List->horizontalHeader()->setSortIndicator(3, Qt::DescendingOrder);
    // Reads the sort role, not the shown text, because texts compare by character: "9" would come
    // after "10".
    const auto positionOf = [&](int row) {
        return panel->List->model()->index(row, 3).data(Ulzo::EventLists::EventsTableModel::SortRole).toDouble();
    };
    for (int row = 1; row < all; ++row) ASSERT_GE(positionOf(row - 1), positionOf(row)) << row;

    panel->KindFilter->setCurrentIndex(panel->KindFilter->findText("Lunar phases"));
    const int phases = panel->List->model()->rowCount();
    // New moon, first quarter, full moon and last quarter each fall at least once in 31 days.
    EXPECT_GE(phases, 4);
    EXPECT_LT(phases, all);
    for (int row = 0; row < phases; ++row) EXPECT_EQ(Cell(row, 1), "Moon - Sun") << row;

    // Entry 0 lifts the kind filter, so the body filter is tried alone.
    panel->KindFilter->setCurrentIndex(0);
    panel->BodyFilter->setCurrentIndex(panel->BodyFilter->findText("Sun"));
    // An event between two bodies names both, as in "Moon - Sun", so the name only has to occur in
    // the cell.
    for (int row = 0; row < panel->List->model()->rowCount(); ++row) EXPECT_TRUE(Cell(row, 1).contains("Sun")) << row;
    panel->BodyFilter->setCurrentIndex(0);
    EXPECT_EQ(panel->List->model()->rowCount(), all);
}

TEST_F(StudyEventsTabTest, CopyPutsTheSelectedRowsOnTheClipboardInTheOrderShown) {
    ASSERT_TRUE(Find());
    panel->List->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // Row 2 is selected before row 0, against the order shown, so a copy that followed the order
    // of selection would fail.
    panel->List->selectionModel()->select(panel->List->model()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Select without a clearing flag adds to the selection, so both rows stay selected.
    panel->List->selectionModel()->select(panel->List->model()->index(0, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(panel->CopyButton->isEnabled());

    QTest::mouseClick(panel->CopyButton, Qt::LeftButton);

    ASSERT_EQ(harness.clipboard->Texts.size(), 1u);
    const auto& table = study->Events().Table();
    // These numbers index the table's own events, not the rows on screen, so they can be used on
    // Events() directly.
    const auto rows = panel->SelectedRows();
    ASSERT_EQ(rows.size(), 2u);
    // Shown latest first, so copied latest first.
    EXPECT_GT(table.Events()[static_cast<std::size_t>(rows[0])].JulianDayUt,
              table.Events()[static_cast<std::size_t>(rows[1])].JulianDayUt);
    // The expected text comes from the same formatting function, so this checks which rows are
    // copied and their order, not the format.
    EXPECT_EQ(harness.clipboard->Texts[0],
              Ulzo::EventLists::EventsTabText(table.Cells(), table.Columns(),
                                              std::vector{table.Events()[static_cast<std::size_t>(rows[0])],
                                                          table.Events()[static_cast<std::size_t>(rows[1])]},
                                              *Ulzo::Core::Culture::Current()));
}

TEST_F(StudyEventsTabTest, ColumnsFitTheirTextsAndNoneTakesTheSpareWidth) {
    ASSERT_TRUE(Find());
    const QFontMetrics metrics(panel->List->font());
    auto* header = panel->List->horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(Cell(0, column))) << column;
        // Numbers sit beside their titles, not across half the list.
        EXPECT_LT(header->sectionSize(column), panel->List->viewport()->width() / 3) << column;
    }
}

// A span far down a long list, past the rows the fit reads, still finds its
// dates whole: each date column is as wide as the Date Time.
TEST_F(StudyEventsTabTest, SpanDatesFitWhereverTheSpanLies) {
    ASSERT_TRUE(Find());
    const auto& found = study->Events().Found()->Result;
    ASSERT_GT(found.Events.size(), 0u);
    Ulzo::Events::EventResult longList;
    while (longList.Events.size() < 400) longList.Events.push_back(found.Events[0]);
    Ulzo::Events::RetrogradeSpan span;
    span.Body = 2;
    // emplace returns the value it stored, so each line sets a shadow date and its station to the
    // same time: one day after the first event here, and 20 days later below.
    span.RetrogradeJulianDayUt = span.PreShadowJulianDayUt.emplace(found.Events[0].JulianDayUt + 1);
    span.DirectJulianDayUt = span.PostShadowJulianDayUt.emplace(span.RetrogradeJulianDayUt + 20);
    longList.RetrogradeSpans = {span};
    Ulzo::Events::EventKinds searched;
    searched.Shadows = true;
    // As a search fills the list: the first slice read by the fit, the span in a later one.
    const auto listed = Ulzo::EventLists::ListedEvents(longList);
    auto& table = study->Events().Table();
    // Rows 0 to 249 start the list anew and the rest are appended, which leaves the span out of
    // the first slice.
    table.SetEvents({listed.begin(), listed.begin() + 250}, Ulzo::EventLists::ListedColumns(longList, searched));
    table.AppendEvents(std::span(listed).subspan(250));

    const QFontMetrics metrics(panel->List->font());
    auto* header = panel->List->horizontalHeader();
    ASSERT_EQ(header->count(), 8);
    // The span is looked for in the last row, and the check on its kind confirms that before any
    // width is judged.
    const int spanRow = panel->List->model()->rowCount() - 1;
    ASSERT_EQ(Cell(spanRow, 2), QStringLiteral("Retrograde"));
    for (int column = 5; column < 8; ++column)
        EXPECT_GE(header->sectionSize(column), metrics.horizontalAdvance(Cell(spanRow, column))) << column;
}

// The fit reads the first rows; rows scrolled to later may hold longer texts.
TEST_F(StudyEventsTabTest, ScrollingToLongerTextsWidensTheirColumns) {
    ASSERT_TRUE(Find());
    const auto& found = study->Events().Found()->Result;
    std::vector<Ulzo::Events::Event> rows(300, found.Events[0]);
    Ulzo::Events::Event station = found.Events[0];
    station.Kind = EventKind::Station;
    station.Motion = Ulzo::Events::StationMotion::Retrograde;
    station.JulianDayUt += 1;
    // As a search fills the list: the station arrives in a slice after those the fit reads.
    study->Events().Table().SetEvents(rows);
    // The span only borrows the local station, which outlives the call.
    study->Events().Table().AppendEvents(std::span(&station, 1));
    auto* header = panel->List->horizontalHeader();
    const int lastRow = panel->List->model()->rowCount() - 1;
    const QFontMetrics metrics(panel->List->font());
    const int before = header->sectionSize(2);

    panel->List->scrollToBottom();
    // No events are processed after the scroll, so the widening has to happen within the scroll
    // itself.
    EXPECT_GE(header->sectionSize(2), metrics.horizontalAdvance(Cell(lastRow, 2)));
    EXPECT_GE(header->sectionSize(2), before) << "columns only ever widen as the list scrolls";
}
