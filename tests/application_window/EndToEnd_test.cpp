// A user's whole way through the application, on the real main window over a
// fresh data folder: a study is made, run, exported, saved and opened again.
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <fstream>
#include <sstream>
#include <thread>

#include "MainWindowTestSupport.h"
#include "controls/MaskedDatePicker.h"
#include "controls/MaskedTimePicker.h"
#include "controls/StatusIndicator.h"
#include "core/Culture.h"
#include "ephemeris/Compute.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/LocalDateTime.h"
#include "records/RecordFactories.h"
#include "study_kind_views/DateTimeCellDelegate.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_views/EphemerisDateRangePanel.h"
#include "study_views/RecordStatsView.h"
#include "study_views/RecordsDataGrid.h"
#include "study_views/StudyExecutionButtonBar.h"
#include "workspace_viewmodels/EphemeridesStudyViewModels.h"

namespace {

using Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel;

// Dates read month first, as on the machine the acceptance example describes;
// set before anything reads the culture's patterns.
const bool monthFirstCulture = [] {
    // Runs during static initialisation, before the first test starts. The bool exists only to
    // give the lambda something to initialise.
    Ulzo::Core::Culture::SetCurrent(Ulzo::Core::Culture{});
    return true;
}();

// Splits a whole CSV file into rows of unquoted cells. A file that can't be opened gives no rows,
// so callers must check the row count before they index. It works line by line, so a quoted cell
// may hold commas but no line break.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(file, line)) {
        // std::getline takes off only the "\n"; a "\r" left by a Windows line ending would
        // otherwise cling to the last cell and spoil its comparison.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Quoted cells may hold commas ("Jan 01, 2024 00:00:00").
        std::vector<std::string> cells(1);
        // A quote switches the state and is itself dropped, so a comma splits only outside quotes:
        // "Jan 05, 2024 13:04:05",280.1 gives two cells, the first being Jan 05, 2024 13:04:05
        // with its comma kept.
        bool quoted = false;
        for (char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells.emplace_back();
            else
                cells.back() += c;
        }
        // An empty line is kept as a row of one empty cell, so it would show up in the row count
        // the test compares.
        rows.push_back(cells);
    }
    return rows;
}

// The Sun's geocentric ecliptic longitude straight from the library, written
// as the records write it.
std::string SunLongitude(double julianDay) {
    // Zeroed before the call; the longitude is read from the first of the six places.
    double values[6] = {};
    // InitializeThread, the calculation and swe_close all run on one short-lived thread, apart
    // from the test's own. The join comes before values is read, so the result is complete by
    // then.
    std::thread([&] {
        Ulzo::EphemerisEngine::Ephemeris::InitializeThread();
        char error[256] = {};
        Ulzo::EphemerisEngine::Compute::swe_calc_ut_ptr(julianDay, 0, 2 | 256, values, error);
        Ulzo::EphemerisEngine::Compute::swe_close();
    }).join();
    // Both sides of the later comparison go through the same formatting and rounding, so texts can
    // be compared exactly, with no numeric tolerance.
    return Ulzo::Records::EphemerisRecordFactory(Ulzo::EphemerisEngine::ReferencePlane::Ecliptic)
        .MetricText(values[0], true);
}

}  // namespace

