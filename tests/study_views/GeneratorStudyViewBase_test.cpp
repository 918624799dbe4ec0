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
using Ulzo::Records::RecordMetric;
using Ulzo::Records::RecordMetricType;
using Plane = Ulzo::EphemerisEngine::ReferencePlane;

namespace {

// A study's record columns and metric selection as plain data.
class FakeColumnsStudy : public IRecordColumnsStudy {
public:
    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> DataGridLayout() const override { return layout; }
    void SetDataGridLayout(std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> value) override {
        layout = std::move(value);
    }
    std::vector<RecordMetric> BuildRecordMetricSpec() override { return spec; }
    Plane ReferencePlane() const override { return plane; }
    bool IsMetricTypeChosen(RecordMetricType type) const override { return !unchosen.contains(type); }
    bool IsMetricTypeSelected(RecordMetricType type) const override {
        return IsMetricTypeChosen(type) && !(type == RecordMetricType::SignCoordinate && plane != Plane::Ecliptic);
    }
    bool IsLocked() const override { return locked; }
    bool IsApplyingMetricPlaneGate() const override { return false; }
    void ExportToCsv(const std::vector<Ulzo::Records::ExportColumn>& columns) override { exported = columns; }
    RecordsTableModel& Records() override { return *records; }

    std::shared_ptr<Ulzo::StudyLayouts::DataGridLayout> layout = std::make_shared<Ulzo::StudyLayouts::DataGridLayout>();
    std::vector<RecordMetric> spec{{"Sun Lon", RecordMetricType::Longitude},
                                   {"Sun Sign", RecordMetricType::SignCoordinate},
                                   {"Sun Lat", RecordMetricType::Latitude}};
    std::set<RecordMetricType> unchosen;
    Plane plane = Plane::Ecliptic;
    bool locked = false;
    std::vector<Ulzo::Records::ExportColumn> exported;
    std::unique_ptr<RecordsTableModel> records = std::make_unique<RecordsTableModel>();
};

class StudyViewBaseTest : public testing::Test {
protected:
    // Runs before the view first sees its study.
    virtual void PrepareStudy() {}

    virtual const char* LayoutName() const { return "NoSuchLayout"; }
    virtual StudyViewServices ViewServices() const { return services.Views(); }

    void SetUp() override {
        PrepareStudy();
        view = std::make_unique<GeneratorStudyViewBase>(LayoutName(), ViewServices());
        grid = new RecordsDataGrid(ViewServices(), view.get());
        Ulzo::Controls::SetAutomationId(grid, QStringLiteral("RecordsDataGrid"));
        grid->Records().AppendColumn(RecordColumnDefinition::DateTime());
        grid->SetDataGridLayoutManager(view->DataGridLayoutManager());
        grid->SetLayoutHolder(study.get());
        grid->SetRecords(study->records.get());
        view->setViewModel(study);
        view->AttachToVisualTree();
        view->RecordsDataGrid_OnInitialized();
    }
    void TearDown() override { view.reset(); }

    // Headers of the shown columns in display order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> headers;
        for (int column : grid->VisibleColumnsInDisplayOrder()) headers.push_back(grid->ColumnHeader(column).toStdString());
        return headers;
    }
    int ColumnOf(const char* header) const {
        for (int c = 0; c < grid->Records().columnCount(); ++c)
            if (grid->ColumnHeader(c) == QString::fromLatin1(header)) return c;
        return -1;
    }
    void SaveLayoutOnce() { view->DataGridLayoutManager()->SaveLayout(*grid, *study); }

    FakeViewServices services;
    std::shared_ptr<FakeColumnsStudy> study = std::make_shared<FakeColumnsStudy>();
    std::unique_ptr<GeneratorStudyViewBase> view;
    RecordsDataGrid* grid = nullptr;
};

}  // namespace

TEST_F(StudyViewBaseTest, WithoutLayoutTheColumnsFollowTheSelectionAndTheLayoutStaysEmpty) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Lon", "Sun Sign", "Sun Lat"}));
    EXPECT_EQ(study->layout->ColumnLayouts().Count(), 0u);
    EXPECT_EQ(grid->ColumnIdentifier(static_cast<std::size_t>(ColumnOf("Sun Lat"))), "RecordMetrics[2]");
    EXPECT_TRUE(grid->Records().Column(ColumnOf("Sun Lon")).AlignsRight());
    EXPECT_FALSE(grid->Records().Column(ColumnOf("Sun Sign")).AlignsRight());
}

