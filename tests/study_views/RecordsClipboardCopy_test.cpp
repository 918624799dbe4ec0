/*
 * Selects more records than the grid copies in one go and follows the copy from its command
 * through the worker to the clipboard. Fakes stand around it: one collects the status line's
 * messages, one answers the question about an oversized text, and the clipboard can be told to
 * fail. The tests start a copy, pump events until the grid says it has finished, and then compare
 * clipboard, status and commands. The expected text comes from the row formatter, run in one piece
 * on the test's thread.
 */
#include "study_views/RecordsClipboardCopy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "StudyViewsTestSupport.h"
#include "Waiting.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "records/RecordRowFormatter.h"
#include "services/ActivityReportingService.h"
#include "services/BackgroundExecutor.h"
#include "study_views/RecordsDataGrid.h"

using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using namespace StudyViewsTest;
using Ulzo::FailureReporting::MessageDialogResponse;
using Ulzo::Records::RecordRowFormatter;

namespace {

// The status line's reports; the text of a copy's progress comes from a worker.
class RecordedActivity final : public Ulzo::Services::IActivityReportingService {
public:
    // Returns a copy made under the lock, so a test can walk through it while the worker might
    // still be adding.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(gate_);
        return calls_;
    }
    std::string ActivityText() const override { return {}; }
    // The prefix tells which method brought the text, so a progress text and a closing idle text
    // cannot be confused.
    void SetActivityText(const std::string& text) override { Add("Text:" + text); }
    bool IsIdle() const override { return true; }
    void SetIsIdle(bool) override {}
    void ActivityUnderway(const std::string& text) override { Add("Underway:" + text); }
    void SetIdleState(const std::string& text) override { Add("Idle:" + text); }
    void TransientMessage(const std::string& text) override { Add("Transient:" + text); }

private:
    void Add(std::string call) {
        std::lock_guard lock(gate_);
        calls_.push_back(std::move(call));
    }
    mutable std::mutex gate_;
    std::vector<std::string> calls_;
};

// Answers the question about a large copy.
class AnsweringDialogs final : public Ulzo::FailureReporting::IShowMessageDialogService {
public:
    // Cancel by default: if a test meets a question it did not prepare for, the copy is dropped
    // and its clipboard check fails.
    MessageDialogResponse answer = MessageDialogResponse::Cancel;
    std::vector<std::string> questions;
    QFuture<void> ShowErrorDialogAsync(const std::string&, const std::string&, QWidget*) override {
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ShowInfoDialogAsync(const std::string&, const std::string&, QWidget*) override {
        return QtFuture::makeReadyFuture();
    }
    QFuture<MessageDialogResponse> ShowYesNoDialogAsync(const std::string&, const std::string&, QWidget*) override {
        return QtFuture::makeReadyFuture(MessageDialogResponse::No);
    }
    // The one question that is noted and whose answer a test can set. The future is already
    // finished, so the copy goes on without a user.
    QFuture<MessageDialogResponse> ShowYesNoCancelDialogAsync(const std::string& title, const std::string& message,
                                                              QWidget*) override {
        questions.push_back(title + ": " + message);
        return QtFuture::makeReadyFuture(answer);
    }
};

// More records than are copied at once, so the text is made on a worker.
constexpr int kRecords = static_cast<int>(RecordsClipboardCopy::CopiedAtOnce) + 2'000;

// The members are public because the interrupt functions in a test's table reach them through a
// LargeCopyTest reference, which protected access would not allow from the derived test class.
class LargeCopyTest : public testing::Test {
public:
    void SetUp() override {
        auto views = services.Views();
        views.ActivityReporting = activity;
        views.MessageDialogs = dialogs;
        views.Executor = executor;
        grid = std::make_unique<RecordsDataGrid>(views);
        // There is no study here, so the columns are made by hand. Their identifiers and headers
        // must match the lists in TextMadeAtOnce.
        grid->Records().AppendColumn(RecordColumnDefinition::DateTime());
        for (int cell = 0; cell < 2; ++cell) {
            RecordColumnDefinition column;
            column.Identifier = "RecordMetrics[" + std::to_string(cell) + "]";
            column.Header = QStringLiteral("Cell %1").arg(cell);
            grid->Records().AppendColumn(column);
        }
        grid->SetRecords(records.get());
        std::vector<Record> batch;
        // The day runs from 1 to 28, so the date is valid for any record number: record 671 falls
        // on day 28 at 23 hours, and record 672 starts again at day 1. The first cell varies in
        // length, and the second holds a vertical bar, which is also Markdown's column separator.
        for (int hour = 0; hour < kRecords; ++hour)
            batch.push_back(RecordAt(2024, 1, 1 + hour / 24 % 28, hour % 24, {std::to_string(hour * 37), "a|b"}));
        records->AppendRecords(batch);
        grid->selectAll();
    }
    // The grid goes before the worker is stopped and before the records, to which it holds a plain
    // pointer.
    void TearDown() override {
        grid.reset();
        executor->Shutdown();
    }

