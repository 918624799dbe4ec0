#include <gtest/gtest.h>

#include "RecordOutputsOfAFixedStudy.h"
#include "RecordsTestSupport.h"
#include "TempFolder.h"

namespace {

class RecordOutputsUnchanged : public RecordsTestSupport::WithWorkerPool {};

// The fixtures were written before records became shared blocks and the
// export began to stream; what reaches the user must not have moved a byte.
TEST_F(RecordOutputsUnchanged, CsvClipboardAndWorkspaceTextsMatchTheFilesWrittenBeforeRecordsWereShared) {
    TempFolder scratch;
    const std::filesystem::path fixtures = ULZO_RECORD_OUTPUT_FIXTURES;
    const auto outputs = RecordOutputsOfAFixedStudy::Outputs(scratch.Path());
    ASSERT_EQ(outputs.size(), 5u);
    for (const auto& [name, text] : outputs) {
        SCOPED_TRACE(name);
        const std::string expected = TempFolder::Read(fixtures / name);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(text, expected);
    }
}

// A run split into ranges of seven steps, merged back, reaches the user
// exactly as the one-item run did.
TEST_F(RecordOutputsUnchanged, ARunSplitIntoRangesWritesTheSameBytes) {
    TempFolder scratch;
    const std::filesystem::path fixtures = ULZO_RECORD_OUTPUT_FIXTURES;
    RecordsTestSupport::StepsPerRange split(7);
    const auto outputs = RecordOutputsOfAFixedStudy::Outputs(scratch.Path());
    ASSERT_EQ(outputs.size(), 5u);
    for (const auto& [name, text] : outputs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(text, TempFolder::Read(fixtures / name));
    }
}

}  // namespace
