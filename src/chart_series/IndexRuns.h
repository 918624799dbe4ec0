#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ulzo::ChartSeries {

// The records at which something holds, as runs of consecutive indexes: a
// body's retrograde stretches, a few per year, cost next to nothing beside
// its values.
class IndexRuns {
public:
    struct Run {
        std::uint32_t Begin;
        std::uint32_t End;
    };

    // Marks `index`, which must come after every index marked so far.
    void Mark(std::size_t index);
    bool Contains(std::size_t index) const;
    const std::vector<Run>& Runs() const { return runs_; }
    std::size_t Bytes() const { return runs_.capacity() * sizeof(Run); }

    // Answers questions in rising order of index, in constant time each on average.
    class Cursor {
    public:
        explicit Cursor(const IndexRuns& runs, std::size_t from = 0);
        bool Contains(std::size_t index);

    private:
        const std::vector<Run>* runs_;
        std::size_t next_ = 0;
    };

private:
    std::vector<Run> runs_;
};

}  // namespace Ulzo::ChartSeries