    // The text the grid's copy made at once before it was made on a worker.
    std::string TextMadeAtOnce(bool markdown) const {
        const std::vector<std::string> ids{"DateTime", "RecordMetrics[0]", "RecordMetrics[1]"};
        const std::vector<std::string> headers{"Date Time", "Cell 0", "Cell 1"};
        // Takes every record in row order, which is what selectAll has selected in the grid.
        std::vector<Record> all;
        for (std::size_t row = 0; row < records->Count(); ++row) all.push_back((*records)[row]);
        const auto& culture = *Ulzo::Core::Culture::Current();
        return markdown ? RecordRowFormatter::ToMarkdown(ids, headers, all, culture)
                        : RecordRowFormatter::ToTabDelimited(ids, headers, all, culture);
    }

    // The worker's result reaches the grid through events on this thread, so waiting without
    // processing them would never see the copy end. The result is false when the polling gives up.
    bool WaitUntilCopied() const {
        return PollUntil([&] {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return !grid->IsCopying();
        });
    }

    FakeViewServices services;
    std::shared_ptr<RecordedActivity> activity = std::make_shared<RecordedActivity>();
    std::shared_ptr<AnsweringDialogs> dialogs = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor =
        std::make_shared<Ulzo::Services::BackgroundExecutor>();
    std::unique_ptr<RecordsTableModel> records = std::make_unique<RecordsTableModel>();
    std::unique_ptr<RecordsDataGrid> grid;
};

}  // namespace

// The text is made on a worker while the status line counts up, and reaches
// the clipboard byte for byte as it was made at once; one copy runs at a time.
TEST_F(LargeCopyTest, ALargeSelectionIsCopiedInTheBackgroundWithTheSameText) {
    for (const bool markdown : {false, true}) {
        SCOPED_TRACE(markdown ? "Markdown" : "tab-delimited");
        // Emptied for each format, so the text of the first pass cannot stand in for a second copy
        // that never arrived.
        services.clipboard->text.clear();
        Ulzo::ObjectModel::Command* copy =
            markdown ? grid->CopyRecordsAsMarkdownCmd() : grid->CopyRecordsAsTabDelimitedCmd();
        copy->Execute();
        // No events are processed between Execute and these checks, so they see the copy still
        // under way. Either format blocks both copy commands, and cancelling is possible only
        // meanwhile.
        EXPECT_TRUE(grid->IsCopying());
        EXPECT_FALSE(grid->CopyRecordsAsMarkdownCmd()->CanExecute());
        EXPECT_FALSE(grid->CopyRecordsAsTabDelimitedCmd()->CanExecute());
        EXPECT_TRUE(grid->CancelCopyCmd()->CanExecute());
        ASSERT_TRUE(WaitUntilCopied());
        // Compared as a plain truth value, so a failure does not print two texts of thousands of
        // lines.
        EXPECT_TRUE(services.clipboard->text == TextMadeAtOnce(markdown)) << "the clipboard text differs";
        EXPECT_TRUE(copy->CanExecute());
        EXPECT_FALSE(grid->CancelCopyCmd()->CanExecute());
    }
    // The list covers both passes: its front comes from the tab-delimited copy and its back from
    // the Markdown one.
    const auto calls = activity->Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front(), "Underway:Copying Records");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Text:Copying Records 100%"), calls.end());
    EXPECT_EQ(calls.back(), "Idle:Records Copied");
    EXPECT_TRUE(services.reporter->messages.empty());
}

