/*
 * Runs a study, the base view and a records grid together and checks where the grid's columns come
 * from: the chosen metrics and bodies, a layout stored with the study, or a default layout file
 * for the kind. The shared fixture wires the three in a fixed order, and the tests read the result
 * back as the headers of the visible columns. A layout entry names its column by identifier, such
 * as RecordMetrics[1], so hidden and moved columns can be followed through a rebuild. Export, row
 * dragging and letting go of the study are checked on the same set-up.
 */
#include "study_views/GeneratorStudyViewBase.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "StudyViewModelTestSupport.h"
#include "StudyViewsTestSupport.h"
#include "Waiting.h"
#include "controls/WidgetMarkers.h"
#include "services/AppDataService.h"
#include "services/BackgroundExecutor.h"
#include "study_layouts/DefaultGridLayoutFiles.h"
#include "study_views/RecordsDataGrid.h"

using namespace Ulzo::StudyLayouts;
using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using namespace StudyViewsTest;
using Ulzo::Records::RecordMetricType;
using Plane = Ulzo::EphemerisEngine::ReferencePlane;

namespace {

namespace SE = Ulzo::EphemerisEngine;

// The Sun's metric rows a test chooses or leaves out.
void ChooseMetric(EphemeridesStudyViewModel& study, SE::EphemerisMetric metric, bool chosen) {
    // Goes through the whole list without stopping at a match. A metric that has no row is passed
    // over silently, so a wrong one shows up only in the columns checked later.
    for (const auto& row : study.Metrics().Items())
        if (row->Metric() == metric) row->SetIsSelected(chosen);
}

// Adds to the bodies already chosen and never clears one. Number 1 is the Moon in the tests below,
// whose columns then stand beside the Sun's.
void ChooseBody(EphemeridesStudyViewModel& study, int bodyNumber) {
    for (const auto& row : study.Bodies().Items())
        if (row->Body().Nbr() == bodyNumber) row->SetIsSelected(true);
}

// A geocentric study of the Sun with its longitude, sign and latitude chosen,
// its distance and speed not: its columns are the Sun's five, of which the
// last two are hidden.
class StudyViewBaseTest : public testing::Test {
protected:
    // Runs before the view first sees its study.
    virtual void PrepareStudy() {}

    // No layout is found under this name, so the study's layout starts empty.
    // DefaultLayoutFileTest overrides it with the name of a file it has written.
    virtual const char* LayoutName() const { return "NoSuchLayout"; }
    // SetUp calls this twice, for the view and for the grid, so an override has to hand out the
    // same shared objects each time.
    virtual StudyViewServices ViewServices() const { return services.Views(); }

    // The order matters. The metrics are set before the study is made, PrepareStudy can still put
    // a layout on it before the view exists, and the grid has its date column, layout manager and
    // records before the view is given the study. The hooks are virtual and called from here
    // rather than from a constructor, where a derived fixture's override would not be reached.
    void SetUp() override {
        harness.study->Metrics = {SE::EphemerisMetric::Longitude, SE::EphemerisMetric::SignPosition,
                                  SE::EphemerisMetric::Latitude};
        study = harness.Make();
        PrepareStudy();
        view = std::make_unique<GeneratorStudyViewBase>(LayoutName(), ViewServices());
        // The view is the parent and deletes the grid, so this pointer dangles once TearDown has
        // reset the view.
        grid = new RecordsDataGrid(ViewServices(), view.get());
        Ulzo::Controls::SetAutomationId(grid, QStringLiteral("RecordsDataGrid"));
        // The date column is added by hand before the view gets the study, so it is column 0 and
        // the study's own columns come after it.
        grid->Records().AppendColumn(RecordColumnDefinition::DateTime());
        grid->SetDataGridLayoutManager(view->DataGridLayoutManager());
        grid->SetLayoutHolder(study.get());
        grid->SetRecords(&study->Records());
        view->setViewModel(study.get());
        view->AttachToVisualTree();
        view->RecordsDataGrid_OnInitialized();
    }
    // The view goes first, because its grid holds plain pointers to the study and to the study's
    // records.
    void TearDown() override {
        view.reset();
        study.reset();
        harness.executor->Shutdown();
    }

