// The time a theme switch holds the UI thread in the real main window with
// ten study views open (one shown, nine hidden, as the studies list leaves
// them): from the View menu's Toggle Theme to the event loop being free
// again, the repaint of the shown window included.
// Anchor: BarePaletteChange, a QApplication::setPalette between the two
// themes' palettes on the same window, timed the same way; it is the least a
// switch can cost, since every widget hears of the new palette and the whole
// window repaints. Offscreen; the ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "OffscreenBenchmarks.h"
#include "RealApplication.h"
#include "resources/AppTheme.h"

namespace {

constexpr int kStudies = 10;

// Runs the event loop until nothing is left to do: the posted events of the
// switch, the layouts they ask for and the repaint they end in.
void Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The application with ten geocentric studies added through the File menu's
// New entry.
class OpenApplication {
public:
    OpenApplication() {
        QAction* add = application_.Action("NewGeocentricEphemerisMenuItem");
        for (int study = 0; study < kStudies; ++study) add->trigger();
        Settle();
    }

    QAction* Action(const char* name) const { return application_.Action(name); }

private:
    RealApplication application_{std::filesystem::temp_directory_path() / "ulzo-theme-switch-bench"};
};

// Made by the first benchmark that needs it; closed by main while the
// QApplication still runs.
std::unique_ptr<OpenApplication>& OpenedApplication() {
    static std::unique_ptr<OpenApplication> application;
    return application;
}

OpenApplication& Application() {
    auto& application = OpenedApplication();
    if (!application) application = std::make_unique<OpenApplication>();
    return *application;
}

// Times one change and the event loop's work after it.
template <class Change>
void TimeSwitches(benchmark::State& state, Change change) {
    Application();
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        change();
        Settle();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}

void ThemeSwitch(benchmark::State& state) {
    QAction* toggle = Application().Action("ToggleThemeMenuItem");
    TimeSwitches(state, [toggle] { toggle->trigger(); });
}

void BarePaletteChange(benchmark::State& state) {
    using Ulzo::DialogServices::ThemeVariant;
    using Ulzo::Resources::AppTheme;
    const QPalette light = AppTheme::BuildPalette(ThemeVariant::Light);
    const QPalette dark = AppTheme::BuildPalette(ThemeVariant::Dark);
    bool toLight = true;
    TimeSwitches(state, [&] {
        QApplication::setPalette(toLight ? light : dark);
        toLight = !toLight;
    });
    // Leaves the application in the palette of its theme for the switches after it.
    QApplication::setPalette(AppTheme::Instance().Palette());
    Settle();
}

}  // namespace

BENCHMARK(ThemeSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);
BENCHMARK(BarePaletteChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4)->Repetitions(5);

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        OpenedApplication().reset();
        if (const auto ratio = reporter.Ratio("ThemeSwitch", "BarePaletteChange"))
            std::printf("\nTheme switch with %d study views / bare palette change: %.2f\n", kStudies, *ratio);
    });
}
