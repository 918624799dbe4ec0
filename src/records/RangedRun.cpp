#include "RangedRun.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/Logging.h"

namespace Ulzo::Records::Detail {

namespace {

bool EarlierJulianDay(const Record& a, const Record& b) {
    const double x = a.DateTimeUtc().JulianDayNbr();
    const double y = b.DateTimeUtc().JulianDayNbr();
    if (std::isnan(x)) return !std::isnan(y);
    return x < y;
}

}  // namespace

RangedRun::RangedRun(size_t rangeCount, int64_t totalSteps, ProgressSink progress, Core::CancellationToken token,
                     RunEnd end, RangeSink inOrder)
    : totalSteps_(totalSteps),
      progress_(std::move(progress)),
      token_(std::move(token)),
      parts_(rangeCount),
      outstanding_(rangeCount),
      end_(std::move(end)),
      inOrder_(std::move(inOrder)),
      waiting_(rangeCount, false) {}

void RangedRun::StepDone() {
    if (!progress_ || totalSteps_ <= 0) return;
    // The steps finished before this one, as a single walk reports them: 0%
    // at the first step, just under 100% at the last.
    const int64_t before = stepsDone_.fetch_add(1, std::memory_order_relaxed);
    const int percent = static_cast<int>(std::min<int64_t>(100, before * 100 / totalSteps_));
    if (percent <= lastPercent_.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(progressGate_);
    if (percent <= lastPercent_.load(std::memory_order_relaxed)) return;
    lastPercent_.store(percent, std::memory_order_relaxed);
    progress_(percent);
}

void RangedRun::Complete(size_t range, std::vector<Record> records) {
    if (inOrder_) return Deliver(range, std::move(records));
    std::unique_lock lock(gate_);
    if (!firstError_) parts_[range] = std::move(records);
    FinishOne(lock);
}

void RangedRun::Discard(std::vector<Record> records) {
    if (records.empty()) return;
    std::lock_guard lock(gate_);
    discarded_.push_back(std::move(records));
}

void RangedRun::Fail(std::exception_ptr error) {
    std::unique_lock lock(gate_);
    if (!firstError_) firstError_ = error;
    failed_.store(true, std::memory_order_release);
    // A failed run's records are of no use; they go with the end.
    for (auto& part : parts_)
        if (!part.empty()) discarded_.push_back(std::move(part));
    parts_.clear();
    // Ranges done but still waiting their turn are over too; this failure
    // itself still counts, so none of them can be the last.
    for (size_t i = handedOn_; i < waiting_.size(); ++i) {
        if (!waiting_[i]) continue;
        waiting_[i] = false;
        --outstanding_;
    }
    FinishOne(lock);
}

void RangedRun::Deliver(size_t range, std::vector<Record> records) {
    std::unique_lock lock(gate_);
    if (firstError_) {
        if (!records.empty()) discarded_.push_back(std::move(records));
        return FinishOne(lock);
    }
    parts_[range] = std::move(records);
    waiting_[range] = true;
    if (handingOn_) return;
    handingOn_ = true;
    while (!firstError_ && handedOn_ < waiting_.size() && waiting_[handedOn_]) {
        std::vector<Record> part = std::move(parts_[handedOn_]);
        waiting_[handedOn_] = false;
        ++handedOn_;
        lock.unlock();
        std::exception_ptr error;
        try {
            inOrder_(std::move(part));
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error) {
            handingOn_ = false;
            lock.unlock();
            return Fail(error);
        }
        // The last range handed on ends the run, which leaves the gate open.
        if (outstanding_ == 1) {
            handingOn_ = false;
            return FinishOne(lock);
        }
        FinishOne(lock);
    }
    handingOn_ = false;
}

void RangedRun::FinishOne(std::unique_lock<std::mutex>& lock) {
    // Once the run has ended, nothing more counts: a range reported twice
    // must not take the count below zero, where the end would never come.
    if (outstanding_ == 0 || --outstanding_ > 0) return;
    const std::exception_ptr error = firstError_;
    if (error) {
        // Freed on this worker once the caller has heard of the end.
        const auto discarded = std::move(discarded_);
        lock.unlock();
        ReportEnd({}, error);
        return;
    }
    lock.unlock();
    std::vector<Record> records;
    try {
        records = Merged();
    } catch (...) {
        ReportEnd({}, std::current_exception());
        return;
    }
    ReportEnd(std::move(records), nullptr);
}

// The end runs on the worker of the last range, where a throw would only
// fail that range once more. An end that throws over the records is told its
// own error instead, so the caller hears how the run really ended.
void RangedRun::ReportEnd(std::vector<Record> records, std::exception_ptr error) {
    std::exception_ptr endFailure;
    try {
        end_(std::move(records), error);
        return;
    } catch (...) {
        endFailure = std::current_exception();
    }
    // Already told of a failure, the end has nothing more to hear.
    if (!error) {
        try {
            end_({}, endFailure);
            return;
        } catch (...) {
            endFailure = std::current_exception();
        }
    }
    Core::GetLogger("Vantel.RecordGenerators.RangedRun").LogError(endFailure, "The end of a generation run failed");
}

std::vector<Record> RangedRun::Merged() {
    std::vector<Record> records;
    if (parts_.size() == 1) {
        records = std::move(parts_.front());
    } else {
        size_t total = 0;
        for (const auto& part : parts_) total += part.size();
        records.reserve(total);
        for (auto& part : parts_) {
            records.insert(records.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
            std::vector<Record>().swap(part);
        }
    }
    parts_.clear();
    // The steps rise with k, so the records come sorted; the check costs one
    // pass and keeps the promise should a step ever go back.
    if (!std::is_sorted(records.begin(), records.end(), EarlierJulianDay)) {
        std::stable_sort(records.begin(), records.end(), EarlierJulianDay);
    }
    return records;
}

}  // namespace Ulzo::Records::Detail