    // Headers of the shown columns in display order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> headers;
        for (int column : grid->VisibleColumnsInDisplayOrder()) headers.push_back(grid->ColumnHeader(column).toStdString());
        return headers;
    }
    // Gives the column's index in the model, not its place on screen, and finds hidden columns
    // too. A header that is not there gives -1, which the callers' cast to std::size_t would turn
    // into a huge index.
    int ColumnOf(const char* header) const {
        for (int c = 0; c < grid->Records().columnCount(); ++c)
            if (grid->ColumnHeader(c) == QString::fromLatin1(header)) return c;
        return -1;
    }
    // Writes the grid's present order and visibility into the study's layout. Tests that move or
    // hide a column by hand call it before they change the study, so that the hand-made state is
    // on record when the columns are built again.
    void SaveLayoutOnce() { view->DataGridLayoutManager()->SaveLayout(*grid, *study); }
    Ulzo::StudyLayouts::DataGridLayout& Layout() const { return *study->DataGridLayout(); }

    FakeViewServices services;
    StudyTest::Harness harness;
    std::unique_ptr<StudyTest::TestStudyViewModel> study;
    std::unique_ptr<GeneratorStudyViewBase> view;
    RecordsDataGrid* grid = nullptr;
};

}  // namespace

TEST_F(StudyViewBaseTest, WithoutLayoutTheColumnsFollowTheSelectionAndTheLayoutStaysEmpty) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Longitude", "Sun Sign", "Sun Latitude"}));
    EXPECT_EQ(Layout().ColumnLayouts().Count(), 0u);
    // The number counts the record's cells from zero and leaves out the date column: longitude is
    // 0, sign 1 and latitude 2.
    EXPECT_EQ(grid->ColumnIdentifier(static_cast<std::size_t>(ColumnOf("Sun Latitude"))), "RecordMetrics[2]");
    EXPECT_TRUE(grid->Records().Column(ColumnOf("Sun Longitude")).AlignsRight());
    EXPECT_FALSE(grid->Records().Column(ColumnOf("Sun Sign")).AlignsRight());
}

TEST_F(StudyViewBaseTest, TheEquatorialPlaneHoldsSignColumnsAndKeepsTheWishAndThePlace) {
    // Moves latitude from place 3 to place 1, ahead of longitude. The order has to survive two
    // changes of plane.
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Latitude")), 1);
    SaveLayoutOnce();
    // The same columns take new headers: latitude becomes declination and longitude right
    // ascension. Declination therefore comes first, in the place latitude was moved to.
    study->SetReferencePlane(Plane::Equatorial);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Declination", "Sun Right Asc"}));
    const int sign = ColumnOf("Sun Sign");
    EXPECT_FALSE(grid->IsColumnVisible(static_cast<std::size_t>(sign)));
    EXPECT_FALSE(grid->Records().Column(sign).IsAvailable);
    // The sign column stays in the grid, hidden and unavailable, and this value remembers that it
    // was visible. Back on the ecliptic the column shows again and the remembered value is
    // cleared.
    EXPECT_EQ(grid->Records().Column(sign).OverriddenVisibility, true);

    study->SetReferencePlane(Plane::Ecliptic);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Latitude", "Sun Longitude", "Sun Sign"}));
    EXPECT_FALSE(grid->Records().Column(ColumnOf("Sun Sign")).OverriddenVisibility.has_value());
}

TEST_F(StudyViewBaseTest, AColumnHiddenByHandSurvivesAnotherMetricsChange) {
    grid->SetColumnVisible(static_cast<std::size_t>(ColumnOf("Sun Longitude")), false);
    SaveLayoutOnce();
    // Another metric's change has the columns worked out again. Longitude is still a chosen metric
    // at that point, so only the saved layout can keep it hidden.
    ChooseMetric(*study, SE::EphemerisMetric::Latitude, false);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign"}));
    // Entry 0 is the date, so entry 1 is longitude; the rebuild must not have set it back to
    // visible.
    EXPECT_FALSE(Layout().ColumnLayouts()[1]->IsVisible());
}

