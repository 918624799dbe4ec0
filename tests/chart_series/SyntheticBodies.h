#pragma once

#include <cmath>
#include <memory>

#include "chart_series/ChartData.h"

namespace Ulzo::ChartSeries::Testing {

// Ten bodies at their own mean daily speeds (the Moon 13°, Pluto 0.004°),
// each wobbling like an apparent motion, `step` seconds apart.
inline std::shared_ptr<ChartData> TenBodies(std::size_t records, double step = 3600) {
    auto data = std::make_shared<ChartData>();
    static constexpr double Speeds[] = {0.9856, 13.176, 1.383, 1.2, 0.524, 0.083, 0.0335, 0.0117, 0.006, 0.004};
    data->Times.Reserve(records);
    for (std::size_t i = 0; i < records; ++i) data->Times.Append(step * static_cast<double>(i));
    for (int b = 0; b < 10; ++b) {
        auto& body = data->Bodies.emplace_back();
        body.Name = "Body " + std::to_string(b);
        body.Values.reserve(records);
        for (std::size_t i = 0; i < records; ++i) {
            const double days = static_cast<double>(i) * step / 86400;
            const double longitude = 37.0 * b + Speeds[b] * days + 3 * std::sin(days / (40 + 7 * b));
            body.Values.push_back(static_cast<float>(std::fmod(longitude, 360)));
        }
    }
    return data;
}

}  // namespace Ulzo::ChartSeries::Testing
