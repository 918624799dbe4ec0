#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "chart_series/IndexRuns.h"
#include "chart_series/TimeAxis.h"
#include "core/Cancellation.h"
#include "records/Record.h"

namespace Ulzo::ChartSeries {

// What a chart can plot of each body; the cells of a body's five hold them
// in this order, the sign column between the first two.
enum class ChartMetric { Longitude, Latitude, Distance, Speed };

// Which of a body's cells holds the metric.
std::size_t CellOf(ChartMetric metric);

// Longitude and right ascension go round the circle: they take a modulus.
inline bool TakesModulus(ChartMetric metric) { return metric == ChartMetric::Longitude; }

struct BodySeries {
    std::string Name;
    // One per record, as the cell shows it; not a number where it shows none.
    std::vector<float> Values;
    // The records at which the body moves backwards, as its speed cell says.
    IndexRuns Retrograde;
};

// One metric of every body of a study, read from its records.
struct ChartData {
    ChartMetric Metric = ChartMetric::Longitude;
    TimeAxis Times;
    std::vector<BodySeries> Bodies;

    // What the series occupy beyond the records.
    std::size_t Bytes() const;
};

// How a study's records hold what a chart reads.
struct ChartSource {
    // The bodies in the order of their cells.
    std::vector<std::string> BodyNames;
    std::size_t CellsPerBody = 5;
    // The longitude column shows a right ascension in hours, which a chart
    // plots in degrees so that its modulus applies.
    bool LongitudeInHours = false;
    // The study's time columns (ΔT, Julian day, UTC) stand before the bodies.
    std::size_t FirstBodyCell = 0;

    // Where a body's cells begin in a record's cells.
    std::size_t BodyCell(std::size_t body) const { return FirstBodyCell + body * CellsPerBody; }
};

// Reads the metric of every body from the records' texts: work for a
// background thread. Returns early, with what it has, once `token` is cancelled.
ChartData BuildChartData(std::span<const Records::Record> records, const ChartSource& source, ChartMetric metric,
                         const Core::CancellationToken& token = {});

// The study's clock at the record, in the chart's seconds.
double ClockSeconds(const Records::Record& record);

}  // namespace Ulzo::ChartSeries
