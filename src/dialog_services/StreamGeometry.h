#pragma once

#include <QPainterPath>
#include <optional>
#include <string>

namespace Ulzo::DialogServices {

// A vector shape kept as path data and parsed the first time it is drawn, so
// dictionaries of many icons cost nothing until an icon is used. Path data that
// cannot be read gives an empty shape, which draws nothing.
class StreamGeometry {
public:
    explicit StreamGeometry(std::string pathData) : pathData_(std::move(pathData)) {}

    const std::string& PathData() const { return pathData_; }
    const QPainterPath& Path() const;

private:
    std::string pathData_;
    mutable std::optional<QPainterPath> path_;
};

}  // namespace Ulzo::DialogServices
