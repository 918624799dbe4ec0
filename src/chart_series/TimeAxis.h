#pragma once

#include <cstddef>
#include <vector>

namespace Ulzo::ChartSeries {

// The instants of a chart's records, in seconds of the study's clock since
// its 1970-01-01 00:00, shared by every body. Each instant costs 4 bytes: a
// float offset from the first instant of its block of 4,096, whose start is
// kept whole. Within a block a float is exact to a few ten-thousandths of
// the study's step, far below a pixel however far one zooms in.
class TimeAxis {
public:
    void Reserve(std::size_t count);
    // Instants must not decrease; an earlier one is held at the one before,
    // as where the wall clock goes back an hour and reads the same times twice.
    void Append(double seconds);

    std::size_t Size() const { return offsets_.size(); }
    bool Empty() const { return offsets_.empty(); }
    double At(std::size_t index) const { return bases_[index >> BlockShift] + offsets_[index]; }
    double First() const { return At(0); }
    double Last() const { return At(Size() - 1); }
    // The first instant at or after `seconds`, or Size().
    std::size_t LowerBound(double seconds) const;
    // The instant nearest to `seconds`; the earlier of two as near. Not for an empty axis.
    std::size_t Nearest(double seconds) const;
    std::size_t Bytes() const { return offsets_.capacity() * sizeof(float) + bases_.capacity() * sizeof(double); }

private:
    static constexpr std::size_t BlockShift = 12;
    std::vector<double> bases_;
    std::vector<float> offsets_;
    double last_ = 0;
};

}  // namespace Ulzo::ChartSeries
