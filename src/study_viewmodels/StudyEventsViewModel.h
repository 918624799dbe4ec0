#pragma once

#include <QObject>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/Cancellation.h"
#include "event_lists/EventChoices.h"
#include "event_lists/EventsFilterModel.h"
#include "event_lists/EventsTableModel.h"
#include "event_lists/StudyEventsHolder.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/RelayCommand.h"

namespace Ulzo::StudyViewModels {

class EphemeridesStudyViewModel;

// The Events tab of a study: which events to look for, the search over the
// study's own bodies, frame and dates on the Swiss Ephemeris workers (with
// progress and cancel, like a run), the list of what it found as a table
// model and its filter, and the list's export and copy. Events found under
// settings the study no longer has are let go of. Lives on the UI thread;
// owned by the study view model.
class StudyEventsViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(Ulzo::EventLists::EventChoices Choices READ Choices WRITE SetChoices NOTIFY ChoicesChanged)
    Q_PROPERTY(bool IsFinding READ IsFinding NOTIFY IsFindingChanged)
    Q_PROPERTY(int PercentComplete READ PercentComplete NOTIFY PercentCompleteChanged)
    Q_PROPERTY(std::string Summary READ Summary NOTIFY SummaryChanged)

public:
    using Completion = ObjectModel::AsyncRelayCommand::Completion;
    // Rows of the table model (EventsTableModel::SourceRowRole), in the order shown.
    using Rows = std::vector<int>;
    using CopyCommand = ObjectModel::RelayCommandOf<Rows>;

    // Events found are taken into the list this many per slice, slices
    // being timed so the UI thread turns every few milliseconds.
    static constexpr std::size_t RowsPerSlice = 2048;

    explicit StudyEventsViewModel(EphemeridesStudyViewModel& study);
    ~StudyEventsViewModel() override;

    const EventLists::EventChoices& Choices() const { return choices_; }
    // Marks the study edited; the events already found stay until the next Find.
    void SetChoices(EventLists::EventChoices value);

    bool IsFinding() const { return isFinding_; }
    int PercentComplete() const { return percent_; }
    // What the list holds, or why it holds nothing: "1,234 events", "Search canceled", ...
    const std::string& Summary() const { return summary_; }

    EventLists::EventsTableModel& Table() { return *table_; }
    EventLists::EventsFilterModel& Filter() { return *filter_; }
    // The events last found, with the query that found them; null when none.
    const std::shared_ptr<const EventLists::StoredEvents>& Found() const { return found_; }

    ObjectModel::AsyncRelayCommand& FindCmd() { return *findCmd_; }
    ObjectModel::RelayCommand& CancelFindCmd() { return *cancelFindCmd_; }
    // Writes the list as shown (filtered and sorted) to a CSV file the user picks.
    ObjectModel::AsyncRelayCommand& ExportCmd() { return *exportCmd_; }
    CopyCommand& CopyCmd() { return *copyCmd_; }
    bool CanFind() const;

    EventLists::SavedStudyEvents Saved() const { return {choices_, found_}; }
    // What a file held: shown at once when it fits the study's settings,
    // dropped when it does not.
    void Restore(const EventLists::SavedStudyEvents& saved);
    // The study's settings may have changed: the list reads them again, and
    // events found in another frame go.
    void FollowStudySettings();
    // Stops a search; its end finds nobody waiting.
    void Abandon();

signals:
    void ChoicesChanged();
    void IsFindingChanged();
    void PercentCompleteChanged();
    void SummaryChanged();
    // Found() holds other events, or none: raised once a list is whole.
    void FoundChanged();

private:
    struct Search;

    void Find(Completion done);
    void Fill(const std::shared_ptr<Search>& search);
    void EndFind(const std::shared_ptr<Search>& search, std::exception_ptr error);
    void Export(Completion done);
    void WriteCsv(const std::string& path, Completion done);
    void Copy(const Rows& rows);
    void SetIsFinding(bool value);
    void SetPercent(int value);
    void SetSummary(std::string value);
    void ShowFound(std::shared_ptr<const EventLists::StoredEvents> found);
    void Report(const char* operation, std::exception_ptr error) const;
    // The study's query with the current choices; throws what the search
    // would refuse (no location, no dates).
    Events::EventQuery CurrentQuery() const;
    EventLists::EventListSettings ListSettings() const;

    EphemeridesStudyViewModel& study_;
    EventLists::EventChoices choices_;
    bool isFinding_ = false;
    int percent_ = 0;
    std::string summary_;
    std::shared_ptr<const EventLists::StoredEvents> found_;
    std::unique_ptr<EventLists::EventsTableModel> table_;
    std::unique_ptr<EventLists::EventsFilterModel> filter_;
    std::shared_ptr<Core::CancellationSource> cancellation_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> findCmd_;
    std::unique_ptr<ObjectModel::RelayCommand> cancelFindCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> exportCmd_;
    std::unique_ptr<CopyCommand> copyCmd_;
    // Awaits the work this part starts: what ends after it is gone is dropped.
    QObject awaiting_;
};

}  // namespace Ulzo::StudyViewModels
