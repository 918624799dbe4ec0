#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Ulzo::StudyViewModels {

// How many records a run of the present settings will make, known before
// Run: the owner's counter walks the run's steps by halving (a few dozen
// instants, whatever the range), and gives none while the dates or the
// interval keep the study from running. The owner calls Refresh after any
// setting changed. Lives on the UI thread.
class PlannedRecordCount final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<std::int64_t> Count READ Count NOTIFY CountChanged)

public:
    using Counter = std::function<std::optional<std::int64_t>()>;

    explicit PlannedRecordCount(Counter counter);

    const std::optional<std::int64_t>& Count() const { return count_; }
    // "1 record", "12,345 records"; empty without a count.
    std::string Text() const;
    void Refresh();

signals:
    void CountChanged();

private:
    Counter counter_;
    std::optional<std::int64_t> count_;
};

}  // namespace Ulzo::StudyViewModels