// Cancelled by its command or the Escape key, or ended by a failing
// clipboard: the clipboard keeps what it had and the status line says so.
TEST_F(LargeCopyTest, ACancelledOrFailedCopyLeavesTheClipboardAndSaysSo) {
    const struct {
        const char* name;
        // Runs after the copy has started and before any event is processed. The failing clipboard
        // can still be switched on then, because the text is put there only once the worker has
        // finished it.
        std::function<void(LargeCopyTest&)> interrupt;
        const char* status;
    } cases[] = {
        {"command", [](LargeCopyTest& t) { t.grid->CancelCopyCmd()->Execute(); }, "Idle:Copy Canceled"},
        {"Escape", [](LargeCopyTest& t) { QTest::keyClick(t.grid.get(), Qt::Key_Escape); }, "Idle:Copy Canceled"},
        {"clipboard", [](LargeCopyTest& t) { t.services.clipboard->fail = true; }, "Idle:Copy Failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Text and failure flag are set afresh in each round, so the outcome does not depend on
        // the order of the cases.
        services.clipboard->text = "before";
        services.clipboard->fail = false;
        grid->CopyRecordsAsTabDelimitedCmd()->Execute();
        c.interrupt(*this);
        ASSERT_TRUE(WaitUntilCopied());
        EXPECT_EQ(services.clipboard->text, "before");
        EXPECT_EQ(activity->Calls().back(), c.status);
        EXPECT_TRUE(grid->CopyRecordsAsTabDelimitedCmd()->CanExecute());
    }
    // The reporter gathers over all three rounds. A single entry shows that the failing clipboard
    // was reported and the two cancelled copies were not.
    ASSERT_EQ(services.reporter->messages.size(), 1u);
    EXPECT_EQ(services.reporter->messages[0], "Failed to copy to clipboard: clipboard busy");
    EXPECT_EQ(services.reporter->operations[0], "copying records to the clipboard as tab-delimited text");
}

// A text larger than the clipboard is meant for is put to the user first: Yes
// exports the records instead, No copies them anyway, Cancel does neither.
TEST_F(LargeCopyTest, ATextTooLargeForTheClipboardIsPutToTheUserFirst) {
    int exports = 0;
    grid->SetExportInstead([&] { ++exports; });
    // That is 120,000 for 12,000 records, ten for each. A row holding a date with its time, a
    // number and a|b comes to more, so the question is asked in every round.
    grid->ClipboardCopy().SetTextLimit(kRecords * 10);
    const struct {
        MessageDialogResponse answer;
        // The running total after the round, not the round's own count: Yes brings it to 1, and No
        // and Cancel must leave it there.
        int exports;
        bool copied;
    } cases[] = {{MessageDialogResponse::Yes, 1, false},
                 {MessageDialogResponse::No, 1, true},
                 {MessageDialogResponse::Cancel, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        services.clipboard->text.clear();
        dialogs->answer = c.answer;
        grid->CopyRecordsAsTabDelimitedCmd()->Execute();
        ASSERT_TRUE(WaitUntilCopied());
        EXPECT_EQ(exports, c.exports);
        EXPECT_EQ(services.clipboard->text == TextMadeAtOnce(false), c.copied);
        // Together with the line above this rules out a partial copy: the clipboard holds the
        // whole text or nothing.
        EXPECT_EQ(services.clipboard->text.empty(), !c.copied);
    }
    ASSERT_EQ(dialogs->questions.size(), 3u);
    // The fake joins title and message with a colon, which gives the opening words. The 12,000 is
    // CopiedAtOnce plus 2,000, written with a thousands separator; the size that follows is left
    // unchecked.
    EXPECT_TRUE(dialogs->questions[0].starts_with("Large Copy: Copying 12,000 records would put about "))
        << dialogs->questions[0];
    EXPECT_TRUE(
        dialogs->questions[0].ends_with("MB of text on the clipboard, more than it is meant to hold.\n\n"
                                        "Export them to a CSV file instead? Choose No to copy them anyway."));
}