TEST_F(StudyViewBaseTest, NewColumnsFollowTheirPredecessorAndALockedStudyKeepsItsColumns) {
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Latitude")), 1);
    SaveLayoutOnce();
    const std::vector<std::string> sunAlone{"Date Time", "Sun Latitude", "Sun Longitude", "Sun Sign"};
    // A body chosen while the study is locked must leave its columns as they are.
    study->SetIsLocked(true);
    ChooseBody(*study, 1);
    EXPECT_EQ(Shown(), sunAlone);

    // The Moon's cells come before the Sun's, so its columns follow the date.
    study->SetIsLocked(false);
    // The Moon was chosen during the lock, so the signal is raised by hand to have the columns
    // taken up now. The Sun's columns keep their hand-made order, latitude first, while the Moon's
    // arrive in the usual one.
    emit study->RecordColumnsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Moon Longitude", "Moon Sign", "Moon Latitude",
                                                 "Sun Latitude", "Sun Longitude", "Sun Sign"}));
    // One entry for the date and five for each of the two bodies: 1 + 5 + 5 = 11. The hidden
    // distance and speed columns are counted too.
    EXPECT_EQ(Layout().ColumnLayouts().Count(), 11u);
}

TEST_F(StudyViewBaseTest, ExportsTheVisibleColumnsInDisplayOrder) {
    // Stands for the file name a user would pick in the save dialog.
    harness.studyDialogs->SavePath = "records.csv";
    study->SetIsRunComplete(true);
    grid->SetColumnVisible(static_cast<std::size_t>(ColumnOf("Sun Sign")), false);
    // Latitude moves from place 3 to 0, which pushes the date to 1 and longitude to 2. The hidden
    // sign column drops out of the export, leaving three.
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Latitude")), 0);
    view->ExportVisibleRecords();
    // The export does not reach the exporter within the call, so events are pumped until it does.
    // The assertion also guards the access to Calls[0].
    ASSERT_TRUE(harness.PumpUntil([&] { return !harness.exporter->Calls.empty(); }));
    const auto& exported = harness.exporter->Calls[0].Columns;
    ASSERT_EQ(exported.size(), 3u);
    EXPECT_EQ(exported[0].Id, "RecordMetrics[2]");
    EXPECT_EQ(exported[1].Id, "DateTime");
    EXPECT_EQ(exported[2].Header, "Sun Longitude");
    EXPECT_EQ(exported[2].DisplayIndex, 2);
}