TEST_F(StudyViewBaseTest, TheEquatorialPlaneHoldsSignColumnsAndKeepsTheWishAndThePlace) {
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Lat")), 1);
    SaveLayoutOnce();
    study->plane = Plane::Equatorial;
    emit study->ReferencePlaneChanged();
    const int sign = ColumnOf("Sun Sign");
    EXPECT_FALSE(grid->IsColumnVisible(static_cast<std::size_t>(sign)));
    EXPECT_FALSE(grid->Records().Column(sign).IsAvailable);
    EXPECT_EQ(grid->Records().Column(sign).OverriddenVisibility, true);

    study->plane = Plane::Ecliptic;
    emit study->ReferencePlaneChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Lat", "Sun Lon", "Sun Sign"}));
    EXPECT_FALSE(grid->Records().Column(ColumnOf("Sun Sign")).OverriddenVisibility.has_value());
}

TEST_F(StudyViewBaseTest, AColumnHiddenByHandSurvivesAnotherMetricsChange) {
    grid->SetColumnVisible(static_cast<std::size_t>(ColumnOf("Sun Lon")), false);
    SaveLayoutOnce();
    study->unchosen.insert(RecordMetricType::Latitude);
    emit study->MetricSelectionsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign"}));
    EXPECT_FALSE(study->layout->ColumnLayouts()[1]->IsVisible());
}

TEST_F(StudyViewBaseTest, NewColumnsFollowTheirPredecessorAndALockedStudyKeepsItsColumns) {
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Lat")), 1);
    SaveLayoutOnce();
    study->spec = {{"Sun Lon", RecordMetricType::Longitude}, {"Moon Lon", RecordMetricType::Longitude},
                   {"Sun Sign", RecordMetricType::SignCoordinate}, {"Sun Lat", RecordMetricType::Latitude}};
    study->locked = true;
    emit study->RecordColumnsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Lat", "Sun Lon", "Sun Sign"}));

    study->locked = false;
    emit study->RecordColumnsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Lat", "Sun Lon", "Moon Lon", "Sun Sign"}));
    EXPECT_EQ(study->layout->ColumnLayouts().Count(), 5u);
}

TEST_F(StudyViewBaseTest, ExportsTheVisibleColumnsInDisplayOrder) {
    grid->SetColumnVisible(static_cast<std::size_t>(ColumnOf("Sun Sign")), false);
    grid->SetColumnDisplayIndex(static_cast<std::size_t>(ColumnOf("Sun Lat")), 0);
    view->ExportVisibleRecords();
    ASSERT_EQ(study->exported.size(), 3u);
    EXPECT_EQ(study->exported[0].Id, "RecordMetrics[2]");
    EXPECT_EQ(study->exported[1].Id, "DateTime");
    EXPECT_EQ(study->exported[2].Header, "Sun Lon");
    EXPECT_EQ(study->exported[2].DisplayIndex, 2);
}