TEST_F(MainWindowTest, AUserMakesRunsExportsSavesAndReopensAGeocentricEphemeris) {
    Start();
    EXPECT_EQ(Window().windowTitle(), "Ulzo - New workspace");
    // These two pointers are used to the end of the test, across New and Open: the indicator and
    // the status line belong to the window, not to one workspace.
    auto* saved = Find<Ulzo::Controls::StatusIndicator>("ChangesAreSavedIndicator");
    QLabel* status = Window().ActivityText();

    Find<QMenu>("EphemeridesMenuItem");
    Action("NewGeocentricEphemerisMenuItem")->trigger();
    QListView* list = Window().StudiesListBox();
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "Geocentric Ephemeris");
    EXPECT_TRUE(WaitUntil([&] { return status->text() == "Study Created"; }));
    EXPECT_TRUE(WaitUntil([&] { return status->text() == "Ready"; }, 3000));
    EXPECT_FALSE(Window().Watermark()->isVisibleTo(&Window()));
    EXPECT_EQ(saved->Status(), std::optional<bool>(false));

    auto study = std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(Workspace().SelectedStudyViewModel());
    ASSERT_TRUE(study);
    auto* view =
        qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
    ASSERT_NE(view, nullptr);
    // The pickers below act on the view while the checks read the view-model, so both must be the
    // same study.
    ASSERT_EQ(view->viewModel(), study.get());

    // A week from 2024-01-05 13:04:05: the dates through the view's pickers.
    view->EphemerisDateRangePanel->StartDatePicker()->SetDate(QDate(2024, 1, 5));
    view->EphemerisDateRangePanel->EndDatePicker()->SetDate(QDate(2024, 1, 12));
    using Ulzo::EphemerisEngine::MakeLocalDateTime;
    // Setting a picker must reach the view-model at once. Both values are midnight here, because
    // the time of day is only set afterwards.
    ASSERT_EQ(study->StartDateTime(), MakeLocalDateTime(2024, 1, 5));
    ASSERT_EQ(study->EndDateTime(), MakeLocalDateTime(2024, 1, 12));
    study->SetStartTime(std::chrono::hours(13) + std::chrono::minutes(4) + std::chrono::seconds(5));
    // Nothing fails here if no body is called Sun; that would only show later, at the wait for the
    // Run button or the search for its CSV column.
    for (const auto& body : study->Bodies().Items())
        if (body->Body().Name() == "Sun") body->SetIsSelected(true);
    for (const auto& metric : study->Metrics().Items())
        if (metric->Metric() == Ulzo::EphemerisEngine::EphemerisMetric::Longitude) metric->SetIsSelected(true);

    QPushButton* run = view->StudyExecutionButtonBar->RunButton();
    ASSERT_TRUE(WaitUntil([&] { return run->isEnabled(); }));
    run->click();
    ASSERT_TRUE(WaitUntil([&] { return study->IsRunComplete(); }, 30000));
    const std::size_t recordCount = study->Records().Count();
    // Daily steps from 5 January 13:04:05 put the seventh record on 11 January; an eighth, on the
    // 12th at 13:04:05, would pass the end, which is midnight at the start of that day.
    ASSERT_EQ(recordCount, 7u);
    EXPECT_TRUE(WaitUntil([&] { return view->RecordStats->RecordCount() == "7"; }));
    // A copy taken before the export and the save, to be compared with what the reopened file
    // gives.
    const auto firstRecord = study->Records()[0].RecordMetrics();
    ASSERT_TRUE(WaitUntil([&] { return view->RecordsDataGrid->model()->rowCount() == 7; }));
    auto* dates =
        dynamic_cast<Ulzo::StudyKindViews::DateTimeCellDelegate*>(view->RecordsDataGrid->itemDelegateForColumn(0));
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->Text(view->RecordsDataGrid->model()->index(0, 0)), "Jan 05, 2024 13:04:05");

    const auto csv = folder / "sun.csv";
    // The path must be queued before the click: a picker that finds the queue empty answers as if
    // the user had cancelled.
    picker->paths.push_back(csv.string());
    QPushButton* exportButton = view->StudyExecutionButtonBar->ExportButton();
    ASSERT_TRUE(WaitUntil([&] { return exportButton->isEnabled(); }));
    exportButton->click();
    ASSERT_TRUE(WaitUntil([&] { return status->text() == "Export Complete"; }, 10000));
    const auto rows = ReadCsv(csv);
    // One header row and seven records make 8. This must hold before rows[0] and rows[1] are
    // indexed.
    ASSERT_EQ(rows.size(), recordCount + 1);
    EXPECT_EQ(rows[1][0], "Jan 05, 2024 13:04:05");
    // If the heading is missing, the offset equals the number of cells, and the next check stops
    // the test before any row is read out of range.
    const auto sunColumn = std::find(rows[0].begin(), rows[0].end(), "Sun Longitude") - rows[0].begin();
    ASSERT_LT(static_cast<std::size_t>(sunColumn), rows[0].size());
    for (std::size_t i = 0; i < recordCount; ++i)
        EXPECT_EQ(rows[i + 1][sunColumn], SunLongitude(study->Records()[i].DateTimeUtc().JulianDayNbr()))
            << "row " << i;

    const auto workspaceFile = folder / "Sun Week.ulzo";
    picker->paths.push_back(workspaceFile.string());
    Action("SaveWorkspaceAsMenuItem")->trigger();
    // The file can exist while the save is still going on, so the lock must be gone too; Open and
    // New are disabled as long as it holds.
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(workspaceFile) && !Workspace().IsLocked(); }));
    EXPECT_EQ(Window().windowTitle(), "Ulzo - Sun Week");
    EXPECT_EQ(saved->Status(), std::optional<bool>(true));

    // The workspace has just been saved, so New replaces it without a question and needs no
    // DialogCloser.
    Action("NewWorkspaceMenuItem")->trigger();
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_TRUE(Window().Watermark()->isVisibleTo(&Window()));

    picker->paths.push_back(workspaceFile.string());
    Action("OpenWorkspaceMenuItem")->trigger();
    ASSERT_TRUE(WaitUntil([&] { return list->model()->rowCount() == 1 && !Workspace().IsLocked(); }));
    auto reopened =
        std::dynamic_pointer_cast<GeocentricEphemeridesStudyViewModel>(Workspace().SelectedStudyViewModel());
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened->Records().Count(), recordCount);
    EXPECT_EQ(reopened->Records()[0].RecordMetrics(), firstRecord);
    auto* reopenedView =
        qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(Window().StudyContentControl()->CurrentView());
    ASSERT_NE(reopenedView, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return reopenedView->RecordsDataGrid->model()->rowCount() == 7; }));
    EXPECT_TRUE(WaitUntil([&] { return reopenedView->RecordStats->RecordCount() == "7"; }));
    // Exactly three pickers in this order also proves that New and the first steps asked for no
    // file.
    EXPECT_EQ(picker->titles, (std::vector<std::string>{"Export Records", "Save Workspace", "Open Workspace"}));
}