// The study views that derive from the base follow the same study through
// connections of their own, which the base's letting go must leave alone.
TEST_F(StudyViewBaseTest, LettingGoOfTheStudyEndsOnlyTheBasesOwnConnections) {
    int renamed = 0;
    // The view is the context object of this connection, as it would be for a derived view.
    // Disconnecting everything between study and view would therefore cut it too, and the count
    // would stay at 0.
    QObject::connect(study.get(), &StudyViewModel::NameChanged, view.get(), [&] { ++renamed; });
    view->setViewModel(nullptr);
    ChooseBody(*study, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Longitude", "Sun Sign", "Sun Latitude"}))
        << "the columns no longer follow the study";
    study->SetName("Renamed");
    EXPECT_EQ(renamed, 1);
}

TEST_F(StudyViewBaseTest, ADragStartsPastFourUnitsAndCarriesTheSelectionOrThePressedRow) {
    // Five cells a record match the Sun's five columns. The letters a, b and c in the first cell
    // tell the rows apart in the dragged text.
    study->Records().AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "s", "x", "1", "2"}),
                                                       RecordAt(2024, 1, 2, 0, {"b", "t", "y", "1", "2"}),
                                                       RecordAt(2024, 1, 3, 0, {"c", "u", "z", "1", "2"})});
    // The rows need real rectangles, since the mouse positions below are taken from them.
    view->resize(800, 400);
    grid->resize(800, 400);
    view->RecordsDataGrid_OnLoaded();
    std::vector<QString> drags;
    // Takes the place of a real drag, which would block in its own event loop. Whoever receives
    // the data owns it, so it is deleted here once its text is noted.
    view->StartDrag = [&](QMimeData* data) {
        drags.push_back(data->text());
        delete data;
    };
    // A Qt item view gets its mouse events on the viewport, and visualRect gives viewport
    // coordinates, so both use the same origin. On release the set of held buttons is empty,
    // because the button is already up.
    auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    auto rowPoint = [&](int row) { return QPointF(grid->visualRect(grid->Records().index(row, 1)).center()); };

    // Row 2 is selected before row 1, yet the text must list b before c: rows are carried in grid
    // order, not in the order they were selected.
    grid->selectionModel()->select(grid->Records().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Records().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPointF start = rowPoint(1);
    send(QEvent::MouseButtonPress, start);
    // A move of exactly 4.0 is not enough to start a drag; the 4.5 that follows, measured from the
    // same start, is.
    send(QEvent::MouseMove, start + QPointF(4.0, 0));
    EXPECT_TRUE(drags.empty());
    send(QEvent::MouseMove, start + QPointF(0, 4.5));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(drags[0].contains(QStringLiteral("\tb\t")) && drags[0].contains(QStringLiteral("\tc\t")));
    EXPECT_LT(drags[0].indexOf(QStringLiteral("\tb\t")), drags[0].indexOf(QStringLiteral("\tc\t")));
    // One press gives one drag, however far the mouse goes on moving before the release.
    send(QEvent::MouseMove, start + QPointF(9, 9));
    EXPECT_EQ(drags.size(), 1u);
    send(QEvent::MouseButtonRelease, start);

    grid->clearSelection();
    grid->selectionModel()->select(grid->Records().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The press lands on row 0 while row 2 is selected, so the pressed row is carried alone. In
    // the first drag the pressed row was part of the selection, and the whole selection went
    // along.
    send(QEvent::MouseButtonPress, rowPoint(0));
    send(QEvent::MouseMove, rowPoint(0) + QPointF(5, 0));
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_TRUE(drags[1].contains(QStringLiteral("\ta\t")));
    EXPECT_FALSE(drags[1].contains(QStringLiteral("\tc\t")));
}

namespace {
// Puts a layout on the study before the view first sees it, as if it had been saved in an earlier
// session.
class StoredLayoutTest : public StudyViewBaseTest {
protected:
    // Saved while latitude was not chosen: longitude hidden by hand, latitude
    // hidden as the choice said, the sign column first after the date, and an
    // entry for a column that no longer exists.
    void PrepareStudy() override {
        // By display index the order is date, sign, longitude, latitude and then the leftover
        // RecordMetrics[9]. Each entry is copied into a shared object of its own.
        for (const auto& entry : {ColumnLayout("DateTime", 0, true), ColumnLayout("RecordMetrics[0]", 2, false),
                                  ColumnLayout("RecordMetrics[1]", 1, true), ColumnLayout("RecordMetrics[2]", 3, false),
                                  ColumnLayout("RecordMetrics[9]", 4, true)})
            Layout().ColumnLayouts().Add(std::make_shared<ColumnLayout>(entry));
        // Brings the choice in line with the stored layout, so that latitude's hidden entry agrees
        // with it. Longitude is hidden although it is chosen, which marks that as done by hand.
        ChooseMetric(*study, SE::EphemerisMetric::Latitude, false);
    }
};
}  // namespace

TEST_F(StoredLayoutTest, AStoredLayoutKeepsHandMadeVisibilityAndLetsTheRestFollowTheChoice) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign"}));
    EXPECT_EQ(Layout().ColumnLayouts().Count(), 5u);

    // Latitude appears despite its stored hidden entry, since that entry only followed the choice.
    // Longitude stays hidden.
    ChooseMetric(*study, SE::EphemerisMetric::Latitude, true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign", "Sun Latitude"}));
    // Six matches the date and the Sun's five columns, so the entry for RecordMetrics[9] has gone
    // and those for distance and speed have come in.
    EXPECT_EQ(Layout().ColumnLayouts().Count(), 6u);
}

namespace {

// A product folder that notes every thread that asks for it.
class WatchedDataFolders final : public Ulzo::Services::IAppDataService {
public:
    explicit WatchedDataFolders(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // Called from the worker while the test thread may be asking AskedOnThisThread, so the set is
    // touched under the lock. The other two paths are not noted; the path itself never changes and
    // can be read without the lock.
    std::filesystem::path ProductFolder() override {
        std::lock_guard lock(gate_);
        askedOn_.insert(std::this_thread::get_id());
        return folder_;
    }
    std::filesystem::path SharedFolder() override { return folder_; }
    std::filesystem::path GetThemeSettingsFilePath() override { return folder_ / "theme.json"; }
    // Called from the test's own thread, which is the UI thread here, so false means that the
    // product folder was not looked up on it.
    bool AskedOnThisThread() {
        std::lock_guard lock(gate_);
        return askedOn_.contains(std::this_thread::get_id());
    }

private:
    std::filesystem::path folder_;
    std::mutex gate_;
    std::set<std::thread::id> askedOn_;
};

// The kind's default layout file: latitude before longitude, the sign
// column hidden by hand.
class DefaultLayoutFileTest : public StudyViewBaseTest {
protected:
    const char* LayoutName() const override { return "KindDataGridLayout"; }
    // Copies the usual services and puts in the same folders and file reader on each call. The
    // second view in the test below thus finds what the first one has already read.
    StudyViewServices ViewServices() const override {
        auto views = services.Views();
        views.AppData = folders;
        views.DefaultLayouts = files;
        return views;
    }
    // Runs before the view is made, so the file is complete when the worker looks for it: the
    // temporary stream closes it at the end of the statement. Its name is LayoutName() with .json
    // added.
    void PrepareStudy() override {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "KindDataGridLayout.json")
            << R"({"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true},
                  {"Identifier": "RecordMetrics[2]", "DisplayIndex": 1, "IsVisible": true},
                  {"Identifier": "RecordMetrics[0]", "DisplayIndex": 2, "IsVisible": true},
                  {"Identifier": "RecordMetrics[1]", "DisplayIndex": 3, "IsVisible": false}]})";
    }
    // The view and study go first, then the worker is stopped, and only then is the folder
    // removed, so that no read is under way in it.
    void TearDown() override {
        StudyViewBaseTest::TearDown();
        executor->Shutdown();
        std::filesystem::remove_all(folder);
    }
    // No event loop runs in the test, so what the worker posts back to this thread is delivered
    // here, before each look at the condition.
    bool PumpUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            QCoreApplication::sendPostedEvents();
            return done();
        });
    }

    // The fixture's address keeps the folder apart from that of another fixture alive in this
    // process. Members are initialised in the order they are declared: the folder must come before
    // the service that copies it, and that service and the executor before the file reader.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("ulzo-layouts-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::shared_ptr<WatchedDataFolders> folders = std::make_shared<WatchedDataFolders>(folder);
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
    std::shared_ptr<Ulzo::StudyLayouts::DefaultGridLayoutFiles> files =
        std::make_shared<Ulzo::StudyLayouts::DefaultGridLayoutFiles>(folders, executor);
};

}  // namespace

