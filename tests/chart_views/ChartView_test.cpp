/*
 * Drives a chart view through its canvas and controls, then checks the scene, the reduced lines
 * and the written files. The fixture gives 400 daily records of three bodies to a view that has no
 * background executor, so the tests read results straight after a call instead of waiting for a
 * build. Input arrives as simulated mouse and wheel events or through the view's own boxes and
 * buttons. Expected values come from the same records the view was given, or from the mapping
 * between seconds and pixels that the canvas draws with.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "ChartRecords.h"
#include "chart_series/CellNumber.h"
#include "chart_views/ChartPainter.h"
#include "chart_views/ChartView.h"
#include "services/IOException.h"

namespace Ulzo::ChartViews {
namespace {

using ChartSeries::ChartMetric;

constexpr int Days = 400;

// Two bodies a day apart for 400 days: the Sun at a degree a day, the Moon
// at 13, both in decimal degrees; Mars backwards from day 100 to 170.
std::vector<Records::Record> StudyRecords() {
    std::vector<Records::Record> records;
    for (int day = 0; day < Days; ++day) {
        const auto text = [](double value) { return std::to_string(std::fmod(value, 360)); };
        // Only Mars's speed cell turns negative, on days 100 to 169. Its longitude cell keeps
        // climbing half a degree a day, so a retrograde stretch cannot be found from falling
        // longitudes here.
        const bool backwards = day >= 100 && day < 170;
        // Five cells a body: longitudes sit at cells 0, 5 and 10, speeds at 4, 9 and 14. The tests
        // index by these positions, so a cell added here shifts them.
        records.push_back(ChartSeries::Testing::DayRecord(day, {text(280 + day), "s", "0.1", "0.98", "1.0",
                                                   text(13.2 * day), "s", "-5", "0.0025", "13.2",
                                                   text(100 + 0.5 * day), "s", "1", "1.5", backwards ? "-0.3" : "0.5"}));
    }
    return records;
}

class ChartViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto study = std::make_shared<ChartStudy>();
        study->Source.BodyNames = {"Sun", "Moon", "Mars"};
        // Runs parallel to BodyNames: an event for body 4 belongs to index 2, Mars.
        study->BodyNumbers = {0, 1, 4};
        study->Records = ChartRowsOf(records_);
        view_.resize(1200, 600);
        view_.SetStudy(study);
        view_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view_));
        ASSERT_TRUE(view_.IsBuilt());
    }

    // Declared before the view, so it is built first and destroyed last.
    std::vector<Records::Record> records_ = StudyRecords();
    ChartView view_{nullptr};
};

TEST_F(ChartViewTest, TheCrosshairReadsTheRecordAtItsInstant) {
    // The second readout line is cell 5, the Moon's longitude: on day 137, 13.2 * 137 = 1808.4,
    // which leaves 8.4 after whole turns.
    view_.SetReadout([this](std::size_t record) {
        return QStringList{QString::number(record), QString::fromUtf8(records_[record].RecordMetrics()[5].data(),
                                                                      static_cast<qsizetype>(records_[record].RecordMetrics()[5].size()))};
    });
    ChartCanvas& canvas = *view_.Canvas;
    const PlotMapping mapping = MappingOf(QRectF(canvas.rect()), canvas.Reduced());
    const auto& data = *canvas.Scene().Data;
    // Both ends, their neighbours and one in between. With 400 records in a window 1200 pixels
    // wide, neighbours are only about three pixels apart, so a small slip in the mapping picks the
    // wrong record.
    for (const std::size_t record : {0U, 1U, 137U, 398U, 399U}) {
        canvas.MoveCrosshairTo(mapping.XOfSeconds(data.Times.At(record)));
        ASSERT_EQ(canvas.CrosshairRecord(), record);
        const auto cell = records_[record].RecordMetrics()[5];
        EXPECT_EQ(canvas.ReadoutLines().value(1).toStdString(), cell);
        // The series holds floats, so the cell's number has to be narrowed the same way before an
        // exact comparison.
        EXPECT_EQ(data.Bodies[1].Values[record], static_cast<float>(ChartSeries::ReadCellNumber(cell)));
    }
    // Off the plot there is no crosshair.
    canvas.MoveCrosshairTo(2);
    EXPECT_FALSE(canvas.CrosshairRecord());
    EXPECT_TRUE(canvas.ReadoutLines().isEmpty());
}

TEST_F(ChartViewTest, WheelDragAndPanKeepTheRangeWithinTheStudys) {
    ChartCanvas& canvas = *view_.Canvas;
    const double first = canvas.Range().WholeStart();
    const double last = canvas.Range().WholeEnd();
    const auto within = [&] {
        EXPECT_GE(canvas.Range().Start(), first);
        EXPECT_LE(canvas.Range().End(), last);
        // Strictly less: thirty notches of zoom must still leave a span of some width.
        EXPECT_LT(canvas.Range().Start(), canvas.Range().End());
    };
    const QPointF middle(canvas.width() / 2.0, canvas.height() / 2.0);
    for (int notch = 0; notch < 30; ++notch) {
        // An angle delta of 120 is one notch of an ordinary wheel. sendEvent delivers before it
        // returns, so the event can live on the stack and the range can be checked at once.
        QWheelEvent wheel(middle, canvas.mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&canvas, &wheel);
        within();
    }
    EXPECT_FALSE(canvas.Range().IsWhole());
    // Panning far past either end stops there.
    for (const int dx : {3000, -6000}) {
        QTest::mousePress(&canvas, Qt::MiddleButton, {}, QPoint(600, 300));
        QTest::mouseMove(&canvas, QPoint(600 + dx, 300));
        QTest::mouseRelease(&canvas, Qt::MiddleButton, {}, QPoint(600 + dx, 300));
        within();
    }
    // Back to the whole range first, because the drag below is measured as a share of it.
    view_.WholeRangeButton->click();
    EXPECT_TRUE(canvas.Range().IsWhole());
    // Dragging a span zooms to it.
    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(&canvas, QPoint(500, 300));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(500, 300));
    within();
    // The share zoomed to is the 200 dragged pixels over the width of the plot area, not of the
    // canvas. Were the plot 1000 pixels wide, the range would have to be 0.2 of the whole, give or
    // take 0.01.
    EXPECT_NEAR((canvas.Range().End() - canvas.Range().Start()) / (last - first), 200.0 / PlotAreaOf(QRectF(canvas.rect())).width(), 0.01);
}

TEST_F(ChartViewTest, ExportsFilesThatOpen) {
    QTemporaryDir folder;
    view_.SetModulusChoice(5);
    view_.Export(ChartFileFormat::Png, folder.filePath("chart.png"), QSize(800, 500));
    const QImage image(folder.filePath("chart.png"));
    EXPECT_EQ(image.size(), QSize(800, 500));
    view_.Export(ChartFileFormat::Svg, folder.filePath("chart.svg"));
    EXPECT_TRUE(QSvgRenderer(folder.filePath("chart.svg")).isValid());
    view_.Export(ChartFileFormat::Pdf, folder.filePath("chart.pdf"));
    QFile pdf(folder.filePath("chart.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // The subfolder is never created, so the file cannot be opened for writing.
    const QString nowhere = folder.filePath("missing/chart.svg");
    try {
        view_.Export(ChartFileFormat::Svg, nowhere);
        // Reached only when the export returns without throwing.
        ADD_FAILURE() << "no error";
    } catch (const Services::IOException& error) {
        EXPECT_EQ(std::string(error.what()), "The chart could not be written to '" + nowhere.toStdString() +
                                                 "'. Check that the folder exists and that you may write there.");
    }
}

TEST_F(ChartViewTest, MetricsModulusLegendAndReferenceLines) {
    ChartCanvas& canvas = *view_.Canvas;
    EXPECT_EQ(canvas.Scene().Modulus, 360);
    view_.SetModulusChoice(9, 7);
    // The second argument is the harmonic: 360 / 7 is about 51.43 degrees.
    EXPECT_DOUBLE_EQ(canvas.Scene().Modulus, 360.0 / 7);
    EXPECT_TRUE(view_.HarmonicBox->isVisibleTo(&view_));
    // A metric that does not go round takes no modulus and reads its own cells.
    view_.SetMetric(ChartMetric::Speed);
    ASSERT_TRUE(view_.IsBuilt());
    EXPECT_EQ(canvas.Scene().Modulus, 0);
    EXPECT_FALSE(view_.ModulusBox->isEnabled());
    // Day 120 lies in Mars's backward stretch, so its speed cell reads -0.3.
    EXPECT_EQ(canvas.Scene().Data->Bodies[2].Values[120], -0.3F);
    view_.SetMetric(ChartMetric::Longitude);
    EXPECT_TRUE(canvas.Scene().Data->Bodies[2].Retrograde.Contains(120));

    // The legend hides and shows a body's line.
    auto buttons = view_.Legend->findChildren<QToolButton*>();
    // The search is recursive, so any further tool button inside the legend would break this
    // count. The pointers serve for both clicks below, which needs the legend to keep its buttons
    // when a line is hidden.
    ASSERT_EQ(buttons.size(), 3);
    buttons[1]->click();
    EXPECT_TRUE(canvas.Scene().IsHidden(1));
    EXPECT_TRUE(canvas.Reduced().Bodies[1].empty());
    buttons[1]->click();
    EXPECT_FALSE(canvas.Scene().IsHidden(1));

    std::vector<std::vector<double>> edited;
    QObject::connect(&view_, &ChartView::ReferenceLinesEdited, &view_,
                     [&](const std::vector<double>& lines) { edited.push_back(lines); });
    // Two notations in one list: 123 degrees and 30 minutes is 123 + 30 / 60 = 123.5. Setting the
    // text from code does not emit editingFinished, so the test emits it.
    view_.ReferenceLinesBox->setText(QStringLiteral("15.5; 123\u00B030\u203200\u2033"));
    emit view_.ReferenceLinesBox->editingFinished();
    ASSERT_EQ(edited.size(), 1U);
    EXPECT_EQ(edited[0], (std::vector<double>{15.5, 123.5}));
    EXPECT_EQ(canvas.Scene().ReferenceLines, edited[0]);
    view_.ReferenceLinesBox->setText(QStringLiteral("15.5; 400"));
    emit view_.ReferenceLinesBox->editingFinished();
    // One bad entry refuses the whole text, the good 15.5 included: no signal goes out and the
    // earlier lines stay.
    EXPECT_EQ(edited.size(), 1U);
    EXPECT_EQ(view_.StatusLabel->text(), QStringLiteral("\u201C400\u201D is not a number of degrees from 0 up to 360."));
    EXPECT_EQ(view_.ReferenceLines(), edited[0]);
}

TEST_F(ChartViewTest, LetsGoOfItsSeriesWithTheRecordsAndPlacesEvents) {
    Events::Event station;
    station.JulianDayUt = 2451544.5 + 100.25;
    station.Body = 4;
    Events::Event elsewhere = station;
    elsewhere.Body = 9;
    view_.SetEvents({station, elsewhere});
    // No body of the study has number 9, so that event gets no marker.
    ASSERT_EQ(view_.Canvas->Scene().Markers.size(), 1U);
    EXPECT_EQ(view_.Canvas->Scene().Markers[0].BodyIndex, 2U);
    // Julian days ending in .5 begin at midnight, so a quarter day past day 100 is 06:00, 21600
    // seconds after record 100.
    EXPECT_DOUBLE_EQ(view_.Canvas->Scene().Markers[0].Seconds - view_.Canvas->Scene().Data->Times.At(100), 6 * 3600);

    // Held weakly, so the test does not keep the series alive itself; it expires only once the
    // view and its canvas have dropped their last hold.
    std::weak_ptr<const ChartSeries::ChartData> series = view_.Canvas->Scene().Data;
    view_.RecordsChanged();
    EXPECT_TRUE(series.expired());
    records_.clear();
    view_.SetStudy(nullptr);
    EXPECT_FALSE(view_.Canvas->Scene().Data);
}

}  // namespace
}  // namespace Ulzo::ChartViews
