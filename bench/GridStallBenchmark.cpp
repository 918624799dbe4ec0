// The longest UI-thread stall while a study's 1,000,000 records reach the
// records grid, in the two ways the application hands them over:
// - RecordsGrid: a run. The study view model's Run command generates on the
//   worker (here the study hands back records made beforehand, so the
//   measurement is of the hand-over, not of the library), then the view
//   model adds them to the grid's collection one batch per turn of the Qt
//   event queue. Anchor: PlainTableView, a plain QTableView over a model
//   that only counts its rows, given the same batches through the same queue.
// - RecordsGridAfterOpen: an opened workspace. The study view model already
//   holds the records when the grid is made, given its columns, bound and
//   shown in one turn; the stall runs until the grid has measured every cell
//   for its column widths. Anchor: PlainTableViewAfterOpen, the plain view
//   made and shown over a million rows in one turn.
// - ExportStart: a CSV export of the million records of an opened study,
//   from its Export command until the file is written. Anchor:
//   ExportStartOfAThousand, the same export of a thousand records.
// - CopyAllRows: every row of an opened million-record study selected and
//   copied as tab-delimited text, from the command until the text is on the
//   clipboard; also its wall time and the process's peak memory above what it
//   held before. Anchor: CopyAThousandRows, the same copy of a thousand rows.
// Offscreen. A timer ticking on the UI thread measures the stall: the longest
// gap between two ticks. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "Greenwich.h"
#include "LongestStall.h"
#include "MillionRecords.h"
#include "OffscreenBenchmarks.h"
#include "ProcessFigures.h"
#include "StudyViewModelTestSupport.h"
#include "StudyViewsTestSupport.h"
#include "records/RecordColumnIds.h"
#include "records/RecordsExporterService.h"
#include "services_qt/ClipboardService.h"
#include "services_qt/QtUiDispatcher.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_views/RecordsDataGrid.h"

using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using Ulzo::Records::Record;
using Ulzo::Records::RecordType;
namespace SE = Ulzo::EphemerisEngine;

