#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "studies/viewmodels/GeneratorStudyViewModel.h"
#include "studies/selection/SelectableEphemerisMetric.h"

namespace Vantel::Controls::SwissEph::ViewModels {

// The stepping layer: start time, interval and time unit, an optional fixed
// origin, the run itself and the CSV export.
class RecordGeneratorStudyViewModel : public GeneratorStudyViewModel {
public:
    using MetricRows = std::vector<std::shared_ptr<SelectableEphemerisMetric>>;

    // The number of records copied into the grid per reset: about twenty
    // resets for a large run, batches of 100 for a small one.
    static std::size_t BatchSizeFor(std::size_t count) { return std::max<std::size_t>(100, count / 20); }

    RecordGeneratorStudyViewModel(std::shared_ptr<RecordGenerators::Studies::RecordGeneratorStudy> study,
                                  const std::shared_ptr<ViewModelServices>& services,
                                  std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin);

    SwissEphemeris::Ticks StartTime() const override;
    void SetStartTime(SwissEphemeris::Ticks value) override;
    int Interval() const override { return interval_; }
    void SetInterval(int value) override;
    SwissEphemeris::TimeUnit TimeUnit() const;
    void SetTimeUnit(SwissEphemeris::TimeUnit value);
    EnumChoiceFacet<SwissEphemeris::TimeUnit>& TimeUnitChoice() override { return *timeUnitChoice_; }

    // A fixed origin wins over the model's and refuses writes.
    SwissEphemeris::CoordinateOrigin CoordinateOrigin() const override;
    void SetCoordinateOrigin(SwissEphemeris::CoordinateOrigin value) override;
    const std::optional<SwissEphemeris::CoordinateOrigin>& FixedCoordinateOrigin() const { return fixedCoordinateOrigin_; }
    std::vector<SwissEphemeris::CoordinateOrigin> GetCoordinateOrigins() const override;

    // True only while the plane gate itself changes metric selections.
    bool IsApplyingMetricPlaneGate() const { return isApplyingMetricPlaneGate_; }

    std::optional<RunBlock> RunBlocked() const override;
    bool CanExecuteGenerateCmd() const override { return IsParametersDefined() && !IsRunning(); }

    // Raised after the body selection changed: the grid rebuilds its columns.
    Library::SubscriptionId SubscribeRecordColumnsChanged(std::function<void()> handler) {
        return recordColumnsChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribeRecordColumnsChanged(Library::SubscriptionId id) { recordColumnsChanged_.Unsubscribe(id); }
    Library::SubscriptionId SubscribeMetricSelectionsChanged(std::function<void()> handler) {
        return metricSelectionsChanged_.Subscribe(std::move(handler));
    }
    void UnsubscribeMetricSelectionsChanged(Library::SubscriptionId id) { metricSelectionsChanged_.Unsubscribe(id); }

    // Longitude and right ascension are the longitude metric, and so on;
    // other record columns are no body-position metric.
    static SwissEphemeris::EphemerisMetric ToEphemerisMetric(RecordGenerators::Factories::RecordMetricType type);

protected:
    void ExecuteGenerateCmd(Completion done) override;
    void ExportResultsToCsv(const std::string& filePath, const ExportColumns& columns,
                            std::function<void(std::exception_ptr)> done) override;
    void RaiseRecordColumnsChanged() { recordColumnsChanged_.Raise(); }
    void RaiseMetricSelectionsChanged() { metricSelectionsChanged_.Raise(); }
    void RunMetricPlaneGate(const MetricRows& items, SwissEphemeris::ReferencePlane plane);
    RecordGenerators::Studies::RecordGeneratorStudy& RecordModel() const { return *recordStudy_; }

private:
    struct Run;
    // Starts the run once the user has agreed to it, when its records might
    // not fit in memory.
    void StartRun(Completion done);
    void ContinueRun(const std::shared_ptr<Run>& run, std::exception_ptr error);
    void CopyRecordsIntoGrid(const std::shared_ptr<Run>& run, std::size_t start);
    void EndRun(const std::shared_ptr<Run>& run, std::exception_ptr error);

    std::shared_ptr<RecordGenerators::Studies::RecordGeneratorStudy> recordStudy_;
    std::optional<SwissEphemeris::CoordinateOrigin> fixedCoordinateOrigin_;
    int interval_ = 0;
    std::unique_ptr<EnumChoiceFacet<SwissEphemeris::TimeUnit>> timeUnitChoice_;
    bool isApplyingMetricPlaneGate_ = false;
    ViewModelServices::AvailableMemorySource availableMemory_;
    Library::EventSource<> recordColumnsChanged_;
    Library::EventSource<> metricSelectionsChanged_;
    // Awaits the question before a large run: an answer that comes after the
    // view model has gone is dropped.
    QObject awaitingRunSizeAnswer_;
};

}  // namespace Vantel::Controls::SwissEph::ViewModels
