#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "ChartRecords.h"
#include "LongestStall.h"
#include "chart_views/ChartView.h"
#include "services/BackgroundExecutor.h"

namespace Ulzo::ChartViews {
namespace {

constexpr int Records = 200'000;
constexpr int Bodies = 10;
// On the UI thread's own clock, which other work on a loaded machine does not
// advance: reducing 200,000 points of ten bodies on the UI thread, or taking
// their records in one go, takes several times this.
constexpr double StallBoundMs = 100;

// Ten bodies hourly at their own speeds with a wobble, as decimal degrees.
const std::vector<Records::Record>& LargeStudy() {
    static const std::vector<Records::Record> records = [] {
        std::vector<Records::Record> made;
        made.reserve(Records);
        std::vector<std::string> cells(Bodies * 5, "1.0");
        char text[32];
        for (int i = 0; i < Records; ++i) {
            const double days = i / 24.0;
            for (int b = 0; b < Bodies; ++b) {
                const double speed = 13.2 / (1 + 2 * b);
                std::snprintf(text, sizeof text, "%.5f",
                              std::fmod(37.0 * b + speed * days + 3 * std::sin(days / (40 + 7 * b)), 360));
                cells[b * 5] = text;
            }
            namespace SE = Ulzo::EphemerisEngine;
            made.emplace_back(SE::DateTimeUTC(2451544.5 + days),
                              SE::MakeLocalDateTime(2000, 1, 1) + std::chrono::hours(i),
                              Records::RecordType::GeocentricEphemeris, "Geocentric Ephemeris", cells);
        }
        return made;
    }();
    return records;
}

std::shared_ptr<ChartStudy> LargeChartStudy() {
    auto study = std::make_shared<ChartStudy>();
    for (int b = 0; b < Bodies; ++b) study->Source.BodyNames.push_back("Body " + std::to_string(b));
    study->Records = ChartRowsOf(LargeStudy());
    return study;
}

// The same scene on a canvas that reduces and draws in place.
QImage SynchronousDrawing(const ChartCanvas& canvas) {
    ChartCanvas inPlace;
    inPlace.resize(canvas.size());
    inPlace.SetData(canvas.Scene().Data);
    inPlace.SetModulus(canvas.Scene().Modulus);
    inPlace.SetValueCaption(canvas.Scene().ValueCaption);
    return inPlace.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ChartStallTest, BuildingAndResizingALargeStudyNeverHoldUpTheWindow) {
    LargeStudy();
    auto executor = std::make_shared<Services::BackgroundExecutor>();
    {
        ChartView view(executor);
        view.resize(1400, 700);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        bool built = false;
        QObject::connect(&view, &ChartView::Built, [&] { built = true; });
        view.SetStudy(LargeChartStudy());
        const LongestStall building =
            LongestStallUntil([&] { return built && view.Canvas->IsDrawingCurrent(); });
        EXPECT_LT(building.UiThreadCpuMs, StallBoundMs);

        int resizes = 0;
        QTimer resizer;
        QObject::connect(&resizer, &QTimer::timeout, [&] {
            view.resize(1400 - 37 * (resizes % 9), 700 - 11 * (resizes % 5));
            view.repaint();
            ++resizes;
        });
        resizer.start(5);
        const LongestStall resizing = LongestStallUntil([&] { return resizes >= 20; });
        resizer.stop();
        EXPECT_LT(resizing.UiThreadCpuMs, StallBoundMs);

        // Once the reduction of the last size is in, the window shows what a
        // drawing made in place shows.
        view.Canvas->update();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            view.Canvas->repaint();
            return view.Canvas->IsDrawingCurrent();
        }));
        const QImage shown = view.Canvas->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(shown, SynchronousDrawing(*view.Canvas));
        std::printf("longest stall building: %.1f ms (%.1f ms of the UI thread's time), resizing: %.1f ms (%.1f ms)\n",
                    building.WallMs, building.UiThreadCpuMs, resizing.WallMs, resizing.UiThreadCpuMs);
    }
    executor->Shutdown();
}

}  // namespace
}  // namespace Ulzo::ChartViews