namespace {

constexpr int kRecords = MillionRecordCount;
const int kBatch = static_cast<int>(Ulzo::StudyViewModels::EphemeridesStudyViewModel::BatchSizeFor(kRecords));

// Ten bodies; its run hands back the records made beforehand.
class MillionRecordStudy final : public Ulzo::Records::EphemeridesStudy {
public:
    MillionRecordStudy()
        : EphemeridesStudy("Million", GreenwichLocation("Etc/UTC"), SE::ZodiacSystem::Tropical,
                           SE::CoordinateOrigin::Geocentric, SE::ReferencePlane::Ecliptic,
                           SE::MakeLocalDateTime(2000, 1, 1), SE::MakeLocalDateTime(2001, 1, 1)) {
        for (int nbr = 0; nbr < 10; ++nbr) Bodies.push_back(EphemerisBodies().GetBody(nbr));
    }
    void StartGenerating(Ulzo::Records::ProgressSink, Ulzo::Core::CancellationToken, RunDone done) override {
        done({MillionRecords(), {}}, nullptr);
    }
};

class MillionRecordViewModel final : public Ulzo::StudyViewModels::EphemeridesStudyViewModel {
public:
    MillionRecordViewModel(std::shared_ptr<MillionRecordStudy> study,
                           const std::shared_ptr<Ulzo::StudyViewModels::ViewModelServices>& services)
        : EphemeridesStudyViewModel(std::move(study), services, SE::CoordinateOrigin::Geocentric) {}
};

// The services of a study view model, the dispatcher posting to the Qt
// event queue as in the application.
struct QtServices {
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
    std::shared_ptr<Ulzo::ServicesQt::QtUiDispatcher> dispatcher = std::make_shared<Ulzo::ServicesQt::QtUiDispatcher>();
    // Answers the export's file question.
    std::shared_ptr<StudyTest::FakeStudyDialogs> studyDialogs = std::make_shared<StudyTest::FakeStudyDialogs>();
    std::shared_ptr<Ulzo::StudyViewModels::ViewModelServices> services =
        std::make_shared<Ulzo::StudyViewModels::ViewModelServices>(
            std::make_shared<StudyTest::FakeDialogs>(), studyDialogs, std::make_shared<StudyTest::RecordingActivity>(),
            std::make_shared<Ulzo::Records::RecordsExporterService>(), std::make_shared<StudyTest::FakeClipboard>(),
            std::make_shared<StudyTest::FakeLocations>(),
            std::make_shared<StudyTest::FakePresetManager<Ulzo::Presets::EphemerisPreset>>(),
            std::make_shared<StudyTest::FakePresetManager<Ulzo::Presets::SelectableBodiesPreset>>(),
            Ulzo::Presets::RecordStudyCapabilities{}, nullptr, std::make_shared<StudyTest::RecordingReporter>(),
            dispatcher, executor);
};

// Rows without content: the least a table view can be given.
class IndexOnlyModel final : public QAbstractTableModel {
public:
    int rows = 0;
    int rowCount(const QModelIndex& = {}) const override { return rows; }
    int columnCount(const QModelIndex& = {}) const override { return 51; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void Append(int count) {
        beginInsertRows({}, rows, rows + count - 1);
        rows += count;
        endInsertRows();
    }
};

void ShowAndSettle(QWidget& view) {
    view.resize(1200, 800);
    view.show();
    QApplication::processEvents();
}

// A grid with the date-time column and fifty metric columns, as a study of
// ten bodies shows them.
void AddColumns(RecordsDataGrid& grid) {
    grid.Records().AppendColumn(RecordColumnDefinition::DateTime());
    for (int cell = 0; cell < 50; ++cell) {
        RecordColumnDefinition column;
        column.Identifier = Ulzo::Records::RecordColumnIds::Compose(cell);
        column.Header = QStringLiteral("Cell %1").arg(cell);
        grid.Records().AppendColumn(std::move(column));
    }
}

void RecordsGrid(benchmark::State& state) {
    MillionRecords();
    StudyViewsTest::FakeViewServices views;  // the grid's clipboard and failure reporter
    QtServices services;
    double stall = 0;
    for (auto _ : state) {
        auto viewModel =
            std::make_unique<MillionRecordViewModel>(std::make_shared<MillionRecordStudy>(), services.services);
        RecordsDataGrid grid(views.Views());
        AddColumns(grid);
        grid.SetRecords(&viewModel->Records());
        ShowAndSettle(grid);
        viewModel->GenerateCmd().Execute();
        stall = LongestStallMs([&] { return !viewModel->IsRunning() && grid.HasMeasuredEveryCell(); });
        if (grid.Records().rowCount() != kRecords) state.SkipWithError("the grid did not receive every record");
        state.SetIterationTime(stall / 1000);
        // Letting go of the records is not part of their arrival.
        grid.SetRecords(nullptr);
        viewModel.reset();
    }
    state.counters["stall ms"] = stall;
}

void RecordsGridAfterOpen(benchmark::State& state) {
    StudyViewsTest::FakeViewServices views;
    QtServices services;
    double stall = 0;
    for (auto _ : state) {
        // As a workspace file is read: the study holds its records before its view model is made.
        auto study = std::make_shared<MillionRecordStudy>();
        study->Records = MillionRecords();
        auto viewModel = std::make_unique<MillionRecordViewModel>(study, services.services);
        std::unique_ptr<RecordsDataGrid> grid;
        services.dispatcher->Post([&] {
            grid = std::make_unique<RecordsDataGrid>(views.Views());
            AddColumns(*grid);
            grid->SetRecords(&viewModel->Records());
            grid->resize(1200, 800);
            grid->show();
        });
        stall = LongestStallMs(
            [&] { return grid && grid->Records().rowCount() == kRecords && grid->HasMeasuredEveryCell(); });
        if (grid->Records().rowCount() != kRecords) state.SkipWithError("the grid did not show every record");
        state.SetIterationTime(stall / 1000);
        grid.reset();
        viewModel.reset();
    }
    state.counters["stall ms"] = stall;
}

void PlainTableView(benchmark::State& state) {
    QtServices services;
    double stall = 0;
    for (auto _ : state) {
        IndexOnlyModel model;
        QTableView view;
        view.setModel(&model);
        ShowAndSettle(view);
        // The same batches, one per turn of the same queue.
        std::function<void()> addBatch = [&] {
            model.Append(kBatch);
            if (model.rows < kRecords) services.dispatcher->Post(addBatch);
        };
        services.dispatcher->Post(addBatch);
        stall = LongestStallMs([&] { return model.rows >= kRecords; });
        state.SetIterationTime(stall / 1000);
    }
    state.counters["stall ms"] = stall;
}

void PlainTableViewAfterOpen(benchmark::State& state) {
    QtServices services;
    double stall = 0;
    for (auto _ : state) {
        std::unique_ptr<IndexOnlyModel> model;
        std::unique_ptr<QTableView> view;
        services.dispatcher->Post([&] {
            model = std::make_unique<IndexOnlyModel>();
            model->Append(kRecords);
            view = std::make_unique<QTableView>();
            view->setModel(model.get());
            view->resize(1200, 800);
            view->show();
        });
        stall = LongestStallMs([&] { return view != nullptr; });
        state.SetIterationTime(stall / 1000);
        view.reset();
        model.reset();
    }
    state.counters["stall ms"] = stall;
}

// A CSV export of `count` of the million records through the study view
// model's Export command, with the grid's 51 columns as the window passes
// them, from the command until the file is written (the writing runs on a
// worker); the file goes to a folder beside the benchmark.
void Export(benchmark::State& state, std::size_t count) {
    QtServices services;
    const auto folder = std::filesystem::current_path() / "export-stall-bench";
    std::filesystem::create_directories(folder);
    services.studyDialogs->SavePath = (folder / "Million.csv").string();
    std::vector<Ulzo::Records::ExportColumn> columns{{"DateTime", "Date Time", 0}};
    for (int cell = 0; cell < 50; ++cell)
        columns.push_back({Ulzo::Records::RecordColumnIds::Compose(cell), "Cell " + std::to_string(cell), cell + 1});
    double stall = 0;
    for (auto _ : state) {
        auto study = std::make_shared<MillionRecordStudy>();
        study->Records.assign(MillionRecords().begin(), MillionRecords().begin() + static_cast<std::ptrdiff_t>(count));
        auto viewModel = std::make_unique<MillionRecordViewModel>(study, services.services);
        // The records have reached the grid's list, as they have once a user can export.
        while (viewModel->Records().Count() < count) QApplication::processEvents();
        auto& command = viewModel->ExportToCsvCmd();
        if (!command.CanExecute(columns)) state.SkipWithError("the study offers no export");
        command.Execute(columns);
        stall = LongestStallMs([&] { return !command.IsRunning(); });
        state.SetIterationTime(stall / 1000);
        viewModel.reset();
    }
    state.counters["stall ms"] = stall;
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void Copy(benchmark::State& state, int count) {
    StudyViewsTest::FakeViewServices views;
    QtServices services;
    StudyViewServices withWorkers = views.Views();
    withWorkers.Executor = services.executor;
    // The application's own clipboard service, over the platform's clipboard.
    withWorkers.Clipboard =
        std::make_shared<Ulzo::ServicesQt::ClipboardService>([] { return QGuiApplication::clipboard(); });
    double stall = 0, seconds = 0, peakMegabytes = 0, textMegabytes = 0, selectStall = 0;
    for (auto _ : state) {
        auto study = std::make_shared<MillionRecordStudy>();
        study->Records.assign(MillionRecords().begin(), MillionRecords().begin() + count);
        auto viewModel = std::make_unique<MillionRecordViewModel>(study, services.services);
        auto grid = std::make_unique<RecordsDataGrid>(withWorkers);
        AddColumns(*grid);
        grid->SetRecords(&viewModel->Records());
        ShowAndSettle(*grid);
        // As a user finds it: every row shown and every cell measured.
        while (grid->Records().rowCount() < count || !grid->HasMeasuredEveryCell()) QApplication::processEvents();
        grid->ClipboardCopy().SetTextLimit(std::numeric_limits<std::size_t>::max());  // no question
        // Ctrl+A's own turns, apart from the copy's.
        QElapsedTimer selecting;
        selecting.start();
        grid->selectAll();
        selectStall = std::max(static_cast<double>(selecting.elapsed()), LongestStallMs([] { return true; }));
        QGuiApplication::clipboard()->clear();
        ResetPeakMemory();
        const long before = ReadStatusKiB("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        grid->CopyRecordsAsTabDelimitedCmd()->Execute();
        stall = LongestStallMs([&] { return !grid->IsCopying(); });
        seconds = static_cast<double>(clock.elapsed()) / 1000;
        peakMegabytes = static_cast<double>(ReadStatusKiB("VmHWM:") - before) / 1024;
        textMegabytes = static_cast<double>(QGuiApplication::clipboard()->text().size()) / 1e6;
        if (textMegabytes == 0) state.SkipWithError("nothing reached the clipboard");
        state.SetIterationTime(stall / 1000);
        grid.reset();
        viewModel.reset();
    }
    state.counters["stall ms"] = stall;
    state.counters["copy s"] = seconds;
    state.counters["peak MB above"] = peakMegabytes;
    state.counters["text Mchars"] = textMegabytes;
    state.counters["select all ms"] = selectStall;
}

void CopyAllRows(benchmark::State& state) { Copy(state, kRecords); }
void CopyAThousandRows(benchmark::State& state) { Copy(state, 1'000); }

void ExportStart(benchmark::State& state) { Export(state, kRecords); }
void ExportStartOfAThousand(benchmark::State& state) { Export(state, 1'000); }

BENCHMARK(RecordsGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(PlainTableView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(RecordsGridAfterOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(PlainTableViewAfterOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(ExportStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(ExportStartOfAThousand)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(CopyAllRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(CopyAThousandRows)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.Ratio("RecordsGrid", "PlainTableView"))
            std::printf("\nLongest stall while a run arrives, records grid / plain table view: %.2f\n", *ratio);
        if (const auto ratio = reporter.Ratio("RecordsGridAfterOpen", "PlainTableViewAfterOpen"))
            std::printf("Longest stall after an open, records grid / plain table view: %.2f\n", *ratio);
        if (const auto ratio = reporter.Ratio("ExportStart", "ExportStartOfAThousand"))
            std::printf("Longest stall of a CSV export, 1,000,000 records / 1,000: %.2f\n", *ratio);
        if (const auto ratio = reporter.Ratio("CopyAllRows", "CopyAThousandRows"))
            std::printf("Longest stall of a copy of every row, 1,000,000 rows / 1,000: %.2f\n", *ratio);
    });
}