// The view shows at once; the file is read on a worker, and the study and
// its grid then take the layout as they took it when it was read in place.
// A second view of the kind takes it at once, without reading again.
TEST_F(DefaultLayoutFileTest, ANewViewReadsItsDefaultLayoutOffTheUiThreadAndTakesItAsBefore) {
    // SetUp may return before the file has been read. The four entries of the file mark the moment
    // its layout has reached the study.
    ASSERT_TRUE(PumpUntil([&] { return Layout().ColumnLayouts().Count() == 4u; }));
    EXPECT_FALSE(folders->AskedOnThisThread());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Latitude", "Sun Longitude"}));

    // Nothing is pumped from here on, so the four entries can only come from what was already
    // read.
    StudyTest::TestStudyViewModel second(std::make_shared<StudyTest::ScriptedStudy>(), harness.services);
    GeneratorStudyViewBase secondView(LayoutName(), ViewServices());
    secondView.setViewModel(&second);
    EXPECT_EQ(second.DataGridLayout()->ColumnLayouts().Count(), 4u);
    // The two studies share the file's content but not the layout object, so a column moved in one
    // does not move in the other.
    EXPECT_NE(second.DataGridLayout(), study->DataGridLayout());
    EXPECT_FALSE(folders->AskedOnThisThread());
}
