// What enabling Copy costs with 1,000,000 rows selected: the grid's
// CanCopyRecords and the copy command's CanExecute, which a menu asks once
// per item, next to the selection model's own hasSelection. Offscreen. The
// ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "MillionRecords.h"
#include "RatioReporter.h"
#include "StudyViewsTestSupport.h"
#include "study_views/RecordsDataGrid.h"

using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using Ulzo::Records::Record;

namespace {

// The grid with every one of a million records selected; main makes it
// once, after the application object and gone before it.
RecordsDataGrid* selectedMillion = nullptr;

std::unique_ptr<RecordsDataGrid> MakeSelectedMillion(const StudyViewsTest::FakeViewServices& services) {
    auto grid = std::make_unique<RecordsDataGrid>(services.Views());
    grid->Records().AppendColumn(RecordColumnDefinition::DateTime());
    auto* records = new RecordsTableModel(grid.get());
    records->AppendRecords(MillionRecords());
    grid->SetRecords(records);
    grid->resize(1200, 800);
    grid->show();
    grid->selectAll();
    QApplication::processEvents();
    return grid;
}

RecordsDataGrid& SelectedMillion() { return *selectedMillion; }

void HasSelection(benchmark::State& state) {
    auto* selection = SelectedMillion().selectionModel();
    for (auto _ : state) benchmark::DoNotOptimize(selection->hasSelection());
}

void CanCopyRecords(benchmark::State& state) {
    auto& grid = SelectedMillion();
    for (auto _ : state) benchmark::DoNotOptimize(grid.CanCopyRecords());
    if (!grid.CanCopyRecords()) state.SkipWithError("Copy is not enabled");
}

void CopyCommandCanExecute(benchmark::State& state) {
    auto* command = SelectedMillion().CopyRecordsAsTabDelimitedCmd();
    for (auto _ : state) benchmark::DoNotOptimize(command->CanExecute());
}

BENCHMARK(HasSelection)->Repetitions(5);
BENCHMARK(CanCopyRecords)->Repetitions(5);
BENCHMARK(CopyCommandCanExecute)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    StudyViewsTest::FakeViewServices services;  // the grid's clipboard and failure reporter
    const auto grid = MakeSelectedMillion(services);
    selectedMillion = grid.get();
    std::printf("Rows selected: %d\n", static_cast<int>(grid->selectionModel()->selectedRows().size()));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* name : {"CanCopyRecords", "CopyCommandCanExecute"}) {
        if (const auto ratio = reporter.Ratio(name, "HasSelection"))
            std::printf("\n%s with 1,000,000 rows selected: %.2fx the selection model's hasSelection\n", name, *ratio);
    }
    return 0;
}
