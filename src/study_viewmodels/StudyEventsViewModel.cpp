/*
 * Searches for a study's events, keeps the result with its query, and exports or copies the listed
 * rows. Find validates the query and hands it to the workers, Fill moves the finished rows into
 * the table in slices, and EndFind closes the search whether it succeeded, failed or was
 * cancelled. The finding flag, the cancellation source and the found events are shared by these
 * steps and by the commands' conditions. Restore and FollowStudySettings keep found events only
 * while their query still fits the study's frame.
 */
#include "study_viewmodels/StudyEventsViewModel.h"

#include <span>

#include "core/Culture.h"
#include "core/Exceptions.h"
#include "event_lists/EventsText.h"
#include "event_lists/ListedEvents.h"
#include "events/EventSearch.h"
#include "failure_reporting/ExceptionMessage.h"
#include "failure_reporting/ReportOrLog.h"
#include "library/SlicedWork.h"
#include "services/AtomicFileWriter.h"
#include "services/WhenReady.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/StudyExportPart.h"

namespace Ulzo::StudyViewModels {

using EventLists::EventChoices;
using EventLists::EventListSettings;
using EventLists::StoredEvents;

namespace {

constexpr const char* FindOperation = "finding the events";
constexpr const char* ExportOperation = "exporting the events";

// Lets FollowStudySettings leave the table alone when none of the settings it was built with has
// changed.
bool SameListSettings(const EventListSettings& a, const EventListSettings& b) {
    return a.Scale == b.Scale && a.TimeZoneId == b.TimeZoneId && a.Origin == b.Origin && a.Plane == b.Plane &&
           a.CellFormat == b.CellFormat;
}

std::vector<EventLists::EventColumn> ColumnsOf(const StoredEvents& found) {
    return EventLists::ListedColumns(found.Result, found.Query);
}

std::string CountText(std::size_t count, const char* one, const char* many) {
    return EphemeridesStudyViewModel::FormatRecordCount(count) + " " + (count == 1 ? one : many);
}

std::string FoundText(const StoredEvents& found) {
    std::string text = CountText(found.Result.Events.size(), "event", "events");
    if (!found.Result.RetrogradeSpans.empty())
        text += ", " + CountText(found.Result.RetrogradeSpans.size(), "retrograde span", "retrograde spans");
    return text;
}

// A zone the database does not hold leaves the list on universal time; a run
// or a search names the zone to the user.
std::unique_ptr<EventLists::EventsTableModel> MakeTable(const EventListSettings& settings) {
    try {
        return std::make_unique<EventLists::EventsTableModel>(settings);
    } catch (const std::exception&) {
        // Only the zone is dropped; scale, origin, plane and cell format stay as the study has
        // them. A failure of this second attempt goes to the caller.
        EventListSettings universal = settings;
        universal.TimeZoneId.reset();
        return std::make_unique<EventLists::EventsTableModel>(universal);
    }
}

}  // namespace

// What one search carries from Find to EndFind. The worker's functions capture the query, the
// token and the two shared results, but not this object, so the completion stays with the
// callbacks that end the search.
struct StudyEventsViewModel::Search {
    Events::EventQuery Query;
    Core::CancellationToken Token;
    Completion Done;
    std::shared_ptr<Events::EventResult> Result = std::make_shared<Events::EventResult>();
    // The list's rows, made on the worker too: a century's take a copy and a merge.
    std::shared_ptr<std::vector<Events::Event>> Rows = std::make_shared<std::vector<Events::Event>>();
};

// The member order matters: the settings are read through study_, and the filter holds on to the
// table. Both must therefore be declared ahead of what uses them, and the study must already have
// its model.
StudyEventsViewModel::StudyEventsViewModel(EphemeridesStudyViewModel& study)
    : study_(study),
      table_(MakeTable(ListSettings())),
      filter_(std::make_unique<EventLists::EventsFilterModel>(*table_)) {
    findCmd_ = ObjectModel::AsyncRelayCommand::WithCompletion([this](Completion done) { Find(std::move(done)); },
                                                              [this] { return CanFind(); });
    cancelFindCmd_ = std::make_unique<ObjectModel::RelayCommand>(
        [this] {
            // Null between searches, since EndFind lets go of the source.
            if (cancellation_) cancellation_->Cancel();
        },
        [this] { return isFinding_; });
    exportCmd_ = ObjectModel::AsyncRelayCommand::WithCompletion(
        [this](Completion done) { Export(std::move(done)); },
        [this] { return found_ && !isFinding_ && !study_.IsWorkspaceLocked(); });
    copyCmd_ = std::make_unique<CopyCommand>([this](const Rows& rows) { Copy(rows); },
                                             [this](const Rows& rows) { return !rows.empty() && !isFinding_; });
    using Self = EphemeridesStudyViewModel;
    using Signal = void (Self::*)();
    // These three signals cover the study's part of CanFind; its own part, isFinding_, is
    // announced by SetIsFinding. A new condition in CanFind needs its signal here, or the button
    // keeps a stale state.
    for (const Signal changed : std::initializer_list<Signal>{&Self::IsParametersDefinedChanged,
                                                              &Self::IsRunningChanged, &Self::IsWorkspaceLockedChanged})
        connect(&study_, changed, this, [this] { findCmd_->NotifyCanExecuteChanged(); });
    connect(&study_, &Self::IsWorkspaceLockedChanged, this, [this] { exportCmd_->NotifyCanExecuteChanged(); });
}

StudyEventsViewModel::~StudyEventsViewModel() { Abandon(); }

// Only asks the search to stop and returns at once. The source and isFinding_ stay as they are
// until EndFind runs.
void StudyEventsViewModel::Abandon() {
    if (cancellation_) cancellation_->Cancel();
}

bool StudyEventsViewModel::CanFind() const {
    return !isFinding_ && study_.IsParametersDefined() && !study_.IsRunning() && !study_.IsWorkspaceLocked();
}

void StudyEventsViewModel::SetChoices(EventChoices value) {
    if (ObjectModel::AssignProperty(this, choices_, std::move(value), &StudyEventsViewModel::ChoicesChanged))
        study_.MarkDirty();
}

// All four commands read isFinding_ in their conditions, so each is asked again, but only when the
// value really changed.
void StudyEventsViewModel::SetIsFinding(bool value) {
    if (!ObjectModel::AssignProperty(this, isFinding_, value, &StudyEventsViewModel::IsFindingChanged)) return;
    findCmd_->NotifyCanExecuteChanged();
    cancelFindCmd_->NotifyCanExecuteChanged();
    exportCmd_->NotifyCanExecuteChanged();
    copyCmd_->NotifyCanExecuteChanged();
}

void StudyEventsViewModel::SetPercent(int value) {
    ObjectModel::AssignProperty(this, percent_, value, &StudyEventsViewModel::PercentCompleteChanged);
}

void StudyEventsViewModel::SetSummary(std::string value) {
    ObjectModel::AssignProperty(this, summary_, std::move(value), &StudyEventsViewModel::SummaryChanged);
}

Events::EventQuery StudyEventsViewModel::CurrentQuery() const {
    return EventLists::WithChoices(Events::QueryForStudy(study_.Model()), choices_);
}

EventListSettings StudyEventsViewModel::ListSettings() const { return EventLists::ListSettingsOf(study_.Model()); }

// ---- find ----------------------------------------------------------------------

void StudyEventsViewModel::Find(Completion done) {
    auto search = std::make_shared<Search>();
    search->Done = std::move(done);
    try {
        // The query is built and validated before any state changes. A refusal lands in the catch
        // below and ends through EndFind like any other failure, so the completion still runs.
        search->Query = CurrentQuery();
        Events::Validate(search->Query);
        cancellation_ = std::make_shared<Core::CancellationSource>();
        // The search keeps its own token because cancellation_ is replaced by the next search and
        // released at the end of this one.
        search->Token = cancellation_->Token();
        SetPercent(0);
        SetIsFinding(true);
        SetSummary("Finding events");
        study_.Services().ActivityReportingService()->TransientMessage("Event Search Started");
        // Reports come from the workers; the percentage is written on the UI
        // thread, only while this search is still the one going.
        Events::EventProgress progress = [post = study_.UiPoster(), this, token = search->Token](int percent) {
            // The token is checked besides the flag because a cancelled search may still have
            // reports queued when a newer one has set isFinding_ again.
            post([this, token, percent] {
                if (isFinding_ && !token.IsCancellationRequested()) SetPercent(percent);
            });
        };
        // The first function only starts the search and returns; the work counts as ended when the
        // search's callback calls finish. The second function then goes on to Fill, or straight to
        // EndFind on an error.
        study_.RunHandingOff(
            [query = search->Query, progress, token = search->Token, result = search->Result,
             rows = search->Rows](Ulzo::Services::BackgroundExecutor::Finish finish) {
                token.ThrowIfCancellationRequested();
                Events::StartEventSearch(
                    query, progress, token,
                    [result, rows, finish = std::move(finish)](Events::EventResult found, std::exception_ptr error) {
                        *result = std::move(found);
                        // The rows are built only from a successful result, before finish, so Fill
                        // finds them ready.
                        if (!error) *rows = EventLists::ListedEvents(*result);
                        finish(error);
                    });
            },
            [this, search](std::exception_ptr error) {
                if (error) return EndFind(search, error);
                Fill(search);
            });
    } catch (...) {
        EndFind(search, std::current_exception());
    }
}

// The list takes the events a slice per turn of the UI thread, so a century
// of them never holds the window up.
void StudyEventsViewModel::Fill(const std::shared_ptr<Search>& search) {
    try {
        // Catches a cancel that came after the workers were done but before the list is touched,
        // so the earlier list survives it.
        search->Token.ThrowIfCancellationRequested();
        // Changed while the workers searched: these events are not the study's.
        if (!EventLists::SameFrame(search->Query, CurrentQuery()))
            throw Core::InvalidOperationException(
                "The study's settings changed while its events were searched for. Find them again.");
        // The result can be moved out because the rows were already made from it and are held
        // separately.
        auto found = std::make_shared<StoredEvents>(StoredEvents{search->Query, std::move(*search->Result)});
        // Set before the first row arrives, as the slices compare against it. FoundChanged waits
        // for EndFind, so nobody is told of a half-filled list.
        found_ = found;
        table_->Clear(ColumnsOf(*found));
        std::shared_ptr<const std::vector<Events::Event>> rows = search->Rows;
        table_->Reserve(rows->size());
        Library::SlicedWork::Start(
            rows->size(), study_.UiPoster(),
            [this, rows](std::size_t first, std::size_t end) {
                // The range excludes its end: first 2048 and end 4096 append the 2048 rows
                // starting at row 2048.
                table_->AppendEvents(std::span(*rows).subspan(first, end - first));
            },
            [this, found, token = search->Token] { return found_ == found && !token.IsCancellationRequested(); },
            [this, search](bool complete) {
                // An incomplete fill is turned into a cancellation, so it takes the same branch in
                // EndFind as a cancel during the search.
                EndFind(search, complete ? nullptr : std::make_exception_ptr(Core::OperationCanceledException()));
            },
            Library::SlicedWork::DefaultBudget, RowsPerSlice);
    } catch (...) {
        EndFind(search, std::current_exception());
    }
}

// Runs where nobody awaits, so it lets nothing out.
void StudyEventsViewModel::EndFind(const std::shared_ptr<Search>& search, std::exception_ptr error) {
    // A null error means success and requires found_ to be set, which Fill has done by then.
    std::string status = "Event Search Complete";
    try {
        // The source and the flag are cleared first, so the commands and listeners notified below
        // already see the search as over.
        cancellation_.reset();
        SetIsFinding(false);
        SetPercent(0);
        if (FailureReporting::IsCancellation(error)) {
            status = "Event Search Canceled";
            // Half a list is no list: a search stopped while the list filled leaves none.
            if (found_ && static_cast<std::size_t>(table_->rowCount()) !=
                              found_->Result.Events.size() + found_->Result.RetrogradeSpans.size()) {
                // Reached when the table has fewer or more rows than events and retrograde spans
                // together: 1,200 events and 30 spans need 1,230 rows, so a stop after 1,000
                // clears the list. A cancel before Fill touched the table leaves the earlier list
                // with its full count, and it is kept.
                found_.reset();
                table_->Clear();
                emit FoundChanged();
            }
            // The summary still reads "Finding events" here, so an earlier list that was kept gets
            // its count back.
            SetSummary(found_ ? FoundText(*found_) : std::string("Search canceled"));
        } else if (error) {
            status = "Event Search Failed";
            SetSummary(found_ ? FoundText(*found_) : std::string());
            Report(FindOperation, error);
        } else {
            SetSummary(FoundText(*found_));
            emit FoundChanged();
            // The found events are part of what Saved hands out, so a new list is an edit of the
            // study. A cancelled or failed search does not mark it.
            study_.MarkDirty();
            exportCmd_->NotifyCanExecuteChanged();
        }
        study_.Services().ActivityReportingService()->TransientMessage(status);
    } catch (...) {
        Report(FindOperation, std::current_exception());
    }
    // Last and outside the try block, so whoever waits is released after each outcome, even when
    // the reporting above threw.
    if (search->Done) search->Done();
}

void StudyEventsViewModel::Report(const char* operation, std::exception_ptr error) const {
    auto& services = study_.Services();
    FailureReporting::ReportOrLog(services.FailureReporter().get(), error, operation,
                                  services.DialogOwner().MainWindow());
}

// ---- what a file holds, and settings that change -------------------------------

void StudyEventsViewModel::ShowFound(std::shared_ptr<const StoredEvents> found) {
    // Replacing found_ also ends a fill still under way, because its slices check this pointer.
    // The list is then set in one go, and the summary is left to the caller.
    found_ = std::move(found);
    if (found_)
        table_->SetEvents(EventLists::ListedEvents(found_->Result), ColumnsOf(*found_));
    else
        table_->Clear();
    exportCmd_->NotifyCanExecuteChanged();
    emit FoundChanged();
}

void StudyEventsViewModel::Restore(const EventLists::SavedStudyEvents& saved) {
    // Assigned directly instead of through SetChoices, which would mark a study edited merely
    // because its file was opened.
    ObjectModel::AssignProperty(this, choices_, saved.Choices, &StudyEventsViewModel::ChoicesChanged);
    if (!saved.Found) return ShowFound(nullptr);
    bool fits = false;
    try {
        // The study's query is given the choices the saved events were found with, so a difference
        // in choices alone cannot make them look out of place.
        fits = EventLists::SameFrame(
            saved.Found->Query,
            EventLists::WithChoices(Events::QueryForStudy(study_.Model()), EventLists::ChoicesOf(saved.Found->Query)));
    } catch (const std::exception&) {
        // A study without a location cannot have found them.
    }
    // Events that do not fit are dropped, but the restored choices stay, so the next Find looks
    // for the same things.
    ShowFound(fits ? saved.Found : nullptr);
    SetSummary(fits ? FoundText(*saved.Found)
                    : std::string("The saved events do not match the study's settings. Find them again."));
}

void StudyEventsViewModel::FollowStudySettings() {
    const EventListSettings settings = ListSettings();
    // Compared with what the table really uses. A table that fell back to universal time differs
    // from a study with a zone, so the zone is tried again on each call.
    if (!SameListSettings(settings, table_->Cells().Settings())) {
        try {
            table_->SetSettings(settings);
        } catch (const std::exception&) {
            // A zone the database does not hold: the list keeps its clock
            // until the study has one it knows; a run reports the zone.
        }
    }
    // During a search the check is left to Fill, which compares the frames itself once the workers
    // are done.
    if (!found_ || isFinding_) return;
    // Stays false when the current query cannot be built, for instance without a location, so the
    // found events go in that case too.
    bool fits = false;
    try {
        fits = EventLists::SameFrame(found_->Query, CurrentQuery());
    } catch (const std::exception&) {
    }
    if (fits) return;
    ShowFound(nullptr);
    SetSummary("The study's settings changed since its events were found. Find them again.");
}

// ---- export and copy -----------------------------------------------------------

void StudyEventsViewModel::Export(Completion done) {
    Ulzo::Services::WhenReady(
        study_.Services().StudyDialogService()->ShowSaveFileDialogAsync(
            "Export Events", study_.Name() + " Events", ".csv", "CSV Files", {"*.csv"},
            {"public.comma-separated-values-text"}, {"text/csv"}),
        &awaiting_,
        [this, done = std::move(done)](const std::optional<std::string>& path) {
            // A dialog closed without a path is no failure, but the completion must still run or
            // the command would stay busy.
            if (!path || path->empty()) return done();
            WriteCsv(*path, done);
        },
        [this](std::exception_ptr error) { Report(ExportOperation, error); });
}

void StudyEventsViewModel::WriteCsv(const std::string& path, Completion done) {
    auto& activity = *study_.Services().ActivityReportingService();
    activity.ActivityUnderway("Exporting Events");
    // Plain copies, in the order shown: the list may change while the worker writes.
    auto events = std::make_shared<const std::vector<Events::Event>>(EventLists::EventsInViewOrder(*filter_));
    // The same form as the records' export, chosen in the Study menu.
    const auto dialect = study_.export_->ChosenDialect();
    // The cells and columns are captured by value and the events are a shared constant copy, so
    // the worker never reads the live table or filter.
    study_.RunInBackground(
        [path, events, cells = table_->Cells(), columns = table_->Columns(), dialect] {
            Ulzo::Services::AtomicFileWriter::Write(path, [&](std::ostream& stream) {
                stream << EventLists::EventsCsv(cells, columns, *events, dialect);
            });
        },
        [this, &activity, done](std::exception_ptr error) {
            if (error) Report(ExportOperation, error);
            // Replaces the "Exporting Events" activity on success and failure alike, and only then
            // is the command completed.
            activity.SetIdleState(error ? "Export Failed" : "Export Complete");
            done();
        });
}

void StudyEventsViewModel::Copy(const Rows& rows) {
    try {
        const auto& all = table_->Events();
        std::vector<Events::Event> events;
        events.reserve(rows.size());
        for (const int row : rows) {
            // Row numbers outside the table are skipped, so a selection older than the list cannot
            // read past its end. The order of the given rows is kept, which makes the text follow
            // the view.
            if (row >= 0 && static_cast<std::size_t>(row) < all.size())
                events.push_back(all[static_cast<std::size_t>(row)]);
        }
        // Copied text uses the current culture, whereas the CSV export follows the dialect chosen
        // for the study.
        study_.Services().ClipboardService()->SetText(
            EventLists::EventsTabText(table_->Cells(), table_->Columns(), events, *Core::Culture::Current()));
    } catch (...) {
        Report("copying the events", std::current_exception());
    }
}

}  // namespace Ulzo::StudyViewModels
