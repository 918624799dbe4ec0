// The process's resident memory as the records of a large study come and go
// the way the application handles them: a workspace view model holds the
// study, whose real study view (records grid, statistics, selection) is shown
// offscreen; the Run command generates on a worker of the Swiss Ephemeris
// pool and hands the records to the grid one batch per turn of the Qt event
// queue; Unlock and Delete are answered "Yes". The study's records are made
// by the real record factory from positions made up per step instead of
// asking the library, so three runs of 876,600 records take seconds, not
// minutes; the records, their blocks and the threads that make them are the
// real ones.
//
// Anchor: the resident memory at start-up, with the window shown and no
// records, measured in the same run. Figures: the memory after each of three
// (run, unlock) cycles, with what the C library's heap holds in use and free,
// the growth per cycle, and the memory after the study is deleted. Offscreen.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Greenwich.h"
#include "ProcessFigures.h"
#include "ViewsHarness.h"
#include "core/FreedHeap.h"
#include "ephemeris/EphemerisLifetime.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "records/RecordFactories.h"
#include "services_qt/QtUiDispatcher.h"
#include "study_kind_views/EphemeridesStudyViews.h"
#include "study_views/RecordsDataGrid.h"
#include "workspace_viewmodels/WorkspaceViewModel.h"

namespace SE = Ulzo::EphemerisEngine;
namespace VM = Ulzo::StudyViewModels;
using Ulzo::Records::Record;

namespace {

// Hourly from 1950 to 2050.
constexpr int kStartYear = 1950;
constexpr int kEndYear = 2050;
constexpr int kBodies = 10;
constexpr int kCycles = 3;

double ResidentMegabytes() { return static_cast<double>(ReadStatusKiB("VmRSS:")) / 1024.0; }

// What the C library's heap holds: in use by the program, and free but kept.
struct HeapFigures {
    double inUse = 0;
    double keptFree = 0;
};
HeapFigures HeapMegabytes() {
    const struct mallinfo2 info = ::mallinfo2();
    return {static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0,
            static_cast<double>(info.fordblks) / 1048576.0};
}

// Ten bodies, hourly. A run makes its records on a pool worker, as the real
// generator does; their cells are those of a year of made-up positions
// formatted once by the real factory, so a block is as large as a real one
// and a run takes a second instead of the library's half a minute.
class HourlyCenturyStudy final : public Ulzo::Records::EphemeridesStudy {
public:
    HourlyCenturyStudy()
        : EphemeridesStudy("Century", GreenwichLocation("Etc/UTC"), SE::ZodiacSystem::Tropical,
                           SE::CoordinateOrigin::Geocentric, SE::ReferencePlane::Ecliptic,
                           SE::MakeLocalDateTime(kStartYear, 1, 1), SE::MakeLocalDateTime(kEndYear, 1, 1)) {
        for (int nbr = 0; nbr < kBodies; ++nbr) Bodies.push_back(EphemerisBodies().GetBody(nbr));
        Interval = 1;
        TimeUnit = SE::TimeUnit::Hours;
    }

protected:
    void StartGenerator(std::shared_ptr<SE::Ephemeris>, SE::LocalDateTime,
                        std::shared_ptr<Ulzo::Records::BaseRecordFactory> factory, Ulzo::Records::ProgressSink,
                        Ulzo::Core::CancellationToken token, Ulzo::Records::RunEnd end) override {
        auto records = std::dynamic_pointer_cast<Ulzo::Records::EphemerisRecordFactory>(factory);
        const auto bodies = Bodies;
        auto ended = std::make_shared<Ulzo::Records::RunEnd>(std::move(end));
        SE::SwissEphemerisThreadPool::WorkItem item;
        item.Run = [records, bodies, token, ended] {
            const auto& cells = YearOfCells(*records, bodies);
            const auto& zone = SE::IanaTimeZone::Find("Etc/UTC");
            const SE::DateTimeUTC first(kStartYear, 1, 1, 0, 0, 0);
            const SE::DateTimeUTC end(kEndYear, 1, 1, 0, 0, 0);
            const auto steps = static_cast<std::int64_t>((end.JulianDayNbr() - first.JulianDayNbr()) * 24 + 0.5);
            std::vector<Record> made;
            made.reserve(static_cast<std::size_t>(steps));
            for (std::int64_t step = 0; step < steps; ++step) {
                const auto& sample = cells[static_cast<std::size_t>(step) % cells.size()];
                made.emplace_back(first.AddTime(step * 60, 0), zone, Ulzo::Records::RecordType::GeocentricEphemeris,
                                  sample.texts, sample.ends);
                if ((step & 0xFFFF) == 0) token.ThrowIfCancellationRequested();
            }
            // As the real generator does at the end of its range: the worker
            // lets go of the slab it was filling, or each run on another
            // worker keeps one slab (2 MiB) mapped after the study is gone.
            Record::StopFillingSlabOnThisThread();
            (*ended)(std::move(made), nullptr);
        };
        item.Fail = [ended](std::exception_ptr error) { (*ended)({}, error); };
        item.Token = token;
        std::vector<SE::SwissEphemerisThreadPool::WorkItem> items;
        items.push_back(std::move(item));
        SE::SwissEphemerisThreadPool::RunBatch(std::move(items));
    }

private:
    struct Cells {
        std::string texts;
        std::vector<std::uint32_t> ends;
    };

