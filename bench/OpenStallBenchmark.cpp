// The longest UI-thread stall while the real main window opens a workspace
// through File > Open: one geocentric study of ten bodies and five metrics,
// from the menu command until the study is shown and its records grid holds
// every record and has measured every cell for its column widths.
// - OpenMillionRecords: the study saved with 1,000,000 records.
// - OpenWithoutRecords (anchor): the same study saved without records, so
//   the ratio is what the records add to an open.
// Offscreen, the file written beforehand by the application's own writer. A
// timer ticking on the UI thread measures the stall: the longest gap between
// two ticks. The figures are printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "LongestStall.h"
#include "MillionDocument.h"
#include "OffscreenBenchmarks.h"
#include "RealApplication.h"
#include "TenBodies.h"
#include "services/AtomicFileWriter.h"
#include "study_kind_views/EphemeridesStudyView.h"
#include "study_kind_views/StudyViewHost.h"
#include "study_views/RecordsDataGrid.h"
#include "workspace_models/EphemeridesStudies.h"
#include "workspace_models/UlzoJsonSerializerContext.h"

namespace SE = Ulzo::EphemerisEngine;

namespace {

std::filesystem::path Folder() { return std::filesystem::current_path() / "open-stall-bench"; }

std::filesystem::path WorkspaceFile(bool withRecords) {
    return Folder() / (withRecords ? "Million.ulzo" : "Empty.ulzo");
}

// Written once per process by the application's own writer.
void WriteWorkspace(bool withRecords) {
    std::filesystem::create_directories(Folder());
    const auto document = MillionRecordDocument(withRecords);
    Ulzo::Services::AtomicFileWriter::Write(WorkspaceFile(withRecords), [&](std::ostream& stream) {
        Ulzo::WorkspaceModels::UlzoJsonSerializerContext::WriteDocument(document, stream);
    });
}

// The application, started by the first open and closed by main while the
// QApplication still runs.
std::unique_ptr<RealApplication>& StartedApplication() {
    static std::unique_ptr<RealApplication> application;
    return application;
}

RealApplication& App() {
    auto& application = StartedApplication();
    if (!application) {
        application = std::make_unique<RealApplication>(Folder() / "Application");
        application->Window().resize(1400, 900);
        application->Window().show();
    }
    return *application;
}

Ulzo::StudyViews::RecordsDataGrid* ShownGrid(const RealApplication& app) {
    auto* view =
        qobject_cast<Ulzo::StudyKindViews::EphemeridesStudyView*>(app.Window().StudyContentControl()->CurrentView());
    return view && view->isVisible() ? view->RecordsDataGrid : nullptr;
}

void Open(benchmark::State& state, bool withRecords) {
    static bool written[2] = {false, false};
    if (!written[withRecords]) {
        WriteWorkspace(withRecords);
        written[withRecords] = true;
    }
    RealApplication& app = App();
    const int expectedRows = withRecords ? MillionRecordCount : 0;
    double stall = 0;
    for (auto _ : state) {
        // The study of the open before goes first, without a question.
        {
            DialogCloser discard(QStringLiteral("No"));
            app.Action("NewWorkspaceMenuItem")->trigger();
            WaitUntil([] { return false; }, 200);
        }
        app.picker->paths.push_back(WorkspaceFile(withRecords).string());
        app.Action("OpenWorkspaceMenuItem")->trigger();
        stall = LongestStallMs([&] {
            const auto* grid = ShownGrid(app);
            return grid && grid->Records().rowCount() == expectedRows && grid->HasMeasuredEveryCell();
        });
        state.SetIterationTime(stall / 1000);
    }
    state.counters["stall ms"] = stall;
}

void OpenMillionRecords(benchmark::State& state) { Open(state, true); }
void OpenWithoutRecords(benchmark::State& state) { Open(state, false); }

BENCHMARK(OpenMillionRecords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(OpenWithoutRecords)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        if (const auto ratio = reporter.Ratio("OpenMillionRecords", "OpenWithoutRecords"))
            std::printf("\nLongest stall opening 1,000,000 records through the window / the same study without: %.2f\n",
                        *ratio);
        StartedApplication().reset();
        std::error_code ignored;
        std::filesystem::remove_all(Folder(), ignored);
    });
}