TEST_F(StudyViewBaseTest, ADragStartsPastFourUnitsAndCarriesTheSelectionOrThePressedRow) {
    study->records->AppendRecords(std::vector<Record>{RecordAt(2024, 1, 1, 0, {"a", "s", "x"}),
                                                 RecordAt(2024, 1, 2, 0, {"b", "t", "y"}),
                                                 RecordAt(2024, 1, 3, 0, {"c", "u", "z"})});
    view->resize(800, 400);
    grid->resize(800, 400);
    view->RecordsDataGrid_OnLoaded();
    std::vector<QString> drags;
    view->StartDrag = [&](QMimeData* data) {
        drags.push_back(data->text());
        delete data;
    };
    auto send = [&](QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    auto rowPoint = [&](int row) { return QPointF(grid->visualRect(grid->Records().index(row, 1)).center()); };

    grid->selectionModel()->select(grid->Records().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->Records().index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QPointF start = rowPoint(1);
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + QPointF(4.0, 0));
    EXPECT_TRUE(drags.empty());
    send(QEvent::MouseMove, start + QPointF(0, 4.5));
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_TRUE(drags[0].contains(QStringLiteral("\tb\t")) && drags[0].contains(QStringLiteral("\tc\t")));
    EXPECT_LT(drags[0].indexOf(QStringLiteral("\tb\t")), drags[0].indexOf(QStringLiteral("\tc\t")));
    send(QEvent::MouseMove, start + QPointF(9, 9));
    EXPECT_EQ(drags.size(), 1u);
    send(QEvent::MouseButtonRelease, start);

    grid->clearSelection();
    grid->selectionModel()->select(grid->Records().index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    send(QEvent::MouseButtonPress, rowPoint(0));
    send(QEvent::MouseMove, rowPoint(0) + QPointF(5, 0));
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_TRUE(drags[1].contains(QStringLiteral("\ta\t")));
    EXPECT_FALSE(drags[1].contains(QStringLiteral("\tc\t")));
}

namespace {
class StoredLayoutTest : public StudyViewBaseTest {
protected:
    // Saved while latitude was not chosen: longitude hidden by hand, latitude
    // hidden as the choice said, the sign column first after the date, and an
    // entry for a column that no longer exists.
    void PrepareStudy() override {
        for (const auto& entry : {ColumnLayout("DateTime", 0, true), ColumnLayout("RecordMetrics[0]", 2, false),
                                  ColumnLayout("RecordMetrics[1]", 1, true), ColumnLayout("RecordMetrics[2]", 3, false),
                                  ColumnLayout("RecordMetrics[9]", 4, true)})
            study->layout->ColumnLayouts().Add(std::make_shared<ColumnLayout>(entry));
        study->unchosen.insert(RecordMetricType::Latitude);
    }
};
}  // namespace

TEST_F(StoredLayoutTest, AStoredLayoutKeepsHandMadeVisibilityAndLetsTheRestFollowTheChoice) {
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign"}));
    EXPECT_EQ(study->layout->ColumnLayouts().Count(), 5u);

    study->unchosen.clear();
    emit study->MetricSelectionsChanged();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Sign", "Sun Lat"}));
    EXPECT_EQ(study->layout->ColumnLayouts().Count(), 4u);
}

namespace {

// A product folder that notes every thread that asks for it.
class WatchedDataFolders final : public Ulzo::Services::IAppDataService {
public:
    explicit WatchedDataFolders(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::filesystem::path ProductFolder() override {
        std::lock_guard lock(gate_);
        askedOn_.insert(std::this_thread::get_id());
        return folder_;
    }
    std::filesystem::path SharedFolder() override { return folder_; }
    std::filesystem::path GetThemeSettingsFilePath() override { return folder_ / "theme.json"; }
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
    StudyViewServices ViewServices() const override {
        auto views = services.Views();
        views.AppData = folders;
        views.DefaultLayouts = files;
        return views;
    }
    void PrepareStudy() override {
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "KindDataGridLayout.json")
            << R"({"ColumnLayouts": [{"Identifier": "DateTime", "DisplayIndex": 0, "IsVisible": true},
                  {"Identifier": "RecordMetrics[2]", "DisplayIndex": 1, "IsVisible": true},
                  {"Identifier": "RecordMetrics[0]", "DisplayIndex": 2, "IsVisible": true},
                  {"Identifier": "RecordMetrics[1]", "DisplayIndex": 3, "IsVisible": false}]})";
    }
    void TearDown() override {
        view.reset();
        executor->Shutdown();
        std::filesystem::remove_all(folder);
    }
    bool PumpUntil(const std::function<bool()>& done) {
        return PollUntil([&] {
            QCoreApplication::sendPostedEvents();
            return done();
        });
    }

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
    ASSERT_TRUE(PumpUntil([&] { return study->layout->ColumnLayouts().Count() == 4u; }));
    EXPECT_FALSE(folders->AskedOnThisThread());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Date Time", "Sun Lat", "Sun Lon"}));

    auto second = std::make_shared<FakeColumnsStudy>();
    GeneratorStudyViewBase secondView(LayoutName(), ViewServices());
    secondView.setViewModel(second);
    EXPECT_EQ(second->layout->ColumnLayouts().Count(), 4u);
    EXPECT_NE(second->layout, study->layout);
    EXPECT_FALSE(folders->AskedOnThisThread());
}
