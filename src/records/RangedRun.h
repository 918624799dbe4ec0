#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <vector>

#include "core/Cancellation.h"
#include "records/RecordGenerators.h"

namespace Ulzo::Records::Detail {

// What the ranges of one run share: the caller's token and progress, each
// range's records, and the run's one end. The end is reported once every
// range has completed or failed, never earlier, since a range still running
// uses the generator the caller may destroy once the end is in. An end that
// throws when handed the records is called once more with that error.
class RangedRun {
public:
    // With `inOrder`, each range's records go to it as soon as every range
    // before it has gone, and the end gets none.
    RangedRun(size_t rangeCount, int64_t totalSteps, ProgressSink progress, Core::CancellationToken token, RunEnd end,
              RangeSink inOrder = {});

    int64_t TotalSteps() const { return totalSteps_; }

    // Whether a range is to stop: the caller cancelled or another range failed.
    bool ShouldStop() const { return failed_.load(std::memory_order_acquire) || token_.IsCancellationRequested(); }

    // Counts a finished step; reports each whole percent of the run once, in
    // rising order, whichever range's step reached it.
    void StepDone();

    // The range's records; the last range to finish merges them in order.
    void Complete(size_t range, std::vector<Record> records);
    // The records of a range that stopped early, let go of only after the
    // run's end has been reported: freeing a few hundred thousand records
    // takes long enough under load to hold up a cancelled run's end.
    void Discard(std::vector<Record> records);
    // The first failure is the run's; the other ranges stop at their next step.
    void Fail(std::exception_ptr error);

private:
    void FinishOne(std::unique_lock<std::mutex>& lock);
    // Hands on every waiting range whose turn has come; one worker at a time
    // does, the others only leave their range waiting.
    void Deliver(size_t range, std::vector<Record> records);
    void ReportEnd(std::vector<Record> records, std::exception_ptr error);
    std::vector<Record> Merged();

    const int64_t totalSteps_;
    const ProgressSink progress_;
    const Core::CancellationToken token_;

    std::atomic<int64_t> stepsDone_{0};
    std::atomic<int> lastPercent_{-1};
    std::mutex progressGate_;  // one report at a time, so they arrive in order

    std::atomic<bool> failed_{false};
    std::mutex gate_;  // guards everything below
    std::vector<std::vector<Record>> parts_;
    // Records of no use any more, freed once the end is out.
    std::vector<std::vector<Record>> discarded_;
    size_t outstanding_;
    std::exception_ptr firstError_;
    RunEnd end_;
    const RangeSink inOrder_;
    // Which ranges wait to be handed on, the first not handed on yet, and
    // whether a worker is handing them on now.
    std::vector<bool> waiting_;
    size_t handedOn_ = 0;
    bool handingOn_ = false;
};

}  // namespace Ulzo::Records::Detail
