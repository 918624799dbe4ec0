// The longest UI-thread stall while 1,000,000 records reach the records grid
// in the run's twenty batches (offscreen, the window's events processed
// between batches), next to a plain QTableView over a model that only counts
// its rows, fed the same batches. The ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>

#include <algorithm>
#include <cstdio>

#include "RatioReporter.h"
#include "StudyViewsTestSupport.h"
#include "Vantel/Controls/SwissEph/RecordsDataGrid.h"
#include "Vantel/Library/Collections/PerformantCollection.h"

using namespace Vantel::Controls::SwissEph;
using Vantel::RecordGenerators::Records::Record;
using Vantel::RecordGenerators::Records::RecordType;

namespace {

constexpr int kRecords = 1'000'000;
constexpr int kBatch = kRecords / 20;

std::vector<Record> MillionRecords() {
    std::vector<std::string> cells;
    for (int body = 0; body < 10; ++body) cells.insert(cells.end(), {"123.45678", "03°Leo27'D", "-1.23456", "1.01234", "0.98564"});
    std::vector<Record> records;
    records.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i)
        records.emplace_back(Vantel::SwissEphemeris::DateTimeUTC(2000, 1, 1, 0, 0, 0),
                             Vantel::SwissEphemeris::MakeLocalDateTime(2000, 1, 1), RecordType::GeocentricEphemeris,
                             "Geocentric Ephemeris", cells);
    return records;
}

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

// Feeds the batches, letting the window run between them; the longest batch
// (insertion and the events it caused) is the stall.
template <class AddBatch>
double LongestStallMs(AddBatch add) {
    double longest = 0;
    for (int start = 0; start < kRecords; start += kBatch) {
        QElapsedTimer timer;
        timer.start();
        add(start);
        QApplication::processEvents();
        longest = std::max(longest, timer.nsecsElapsed() / 1e6);
    }
    return longest;
}

void RecordsGrid(benchmark::State& state) {
    static const auto records = MillionRecords();
    double stall = 0;
    StudyViewsTest::AmbientScope services;  // the grid's clipboard and failure reporter
    for (auto _ : state) {
        RecordsDataGrid grid;
        grid.Records().AppendColumn(RecordColumnDefinition::DateTime());
        auto collection = std::make_shared<Vantel::Library::Collections::PerformantCollection<Record>>();
        grid.SetItemsSource(collection);
        grid.resize(1200, 800);
        grid.show();
        QApplication::processEvents();
        stall = LongestStallMs([&](int start) {
            collection->AddRange(std::vector<Record>(records.begin() + start, records.begin() + start + kBatch));
        });
        state.SetIterationTime(stall / 1000);
    }
    state.counters["stall ms"] = stall;
}

void PlainTableView(benchmark::State& state) {
    double stall = 0;
    for (auto _ : state) {
        IndexOnlyModel model;
        QTableView view;
        view.setModel(&model);
        view.resize(1200, 800);
        view.show();
        QApplication::processEvents();
        stall = LongestStallMs([&](int) { model.Append(kBatch); });
        state.SetIterationTime(stall / 1000);
    }
    state.counters["stall ms"] = stall;
}

BENCHMARK(RecordsGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);
BENCHMARK(PlainTableView)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("RecordsGrid", "PlainTableView"))
        std::printf("\nLongest stall, records grid / plain table view: %.2f\n", *ratio);
    return 0;
}