    // A year of hourly records' cells, from positions that change from step
    // to step as real ones do; made once.
    static const std::vector<Cells>& YearOfCells(Ulzo::Records::EphemerisRecordFactory& factory,
                                                 const std::vector<SE::Body>& bodies) {
        static const std::vector<Cells> year = [&] {
            std::vector<Cells> made;
            std::vector<SE::BodyPosition> positions(bodies.size());
            const SE::DateTimeUTC first(kStartYear, 1, 1, 0, 0, 0);
            for (int step = 0; step < 24 * 366; ++step) {
                const double day = step / 24.0;
                for (std::size_t b = 0; b < bodies.size(); ++b) {
                    auto& p = positions[b];
                    p.BodyNbr = bodies[b].Nbr();
                    p.Longitude = std::fmod(day * (1.0 + static_cast<double>(b)) * 0.9856, 360.0);
                    p.Latitude = std::sin(day / (7.0 + static_cast<double>(b))) * 5;
                    p.Distance = 1 + 0.0167 * std::cos(day / 58.1);
                    p.LongitudeSpeed = 0.9856 + 0.01 * std::sin(day);
                }
                const Record record =
                    factory.BuildRecord(first, "Etc/UTC", Ulzo::Records::RecordType::GeocentricEphemeris, positions);
                Cells cells;
                for (const auto cell : record.RecordMetrics()) {
                    cells.texts += cell;
                    cells.ends.push_back(static_cast<std::uint32_t>(cells.texts.size()));
                }
                made.push_back(std::move(cells));
            }
            return made;
        }();
        return year;
    }
};

class HourlyCenturyViewModel final : public VM::EphemeridesStudyViewModel {
public:
    HourlyCenturyViewModel(std::shared_ptr<HourlyCenturyStudy> study,
                           const std::shared_ptr<VM::ViewModelServices>& services)
        : EphemeridesStudyViewModel(std::move(study), services, SE::CoordinateOrigin::Geocentric) {}
};

// Runs the event loop until `done`, then a little longer for what the last
// step queued.
void SettleUntil(const std::function<bool()>& done) {
    while (!done()) QApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Figures {
    double startup = 0;
    std::vector<double> afterRun;
    std::vector<double> afterUnlock;
    std::vector<HeapFigures> heapAfterUnlock;
    double afterDelete = 0;
};
Figures figures;

void RunUnlockDelete(benchmark::State& state) {
    // The application's resources and the views' services, with a
    // dispatcher posting to the Qt event queue as in the application.
    ViewsTest::ViewsHarness h;
    auto dispatcher = std::make_shared<Ulzo::ServicesQt::QtUiDispatcher>();
    auto services = std::make_shared<VM::ViewModelServices>(
        h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations, h.ephemerisDefaults,
        h.bodyDefaults, Ulzo::Presets::RecordStudyCapabilities{}, nullptr, h.reporter, dispatcher, h.executor);
    auto& dialogs = h.dialogs;
    for (auto _ : state) {
        auto workspace =
            std::make_shared<Ulzo::WorkspaceViewModels::WorkspaceViewModel>("Memory", h.Defaults(), services);
        auto study = std::make_shared<HourlyCenturyViewModel>(std::make_shared<HourlyCenturyStudy>(), services);
        workspace->StudyViewModels().Add(study);
        workspace->SetSelectedStudyViewModel(study);
        {
            Ulzo::StudyKindViews::GeocentricEphemeridesStudyView view(h.Views());
            view.setViewModel(study.get());
            view.resize(1400, 900);
            view.show();
            SettleUntil([] { return true; });
            figures.startup = ResidentMegabytes();

            for (int cycle = 0; cycle < kCycles; ++cycle) {
                study->GenerateCmd().Execute();
                SettleUntil([&] { return study->IsRunComplete() && !study->IsRunning(); });
                view.RecordsDataGrid->SelectRow(view.RecordsDataGrid->model()->rowCount() / 2);
                SettleUntil([] { return true; });
                figures.afterRun.push_back(ResidentMegabytes());
                dialogs->Answers.push_back(StudyTest::Response::Yes);
                study->UnlockStudyCmd().Execute();
                SettleUntil([&] { return !study->IsLocked(); });
                figures.afterUnlock.push_back(ResidentMegabytes());
                figures.heapAfterUnlock.push_back(HeapMegabytes());
            }
            // The study goes with its records still in it.
            study->GenerateCmd().Execute();
            SettleUntil([&] { return study->IsRunComplete() && !study->IsRunning(); });
            dialogs->Answers.push_back(StudyTest::Response::Yes);
            workspace->DeleteStudyCmd().Execute();
            view.setViewModel(nullptr);
            study.reset();
        }
        SettleUntil([&] { return workspace->StudyViewModels().Empty(); });
        SettleUntil([] { return true; });
        figures.afterDelete = ResidentMegabytes();
    }
    state.counters["startup MB"] = figures.startup;
    state.counters["after delete MB"] = figures.afterDelete;
}

BENCHMARK(RunUnlockDelete)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // As the application's entry does, before any large block.
    Ulzo::Core::MapLargeBlocksOnTheirOwn();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SE::EphemerisLifetime::Initialize();
    SE::SwissEphemerisThreadPool::Initialize().get();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\nResident memory (MB), start-up with the study view shown and no records: %.0f\n", figures.startup);
    for (std::size_t cycle = 0; cycle < figures.afterRun.size(); ++cycle) {
        const auto& heap = figures.heapAfterUnlock[cycle];
        std::printf(
            "cycle %zu: after run %.0f (records +%.0f), after unlock %.1f (+%.1f over start-up; heap %.1f in use, "
            "%.1f free)\n",
            cycle + 1, figures.afterRun[cycle], figures.afterRun[cycle] - figures.startup, figures.afterUnlock[cycle],
            figures.afterUnlock[cycle] - figures.startup, heap.inUse, heap.keptFree);
    }
    if (figures.afterRun.size() == kCycles) {
        std::printf("after run, last cycle / first cycle: %.3f (target within 1.10)\n",
                    figures.afterRun.back() / figures.afterRun.front());
        // The first cycle keeps what stays for good (the made-up cells, the
        // workers' heaps); what each later one adds is what a cycle leaks.
        std::printf("after unlock, growth per cycle after the first: %+.1f MB (target flat)\n",
                    (figures.afterUnlock.back() - figures.afterUnlock.front()) / (kCycles - 1));
    }
    std::printf("after deleting the study: %.0f, %+.0f over start-up (target <= +100)\n", figures.afterDelete,
                figures.afterDelete - figures.startup);
    SE::SwissEphemerisThreadPool::Shutdown();
    return 0;
}
