/*
 * Drives the failure reporter with a fake dialog service and a captured log, then compares both
 * with the exact texts expected. A test makes a reporter, reports or logs one failure with a
 * phrase such as "saving the preset", and reads back what was logged at each level and which
 * dialog was shown. The last test checks by itself how such a phrase becomes the start of a
 * sentence.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FakeMessageDialogService.h"
#include "LogCapture.h"
#include "failure_reporting/OperationFailureReporter.h"

using Ulzo::Core::LogLevel;
using Ulzo::FailureReporting::OperationFailureReporter;

namespace {

// Installs a fresh log capture before each test and removes it afterwards, so messages do not leak
// from one test to the next. The owner is a real QWidget, which needs a QApplication to exist
// before the fixture is built.
class OperationFailureReporterTest : public testing::Test {
protected:
    void SetUp() override { capture_ = LogCapture::Install(); }
    void TearDown() override { LogCapture::Uninstall(); }

    OperationFailureReporter MakeReporter() {
        return OperationFailureReporter(dialogs_, Ulzo::Core::GetLogger(OperationFailureReporter::LoggerCategory));
    }

    // Shared with the reporter, so a test can still read the dialogs after a temporary reporter is
    // gone.
    std::shared_ptr<FakeMessageDialogService> dialogs_ = std::make_shared<FakeMessageDialogService>();
    std::shared_ptr<LogCapture> capture_;
    QWidget owner_;
};

std::exception_ptr Failure(const char* message) { return std::make_exception_ptr(std::runtime_error(message)); }

}  // namespace

TEST_F(OperationFailureReporterTest, ReportLogsTheSentenceAndShowsTheComposedText) {
    MakeReporter().ReportAsync(Failure("Disk full"), "saving the workspace", &owner_);
    // Comparing the whole list also proves that nothing else was logged at this level.
    EXPECT_EQ(capture_->Messages(LogLevel::Error), std::vector<std::string>{"Saving the workspace failed"});
    ASSERT_EQ(dialogs_->Dialogs.size(), 1u);
    EXPECT_EQ(dialogs_->Last().Kind, "Error");
    EXPECT_EQ(dialogs_->Last().Title, "Error");
    EXPECT_EQ(dialogs_->Last().Message, "The following error occurred while saving the workspace:\r\nDisk full");
    EXPECT_EQ(dialogs_->Last().Owner, &owner_);
}

TEST_F(OperationFailureReporterTest, ReportMessageShowsTheMessageAsGivenAndLogsByKind) {
    auto reporter = MakeReporter();
    // With an exception attached the failure is logged as an error; without one, as below, it is a
    // warning that carries the message in its text.
    reporter.ReportMessageAsync("Shown exactly", "importing locations", nullptr, Failure("inner"));
    EXPECT_EQ(capture_->Messages(LogLevel::Error), std::vector<std::string>{"Importing locations failed"});
    EXPECT_EQ(dialogs_->Last().Message, "Shown exactly");
    EXPECT_EQ(dialogs_->Last().Owner, nullptr);

    reporter.ReportMessageAsync("No error attached", "saving the preset");
    EXPECT_EQ(capture_->Messages(LogLevel::Warning),
              std::vector<std::string>{"Saving the preset failed: No error attached"});
}

TEST_F(OperationFailureReporterTest, LogOnlyWritesAndShowsNothing) {
    MakeReporter().Log("copying the record date to the clipboard", "M");
    EXPECT_EQ(capture_->Messages(LogLevel::Warning),
              std::vector<std::string>{"Copying the record date to the clipboard failed: M"});
    EXPECT_TRUE(dialogs_->Dialogs.empty());
}

TEST_F(OperationFailureReporterTest, CreateFromWithoutLoggerStillShowsTheDialog) {
    // No logger is passed, so the capture must stay empty at both levels while the dialog still
    // appears.
    auto reporter = OperationFailureReporter::CreateFrom(dialogs_);
    reporter->Log("saving", "M");
    reporter->ReportAsync(Failure("E"), "saving the preset");
    EXPECT_TRUE(capture_->Messages(LogLevel::Warning).empty());
    EXPECT_TRUE(capture_->Messages(LogLevel::Error).empty());
    EXPECT_EQ(dialogs_->Last().Message, "The following error occurred while saving the preset:\r\nE");
}

TEST(OperationFailureReporter, SentenceFormUpperCasesOnlyTheFirstLetter) {
    // Phrases are UTF-8, so the first letter may take two bytes, as in "ä", or four. Only the very
    // first character counts: "(re)loading" stays as it is and does not become "(Re)loading". An
    // empty phrase gives an empty sentence.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"saving the preset", "Saving the preset"},
        {"ärger mit Dateien", "Ärger mit Dateien"},
        {"σώζοντας", "Σώζοντας"},
        {"1st attempt", "1st attempt"},
        {"(re)loading", "(re)loading"},
        {"Already upper", "Already upper"},
        {"\xF0\x90\x90\xA8x", "\xF0\x90\x90\x80x"},  // Deseret small to capital: a letter beyond 16 bits
    };
    for (const auto& [phrase, sentence] : cases) EXPECT_EQ(OperationFailureReporter::AsSentence(phrase), sentence) << phrase;
}
