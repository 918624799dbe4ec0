/*
 * Turns the records' cell texts into one float series per body, parallel to the time axis: row n
 * of Times, of a body's Values and of its retrograde runs is the same record. BuildChartData keeps
 * them aligned by appending a value for each row it reads, NaN where a body's cells are missing.
 * CellOf picks the cell within a body's group.
 */
#include "chart_series/ChartData.h"

#include <chrono>

#include "chart_series/CellNumber.h"

namespace Ulzo::ChartSeries {

namespace {

constexpr std::size_t SpeedCell = 4;
constexpr double DegreesPerHour = 15;
// How many records are read between two looks at the token.
constexpr std::size_t CancelCheckEvery = 4096;

}  // namespace

std::size_t CellOf(ChartMetric metric) {
    switch (metric) {
        case ChartMetric::Longitude:
            return 0;
        case ChartMetric::Latitude:
            return 2;
        case ChartMetric::Distance:
            return 3;
        case ChartMetric::Speed:
            return SpeedCell;
    }
    return 0;
}

std::size_t ChartData::Bytes() const {
    // Counts capacity, not size, because reserved room occupies memory too.
    std::size_t bytes = Times.Bytes();
    for (const BodySeries& body : Bodies) bytes += body.Values.capacity() * sizeof(float) + body.Retrograde.Bytes();
    return bytes;
}

double ClockSeconds(const Records::Record& record) {
    return std::chrono::duration<double>(record.DateTime().time_since_epoch()).count();
}

ChartData BuildChartData(std::span<const Records::Record> records, const ChartSource& source, ChartMetric metric,
                         const Core::CancellationToken& token) {
    ChartData data;
    data.Metric = metric;
    data.Times.Reserve(records.size());
    for (const std::string& name : source.BodyNames) {
        BodySeries& body = data.Bodies.emplace_back();
        body.Name = name;
        body.Values.reserve(records.size());
    }
    const std::size_t cell = CellOf(metric);
    // A right ascension of 6:30:00 reads as 6.5 hours and becomes 97.5°.
    const double scale = metric == ChartMetric::Longitude && source.LongitudeInHours ? DegreesPerHour : 1;
    for (std::size_t row = 0; row < records.size(); ++row) {
        // Checked before the row is appended, so a cancelled build still holds series of equal
        // length.
        if (row % CancelCheckEvery == 0 && token.IsCancellationRequested()) break;
        const Records::Record& record = records[row];
        data.Times.Append(ClockSeconds(record));
        const Records::RecordCells cells = record.RecordMetrics();
        for (std::size_t b = 0; b < data.Bodies.size(); ++b) {
            const std::size_t first = source.BodyCell(b);
            // The speed cell is the last one read of a body's group, so if it exists the others do
            // too.
            const bool present = first + SpeedCell < cells.size();
            const double value = present ? ReadCellNumber(cells[first + cell]) * scale : ReadCellNumber({});
            data.Bodies[b].Values.push_back(static_cast<float>(value));
            // The direction comes from the speed cell whichever metric is plotted. Rows rise, as
            // Mark requires.
            if (present && cells[first + SpeedCell].starts_with('-')) data.Bodies[b].Retrograde.Mark(row);
        }
    }
    return data;
}

}  // namespace Ulzo::ChartSeries
