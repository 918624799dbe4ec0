// The Chart tab over 1,000,000 records of ten bodies, 1600 pixels wide:
//   ./build/chart_bench
// The series read from the records' texts (off the UI thread), a repaint of
// the chart from its reduced columns, a repaint after a zoom (the reduction
// again), and the anchor: QPainter drawing the same number of pixels' worth
// of lines (ten polylines of a point per column) into an image of the same
// size. Then the window's longest stall while the series are built on the
// background executor and while the chart is resized, and the share of
// pixels where the reduced drawing differs from drawing every point.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "LongestStall.h"
#include "OffscreenBenchmarks.h"
#include "chart_series/ChartData.h"
#include "chart_views/ChartPainter.h"
#include "chart_views/ChartView.h"
#include "chart_views/DrawingComparison.h"
#include "ephemeris/DateTimeUTC.h"
#include "services/BackgroundExecutor.h"

namespace {

using namespace Ulzo;

constexpr int Records = 1'000'000;
constexpr int Bodies = 10;
constexpr QSize ChartSize(1600, 700);

// Ten bodies hourly from 1950 (about 114 years), at their mean speeds with
// a wobble, in decimal degrees as the default format writes them.
const std::vector<Records::Record>& ChartRecords() {
    static const std::vector<Records::Record> records = [] {
        namespace SE = Ulzo::EphemerisEngine;
        static constexpr double Speeds[] = {0.9856, 13.176, 1.383, 1.2, 0.524, 0.083, 0.0335, 0.0117, 0.006, 0.004};
        std::vector<Records::Record> made;
        made.reserve(Records);
        std::vector<std::string> cells(Bodies * 5);
        char text[32];
        for (int i = 0; i < Records; ++i) {
            const double days = i / 24.0;
            for (int b = 0; b < Bodies; ++b) {
                const double speed = Speeds[b] * (1 + 3 * std::cos(days / (40 + 7 * b)) / (40 + 7 * b) / Speeds[b]);
                std::snprintf(text, sizeof text, "%.5f", std::fmod(37.0 * b + Speeds[b] * days + 3 * std::sin(days / (40 + 7 * b)), 360));
                cells[b * 5] = text;
                cells[b * 5 + 1] = "03\xC2\xB0Leo27'D";
                cells[b * 5 + 2] = "-1.23456";
                cells[b * 5 + 3] = "1.01234";
                std::snprintf(text, sizeof text, "%.5f", speed);
                cells[b * 5 + 4] = text;
            }
            made.emplace_back(SE::DateTimeUTC(2433282.5 + days), SE::MakeLocalDateTime(1950, 1, 1) + std::chrono::hours(i),
                              Records::RecordType::GeocentricEphemeris, "Geocentric Ephemeris", cells);
        }
        return made;
    }();
    return records;
}

ChartSeries::ChartSource TenBodySource() {
    ChartSeries::ChartSource source;
    for (int b = 0; b < Bodies; ++b) source.BodyNames.push_back("Body " + std::to_string(b));
    return source;
}

std::shared_ptr<const ChartSeries::ChartData> Series() {
    static const auto data = std::make_shared<const ChartSeries::ChartData>(
        ChartSeries::BuildChartData(ChartRecords(), TenBodySource(), ChartSeries::ChartMetric::Longitude));
    return data;
}

void BM_BuildSeries(benchmark::State& state) {
    for (auto _ : state) {
        auto data = ChartSeries::BuildChartData(ChartRecords(), TenBodySource(), ChartSeries::ChartMetric::Longitude);
        benchmark::DoNotOptimize(data.Bytes());
    }
    const auto data = Series();
    state.counters["bytes_per_value"] = static_cast<double>(data->Bytes()) / (double(Records) * Bodies);
}
BENCHMARK(BM_BuildSeries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

ChartViews::ChartScene WholeScene(double modulus) {
    ChartViews::ChartScene scene;
    scene.Data = Series();
    scene.Start = scene.Data->Times.First();
    scene.End = scene.Data->Times.Last();
    scene.Modulus = modulus;
    scene.ValueCaption = QStringLiteral("Longitude (\u00B0)");
    return scene;
}

// The chart's own repaint: ground, grid, labels and ten reduced lines.
void BM_Repaint(benchmark::State& state, double modulus) {
    const auto scene = WholeScene(modulus);
    QImage image(ChartSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(QPointF(0, 0), QSizeF(ChartSize));
    const auto reduced = ChartViews::ReducedChart::Reduce(scene, ChartViews::PlotColumns(area));
    for (auto _ : state) {
        QPainter painter(&image);
        ChartViews::PaintChart(painter, area, scene, reduced);
    }
}
BENCHMARK_CAPTURE(BM_Repaint, 360, 360.0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK_CAPTURE(BM_Repaint, 45, 45.0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// A repaint after a zoom or a resize: the lines reduced again first.
void BM_ReduceAndRepaint(benchmark::State& state, double modulus) {
    const auto scene = WholeScene(modulus);
    QImage image(ChartSize, QImage::Format_ARGB32_Premultiplied);
    const QRectF area(QPointF(0, 0), QSizeF(ChartSize));
    for (auto _ : state) {
        const auto reduced = ChartViews::ReducedChart::Reduce(scene, ChartViews::PlotColumns(area));
        QPainter painter(&image);
        ChartViews::PaintChart(painter, area, scene, reduced);
    }
}
BENCHMARK_CAPTURE(BM_ReduceAndRepaint, 360, 360.0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);
BENCHMARK_CAPTURE(BM_ReduceAndRepaint, 45, 45.0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The anchor: ten antialiased polylines of a point per pixel column, in the
// chart's pens, over the same image.
void BM_AnchorPolylines(benchmark::State& state) {
    const auto scene = WholeScene(360);
    QImage image(ChartSize, QImage::Format_ARGB32_Premultiplied);
    std::vector<QPolygonF> lines(Bodies);
    for (int b = 0; b < Bodies; ++b) {
        for (int x = 0; x < ChartSize.width(); ++x)
            lines[b] << QPointF(x, ChartSize.height() / 2.0 + 250 * std::sin(x / (20.0 + b)));
    }
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), scene.Colors.Ground);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int b = 0; b < Bodies; ++b) {
            const auto look = scene.Colors.Body(b);
            painter.setPen(QPen(look.Color, 1.5, look.Style));
            painter.drawPolyline(lines[b]);
        }
    }
}
BENCHMARK(BM_AnchorPolylines)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// The window's longest stall while a shown Chart tab builds its series on
// the executor, and while it is resized and repainted at each size.
void ReportStalls() {
    auto executor = std::make_shared<Services::BackgroundExecutor>();
    {
        ChartViews::ChartView view(executor);
        view.resize(ChartSize + QSize(0, 80));
        view.show();
        auto study = std::make_shared<ChartViews::ChartStudy>();
        study->Source = TenBodySource();
        study->Records = ChartViews::ChartRowsOf(ChartRecords());
        bool built = false;
        QObject::connect(&view, &ChartViews::ChartView::Built, [&] { built = true; });
        view.SetStudy(study);
        // Built, reduced and drawn: what the user waits for.
        const double building = LongestStallMs([&] { return built && view.Canvas->IsDrawingCurrent(); });
        int resizes = 0;
        QTimer resizer;
        QObject::connect(&resizer, &QTimer::timeout, [&] {
            if (resizes >= 40) return;
            view.resize(ChartSize + QSize(-40 * (resizes % 10), 80 - 10 * (resizes % 7)));
            view.repaint();
            ++resizes;
        });
        resizer.start(5);
        const double resizing = LongestStallMs([&] { return resizes >= 40 && view.Canvas->IsDrawingCurrent(); });
        resizer.stop();
        std::printf("longest stall while the series are built: %.1f ms; while resized 40 times: %.1f ms\n", building,
                    resizing);
    }
    executor->Shutdown();
}

void ReportDifferences() {
    for (const double modulus : {360.0, 90.0, 45.0}) {
        std::printf("pixels differing from drawing every point at %g\u00B0: %.3f%%\n", modulus,
                    100 * ChartViews::ShareOfDifferingPixels(*Series(), modulus, ChartSize));
    }
}

}  // namespace

int main(int argc, char** argv) {
    ChartRecords();
    return RunOffscreenBenchmarks(argc, argv, [](const RatioReporter& reporter) {
        for (const char* measured : {"BM_Repaint/360", "BM_Repaint/45", "BM_ReduceAndRepaint/360", "BM_ReduceAndRepaint/45"}) {
            if (const auto ratio = reporter.Ratio(measured, "BM_AnchorPolylines"))
                std::printf("%s / anchor: %.2f\n", measured, *ratio);
        }
        ReportStalls();
        ReportDifferences();
        double load[3] = {};
        if (getloadavg(load, 3) > 0) std::printf("load average: %.1f %.1f %.1f\n", load[0], load[1], load[2]);
    });
}
