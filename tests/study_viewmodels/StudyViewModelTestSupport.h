/*
 * Builds a study view model on a scripted study and in-memory services, so that tests can steer
 * runs, dialogs, exports and failures and read back what was asked for. A test sets up the fakes
 * in a Harness, calls Make and then acts on the view model. The fakes note their calls in plain
 * vectors and take their replies from queues or flags. The executor is a real one, so a run
 * happens on another thread, and its results reach the test only when the test pumps posted events
 * and the dispatcher.
 */
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFuture>
#include <QPromise>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FakePresetManager.h"
#include "Waiting.h"
#include "services/ExportSettingsService.h"
#include "services/ManualDispatcher.h"
#include "study_viewmodels/EphemeridesStudyViewModel.h"
#include "study_viewmodels/ViewModelServices.h"

namespace StudyTest {

namespace SE = Ulzo::EphemerisEngine;
namespace VM = Ulzo::StudyViewModels;
using Ulzo::Records::Record;
using Response = Ulzo::FailureReporting::MessageDialogResponse;

// A study whose run is scripted: it produces `RecordsToProduce` records, or
// fails, or waits for its cancellation, instead of asking the ephemeris.
class ScriptedStudy final : public Ulzo::Records::EphemeridesStudy {
public:
    // Gives a study that can run as it stands: one body and a valid month from January 1 to
    // February 1, 2020. The metrics stay empty, which leaves the default to the view model.
    ScriptedStudy()
        : EphemeridesStudy("Study", SE::Location("Here", "UTC", 10, 20, 0), SE::ZodiacSystem::Tropical,
                           SE::CoordinateOrigin::Geocentric, SE::ReferencePlane::Ecliptic,
                           SE::MakeLocalDateTime(2020, 1, 1), SE::MakeLocalDateTime(2020, 2, 1)) {
        Bodies.push_back(EphemerisBodies().GetBody(0));
    }

    // The settings are plain values read on the worker's thread without a lock, so set them before
    // the run starts. Only Started and Runs are atomic and may be read while it is going on.
    std::size_t RecordsToProduce = 3;
    // Has to throw to have its effect: a function that returns lets the run go on and produce its
    // records.
    std::function<void()> Failure;        // thrown instead of producing
    bool WaitForCancellation = false;
    // Holds the worker at the door, so a test can cancel before it starts.
    Gate HoldAtStart;
    // Becomes true only after the check for cancellation and is never reset here, so with a second
    // run it no longer tells whether that run has started.
    std::atomic<bool> Started{false};
    std::atomic<int> Runs{0};

    // Runs on the executor's thread and ends there.
    void StartGenerating(Ulzo::Records::ProgressSink progress, Ulzo::Core::CancellationToken token,
                         RunDone done) override {
        // The gate comes before the token check, so a cancellation made while the worker is held
        // is seen, and Runs stays at 0.
        HoldAtStart.Pass();
        // Like the worker pool, a run cancelled before it starts computes nothing.
        token.ThrowIfCancellationRequested();
        ++Runs;
        Started = true;
        if (Failure) Failure();
        // Returns only by the cancellation's exception.
        while (WaitForCancellation) token.Delay(PatienceLimit);
        // The sink may be empty, and calling an empty function would throw.
        if (progress) progress(50);
        GeneratedRecords generated;
        for (std::size_t i = 0; i < RecordsToProduce; ++i) generated.Records.push_back(MakeRecord(static_cast<int>(i)));
        // Reports success only. A failure or a cancellation leaves this method as an exception,
        // and done is not called.
        done(std::move(generated), nullptr);
    }

    // The record of minute `index` after 2020-01-03 00:00 UTC, shown at
    // 13:00:05 local time plus as many minutes.
    static Record MakeRecord(int index) {
        // 2458851.5 is the Julian day of 2020-01-03 00:00, and a day has 1,440 minutes. Index 90
        // adds 0.0625 of a day, giving 01:30 UTC, shown as 14:30:05. The index is also the
        // record's one text, so tests can tell the records apart.
        return Record(SE::DateTimeUTC(2458851.5 + index / 1440.0),
                      SE::MakeLocalDateTime(2020, 1, 3, 13, 0, 5) + std::chrono::minutes(index),
                      Ulzo::Records::RecordType::GeocentricEphemeris, "Geocentric Ephemeris", {std::to_string(index)});
    }
};

class FakeDialogs final : public Ulzo::FailureReporting::IShowMessageDialogService {
public:
    // Kind is one of Error, Info, YesNo and YesNoCancel, set by the method that was called.
    struct Shown {
        std::string Kind, Title, Message;
    };
    std::vector<Shown> Dialogs;
    // The window each dialog was shown over, in the same order.
    std::vector<QWidget*> Owners;
    // Replies used from the front, one for each question, by both kinds of question. When none is
    // left a yes/no question gets No and the other gets Cancel. Held questions do not take from
    // here.
    std::deque<Response> Answers;
    // Runs while a question is open, as the question's own event loop would
    // run whatever the window queued meanwhile.
    std::function<void()> WhileAsking;
    // Keeps yes/no questions open until the test answers them with Answer.
    bool HoldQuestions = false;

