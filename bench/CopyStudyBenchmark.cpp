// Copy Study on a study of 1,000,000 records, the way the window runs it: the
// workspace's Copy command, on the UI thread, with the source selected. The
// command runs to its end before the window gets its next turn, so its time
// is the longest stall it causes. The anchor is something trivial done the
// same way in the same run: a new study of the same kind through the New
// command. Besides the time, each copy reports the record blocks it made and
// what the process's resident memory grew by.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

#include "Greenwich.h"
#include "MillionRecords.h"
#include "RatioReporter.h"
#include "ShellTestSupport.h"
#include "workspace_models/StudyTypeCatalog.h"
#include "workspace_viewmodels/StudyViewModelForms.h"

using Ulzo::Records::Record;
namespace SE = Ulzo::EphemerisEngine;

namespace {

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A workspace holding one selected study of ten bodies and a million records.
struct MillionRecordWorkspace {
    ShellTest::ShellHarness harness;
    std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel> workspace = harness.MakeWorkspace();
    std::shared_ptr<Ulzo::WorkspaceViewModels::WorkspaceViewModel::StudyViewModel> source;

    MillionRecordWorkspace() {
        auto model = std::make_shared<Ulzo::WorkspaceModels::GeocentricEphemeridesStudy>(
            "Million", GreenwichLocation("Etc/UTC"), SE::ZodiacSystem::Tropical, SE::CoordinateOrigin::Geocentric,
            SE::ReferencePlane::Ecliptic, SE::MakeLocalDateTime(2000, 1, 1), SE::MakeLocalDateTime(2114, 1, 29));
        for (int nbr = 0; nbr < 10; ++nbr) model->Bodies.push_back(model->EphemerisBodies().GetBody(nbr));
        model->TimeUnit = SE::TimeUnit::Hours;
        model->Records = MillionRecords();
        source =
            std::make_shared<Ulzo::WorkspaceViewModels::GeocentricEphemeridesStudyViewModel>(model, harness.services);
        workspace->StudyViewModels().Add(source);
    }
    ~MillionRecordWorkspace() { workspace->Dispose(); }

    // Times `command` with the source selected, then removes what it added.
    double TimedMs(const std::function<void()>& command) {
        workspace->SetSelectedStudyViewModel(source);
        const auto start = std::chrono::steady_clock::now();
        command();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (workspace->StudyViewModels().Count() != 2) throw std::runtime_error("the command added no study");
        workspace->SetSelectedStudyViewModel(source);
        workspace->StudyViewModels().RemoveAt(1);
        return took.count();
    }
};

MillionRecordWorkspace& Workspace() {
    static MillionRecordWorkspace workspace;
    return workspace;
}

void CopyStudy(benchmark::State& state) {
    auto& w = Workspace();
    double made = 0, grew = 0;
    for (auto _ : state) {
        const auto blocks = Record::MadeBlockCount();
        const double before = ResidentMegabytes();
        state.SetIterationTime(w.TimedMs([&] { w.workspace->CopyStudyCmd().Execute(); }) / 1000);
        grew = ResidentMegabytes() - before;
        made = static_cast<double>(Record::MadeBlockCount() - blocks);
    }
    state.counters["blocks made"] = made;
    state.counters["RSS growth MB"] = grew;
}

void NewStudy(benchmark::State& state) {
    auto& w = Workspace();
    const auto& kind = Ulzo::WorkspaceModels::StudyTypeCatalog::GeocentricEphemerides();
    for (auto _ : state)
        state.SetIterationTime(w.TimedMs([&] { w.workspace->NewStudyCmd().Execute(&kind); }) / 1000);
}

// What a save takes on the UI thread before its worker writes: the study's
// snapshot, its records shared.
void SaveSnapshot(benchmark::State& state) {
    auto& w = Workspace();
    const auto& model = dynamic_cast<const Ulzo::Records::EphemeridesStudy&>(
        *Ulzo::WorkspaceViewModels::StudyViewModelForms::ModelOf(*w.source));
    double made = 0;
    for (auto _ : state) {
        const auto blocks = Record::MadeBlockCount();
        const auto start = std::chrono::steady_clock::now();
        auto snapshot = model.Snapshot();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        made = static_cast<double>(Record::MadeBlockCount() - blocks);
        state.PauseTiming();
        snapshot.reset();
        state.ResumeTiming();
    }
    state.counters["blocks made"] = made;
}

BENCHMARK(CopyStudy)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(5);
BENCHMARK(NewStudy)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20)->Repetitions(5);
BENCHMARK(SaveSnapshot)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    InitializeInterleaved(&argc, argv);
    RatioReporter reporter;
    Workspace();
    std::printf("Source study: %zu records; process resident: %.0f MB\n", MillionRecords().size(), ResidentMegabytes());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto ratio = reporter.Ratio("CopyStudy", "NewStudy"))
        std::printf("\nCopy Study of 1,000,000 records / a new study: %.2f\n", *ratio);
    return 0;
}
