/*
 * Writes a workspace file of 300000 records, opens it through a composed App and checks that the
 * UI thread stays responsive meanwhile. A 10 ms timer on that thread records the longest
 * wall-clock gap and the most CPU time between two ticks, while the test pumps events until the
 * view model is no longer busy. The record count is checked at the end, so a quick but partial
 * open cannot pass.
 */
#include <gtest/gtest.h>
#include <time.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app_viewmodels/MainViewModel.h"
#include "composition/App.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"

using Ulzo::Composition::App;

namespace {

// At about 180 bytes a record the file comes to some 54 MB.
constexpr int RecordCount = 300000;

// The clock covers the calling thread alone, so two readings may be subtracted only when both come
// from the same thread. 2 s and 5000000 ns give 2005.0.
double ThreadCpuMilliseconds() {
    timespec time{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// A workspace of one study with many records, written as text: building it
// through the models would take longer than the open that is measured.
void WriteLargeWorkspace(const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << R"({"SchemaVersion": 2, "Workspace": {"Name": "Large"}, "Studies": [{"$type": "GeocentricEphemeridesStudy", )"
         << R"("Bodies": [{"Nbr": 4, "Name": "Mars", "ShortName": "Ma", "BodyType": 1}], "Metrics": [0, 4], )"
         << R"("Location": {"Name": "Paris", "TimeZoneId": "Europe/Paris", "Latitude": 48.85, "Longitude": 2.35, "Height": 0}, )"
         << R"("StartDateTime": "2000-01-01T00:00:00", "EndDateTime": "2001-01-01T00:00:00", "Interval": 1, "TimeUnit": 1, )"
         << R"("Name": "Mars by the minute", "Records": [)";
    for (int i = 0; i < RecordCount; ++i) {
        // Record 1500 gets minute 0, hour 25 % 24 = 1 and day 1 + 1 = 2, hence
        // "2000-01-02T01:00:00". The stamps start over after 28 * 1440 = 40320 records, and the
        // expected count includes the repeats.
        const int minute = i % 60, hour = (i / 60) % 24, day = 1 + (i / 1440) % 28;
        char stamp[24];
        std::snprintf(stamp, sizeof stamp, "2000-01-%02dT%02d:%02d:00", day, hour, minute);
        file << (i ? "," : "") << R"({"DateTimeUtc": ")" << stamp << R"(.000", "DateTime": ")" << stamp
             << R"(", "RecordType": 0, "RecordTypeName": "Geocentric Ephemeris", "RecordMetrics": ["280.12345", "0.71234"]})";
    }
    file << "]}]}";
}

}  // namespace

TEST(LargeWorkspaceOpenTest, TheWindowKeepsRunningWhileALargeWorkspaceOpens) {
    const auto folder = std::filesystem::temp_directory_path() / "ulzo-large-workspace-open";
    std::filesystem::create_directories(folder);
    const auto path = folder / "Large.ulzo";
    WriteLargeWorkspace(path);

    QWidget window;
    App::Options options;
    options.CreateMainWindow = [&window] { return &window; };
    options.LocalApplicationData = folder / "AppData";
    options.ConfigureFileLogging = false;
    options.EphemerisBaseDirectory = folder;
    {
        // The inner block ends the app before its folder is removed and before the window it was
        // given goes away.
        App app(options);
        app.OnFrameworkInitializationCompleted();
        auto main = app.ServiceProvider()->GetRequired<Ulzo::AppViewModels::MainViewModel>();

        // A timer on the UI thread stands for the window: between two ticks
        // the window could not have repainted. What the UI thread computed
        // between ticks is measured on its own clock, which a machine busy
        // with other work does not advance; waits show on the wall clock.
        QElapsedTimer clock;
        qint64 lastTick = 0, longestGap = 0;
        double lastCpu = ThreadCpuMilliseconds(), longestCpu = 0;
        int ticksWhileBusy = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const double cpu = ThreadCpuMilliseconds();
            // A tick at 50 ms followed by one at 250 ms is a gap of 200, within the 1000 allowed;
            // if 150 ms of it was computing, the CPU limit of 100 fails.
            longestGap = std::max(longestGap, now - lastTick);
            longestCpu = std::max(longestCpu, cpu - lastCpu);
            lastTick = now;
            lastCpu = cpu;
            if (main->IsBusy()) ++ticksWhileBusy;
        });
        clock.start();
        // Started before the open, so whatever OpenWorkspaceFile does before returning falls into
        // the first gap.
        timer.start();

        main->OpenWorkspaceFile(path.string());
        EXPECT_TRUE(main->IsBusy());
        EXPECT_FALSE(main->ActivityReportingService().IsIdle());
        EXPECT_FALSE(main->OpenWorkspaceCmd().CanExecute());
        // The wait runs the event loop, without which the timer could not tick.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->IsBusy(); }, 120000));
        timer.stop();

        const auto& studies = main->WorkspaceViewModel()->StudyViewModels();
        ASSERT_EQ(studies.Count(), 1u);
        const auto* study = dynamic_cast<const Ulzo::StudyViewModels::EphemeridesStudyViewModel*>(studies[0].get());
        ASSERT_NE(study, nullptr);
        EXPECT_EQ(study->GeneratorStudy().Records.size(), static_cast<std::size_t>(RecordCount));
        // At 10 ms a tick, more than 10 ticks means the loop kept turning for about a tenth of a
        // second while busy; otherwise the two limits below would prove little.
        EXPECT_GT(ticksWhileBusy, 10) << "the open took " << clock.elapsed() << " ms";
        EXPECT_LT(longestCpu, 100) << "the UI thread worked between two ticks for that many ms";
        EXPECT_LT(longestGap, 1000) << "the UI thread waited between two ticks for that many ms";
    }
    std::error_code ignored;
    // The error_code overload keeps a failed clean-up from throwing out of the test.
    std::filesystem::remove_all(folder, ignored);
}