    // Closes the oldest question still open with this answer.
    void Answer(Response answer) {
        // A fatal assertion leaves only this method, so the calling test goes on after the
        // failure.
        ASSERT_FALSE(held_.empty()) << "no question is open";
        // The question is taken off the queue before it is finished, because finishing can run a
        // continuation that asks again and adds to the queue.
        auto question = std::move(held_.front());
        held_.pop_front();
        // The answer goes in before finish, since a future that finishes without a result has
        // nothing to give its reader.
        question->addResult(answer);
        question->finish();
    }
    // Fails the oldest question still open, as a dialog that could not be shown.
    void Fail(const char* why) {
        ASSERT_FALSE(held_.empty()) << "no question is open";
        auto question = std::move(held_.front());
        held_.pop_front();
        // The future then carries the exception to whoever reads its result, in place of an
        // answer.
        question->setException(std::make_exception_ptr(std::runtime_error(why)));
        question->finish();
    }
    std::size_t OpenQuestions() const { return held_.size(); }

    QFuture<void> ShowErrorDialogAsync(const std::string& t, const std::string& m, QWidget* owner) override {
        Record("Error", t, m, owner);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ShowInfoDialogAsync(const std::string& t, const std::string& m, QWidget* owner) override {
        Record("Info", t, m, owner);
        return QtFuture::makeReadyFuture();
    }
    QFuture<Response> ShowYesNoDialogAsync(const std::string& t, const std::string& m, QWidget* owner) override {
        // Noted before anything else runs, so WhileAsking already finds this question in Dialogs.
        Record("YesNo", t, m, owner);
        // The callback is taken out before it is called. It therefore runs once, and a question it
        // asks itself does not start it again.
        if (WhileAsking) std::exchange(WhileAsking, nullptr)();
        // Read after the callback, which may therefore still switch holding on for this very
        // question.
        if (HoldQuestions) {
            held_.push_back(std::make_unique<QPromise<Response>>());
            // The promise is started but left unfinished, so the caller's future stays pending. A
            // question never answered is cancelled when the promise is destroyed with this fake.
            held_.back()->start();
            return held_.back()->future();
        }
        return QtFuture::makeReadyFuture(Next(Response::No));
    }
    // Always answered at once: neither HoldQuestions nor WhileAsking applies to this kind.
    QFuture<Response> ShowYesNoCancelDialogAsync(const std::string& t, const std::string& m, QWidget* owner) override {
        Record("YesNoCancel", t, m, owner);
        return QtFuture::makeReadyFuture(Next(Response::Cancel));
    }

private:
    // Adds to both lists together, which keeps Dialogs and Owners matched by index. Inside this
    // class the name Record means this method and hides the record type of the namespace.
    void Record(const char* kind, const std::string& t, const std::string& m, QWidget* owner) {
        Dialogs.push_back({kind, t, m});
        Owners.push_back(owner);
    }
    Response Next(Response onClose) {
        if (Answers.empty()) return onClose;
        // Copied before the pop, which would leave a reference to the front dangling.
        const Response answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::deque<std::unique_ptr<QPromise<Response>>> held_;
};

class FakeStudyDialogs final : public Ulzo::Presets::IStudyDialogService {
public:
    // Names to hand out, first in, first out. Both name dialogs draw on this one queue, and an
    // empty queue gives an empty name.
    std::deque<std::string> Names;
    // The reply to each save request. Unlike a name it is not used up, and it holds no path until
    // a test sets one.
    std::optional<std::string> SavePath;
    struct SaveRequest {
        std::string Title, Suggested, Extension, TypeName;
        std::vector<std::string> Patterns, AppleTypes, MimeTypes;
    };
    std::vector<SaveRequest> SaveRequests;

    QFuture<std::string> ShowNameEntryDialogAsync() override { return QtFuture::makeReadyFuture(NextName()); }
    // Drops its argument, so a test cannot see here what text the dialog was given.
    QFuture<std::string> ShowNameEntryDialogAsync(const std::string&) override {
        return QtFuture::makeReadyFuture(NextName());
    }
    QFuture<std::optional<std::string>> ShowSaveFileDialogAsync(const std::string& title, const std::string& suggested,
                                                                const std::string& extension,
                                                                const std::string& typeName,
                                                                const std::vector<std::string>& patterns,
                                                                const std::vector<std::string>& appleTypes,
                                                                const std::vector<std::string>& mimeTypes) override {
        // Noted even when SavePath is empty, so a test can check what was proposed without
        // completing a save.
        SaveRequests.push_back({title, suggested, extension, typeName, patterns, appleTypes, mimeTypes});
        return QtFuture::makeReadyFuture(SavePath);
    }

private:
    std::string NextName() {
        if (Names.empty()) return "";
        auto name = Names.front();
        Names.pop_front();
        return name;
    }
};

class RecordingActivity final : public Ulzo::Services::IActivityReportingService {
public:
    std::vector<std::string> Calls;  // "Transient:Copied", "Idle:...", "Underway:..."

    // Returns the last call with its prefix, such as "Transient:Copied", not the bare text; Ready
    // stands for no call yet.
    std::string ActivityText() const override { return Calls.empty() ? "Ready" : Calls.back(); }
    // Direct writes of the text or the idle flag are dropped and leave no entry in Calls. The idle
    // state reads true even after ActivityUnderway.
    void SetActivityText(const std::string&) override {}
    bool IsIdle() const override { return true; }
    void SetIsIdle(bool) override {}
    void ActivityUnderway(const std::string& text) override { Calls.push_back("Underway:" + text); }
    void SetIdleState(const std::string& text) override { Calls.push_back("Idle:" + text); }
    void TransientMessage(const std::string& text) override { Calls.push_back("Transient:" + text); }
};

class RecordingReporter final : public Ulzo::FailureReporting::IOperationFailureReporter {
public:
    struct Report {
        std::string Kind, Operation, Message;
        bool HasError;
    };
    std::vector<Report> Reports;
    // Fails every report, as one with no window to show it over would.
    bool Fail = false;

    QFuture<void> ReportAsync(std::exception_ptr e, const std::string& operation, QWidget*) override {
        // Throws from the call itself, before there is a future, and nothing is recorded.
        if (Fail) throw std::runtime_error("no window to show the error over");
        // Message stays empty here: the exception is noted as present or not, and its text is not
        // read.
        Reports.push_back({"Report", operation, "", e != nullptr});
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation, QWidget*,
                                     std::exception_ptr e) override {
        Reports.push_back({"Message", operation, message, e != nullptr});
        return QtFuture::makeReadyFuture();
    }
    void Log(const std::string& operation, const std::string& message, std::exception_ptr e) override {
        Reports.push_back({"Log", operation, message, e != nullptr});
    }
};

class FakeClipboard final : public Ulzo::Services::IClipboardService {
public:
    std::vector<std::string> Texts;
    bool Fail = false;
    void SetText(const std::string& text) override {
        // Thrown before the text is stored, so Texts holds only copies that succeeded.
        if (Fail) throw std::runtime_error("clipboard busy");
        Texts.push_back(text);
    }
};

class FakeLocations final : public Ulzo::Presets::ICollectionDataService<SE::Location> {
public:
    // Filled by the test directly. Load adds nothing, and Save returns its argument without
    // touching this list.
    Ulzo::Presets::ReferenceListModel<SE::Location> List;
    Ulzo::Presets::ReferenceListModel<SE::Location>& Items() override { return List; }
    void Load() override {}
    ItemList Save(const ItemList& items) override { return items; }
};

using PresetFakes::FakePresetManager;

class FakeExporter final : public Ulzo::Records::IRecordsExporterService {
public:
    // Form tells which overload was called: study for the one given metrics, grid for the one
    // given columns. Columns is filled only for grid, and the records are kept as a count.
    struct Call {
        std::string Form, Path;
        std::vector<Ulzo::Records::ExportColumn> Columns;
        std::size_t RecordCount = 0;
        std::string Preamble;
        Ulzo::Records::CsvDialect Dialect = Ulzo::Records::CsvDialect::Comma;
    };
    std::vector<Call> Calls;
    bool Fail = false;

    // The metrics and the plane are not kept, so tests cannot check them through Calls. No file is
    // written at the path.
    void ExportToCsv(const std::filesystem::path& path, const std::vector<Ulzo::Records::RecordMetric>&,
                     const std::vector<Record>& records, SE::ReferencePlane, std::string_view preamble,
                     Ulzo::Records::CsvDialect dialect) override {
        if (Fail) throw std::runtime_error("disk full");
        Calls.push_back({"study", path.string(), {}, records.size(), std::string(preamble), dialect});
    }
    void ExportToCsv(const std::filesystem::path& path, const std::vector<Ulzo::Records::ExportColumn>& columns,
                     const std::vector<Record>& records, std::string_view preamble,
                     Ulzo::Records::CsvDialect dialect) override {
        // Fails before the call is noted, so Calls lists only exports that went through.
        if (Fail) throw std::runtime_error("disk full");
        Calls.push_back({"grid", path.string(), columns, records.size(), std::string(preamble), dialect});
    }
};

// The export options as the user last chose them, kept in memory.
class StoredExportSettings final : public Ulzo::Services::IExportSettingsService {
public:
    Ulzo::Services::ExportSettings Value;
    Ulzo::Services::ExportSettings Current() const override { return Value; }
    void Set(const Ulzo::Services::ExportSettings& settings) override { Value = settings; }
};

// The concrete study kind of the tests: fixes its origin like the
// application's study kinds do.
class TestStudyViewModel final : public VM::EphemeridesStudyViewModel {
public:
    // Without a third argument the origin is fixed to geocentric; std::nullopt leaves it open to
    // choice.
    TestStudyViewModel(std::shared_ptr<ScriptedStudy> study, const std::shared_ptr<VM::ViewModelServices>& services,
                       std::optional<SE::CoordinateOrigin> origin = SE::CoordinateOrigin::Geocentric)
        : EphemeridesStudyViewModel(std::move(study), services, origin) {}
    using EphemeridesStudyViewModel::IsDisposed;
};

// Every service of a study, faked, with a dispatcher the test drives.
struct Harness {
    std::shared_ptr<Ulzo::Services::ManualDispatcher> dispatcher = std::make_shared<Ulzo::Services::ManualDispatcher>();
    std::shared_ptr<FakeDialogs> dialogs = std::make_shared<FakeDialogs>();
    std::shared_ptr<FakeStudyDialogs> studyDialogs = std::make_shared<FakeStudyDialogs>();
    std::shared_ptr<RecordingActivity> activity = std::make_shared<RecordingActivity>();
    std::shared_ptr<FakeExporter> exporter = std::make_shared<FakeExporter>();
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<FakeLocations> locations = std::make_shared<FakeLocations>();
    std::shared_ptr<FakePresetManager<Ulzo::Presets::EphemerisPreset>> ephemerisPresets =
        std::make_shared<FakePresetManager<Ulzo::Presets::EphemerisPreset>>();
    std::shared_ptr<FakePresetManager<Ulzo::Presets::SelectableBodiesPreset>> bodyPresets =
        std::make_shared<FakePresetManager<Ulzo::Presets::SelectableBodiesPreset>>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
    // Members are initialized in the order they are declared, so this has to stay below the
    // services it is given. Replacing one of those pointers later does not reach the view model;
    // change the fake it points to instead.
    std::shared_ptr<VM::ViewModelServices> services = std::make_shared<VM::ViewModelServices>(
        dialogs, studyDialogs, activity, exporter, clipboard, locations, ephemerisPresets, bodyPresets,
        Ulzo::Presets::RecordStudyCapabilities{}, nullptr, reporter, dispatcher, executor);

    // Prepare this before calling Make, which reads its records, metrics and time unit.
    std::shared_ptr<ScriptedStudy> study = std::make_shared<ScriptedStudy>();

    // Each call shares the harness's one study and services, so two view models from the same
    // harness would write to the same study.
    std::unique_ptr<TestStudyViewModel> Make(std::optional<SE::CoordinateOrigin> origin = SE::CoordinateOrigin::Geocentric) {
        return std::make_unique<TestStudyViewModel>(study, services, origin);
    }

    // Runs posted work until the condition holds; background work's
    // completion is queued for this thread when it finishes.
    bool PumpUntil(const std::function<bool()>& done) {
        // Posted Qt events go first because they may queue work for the dispatcher, which then
        // runs in the same round, before the condition is checked. Call it on the thread that is
        // to receive the completions.
        return PollUntil([&] {
            QCoreApplication::sendPostedEvents();
            dispatcher->RunPending();
            return done();
        });
    }
};

}  // namespace StudyTest
