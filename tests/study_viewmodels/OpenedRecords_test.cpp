// A study opened with its records hands them to the grid's list: a few at
// once, a large number a slice per turn of the UI thread, so that taking a
// million references does not hold the window up in one go.
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"

using namespace StudyTest;

namespace {

constexpr int kMany = static_cast<int>(VM::EphemeridesStudyViewModel::TakenInAtOnce) + 1;

void OpenWith(Harness& h, int count) {
    for (int i = 0; i < count; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
}

}  // namespace

TEST(OpenedRecords, ManyReachTheGridABatchPerTurnAndAFewAtOnce) {
    for (const int count : {kMany, 4}) {
        SCOPED_TRACE(count);
        Harness h;
        OpenWith(h, count);
        auto vm = h.Make();
        EXPECT_TRUE(vm->IsLocked());
        EXPECT_TRUE(vm->IsRunComplete());
        const std::size_t atOnce = vm->Records().Count();
        EXPECT_EQ(atOnce, count == kMany ? VM::EphemeridesStudyViewModel::OpenedRecordsPerTurn
                                         : static_cast<std::size_t>(count));
        h.dispatcher->RunPending();
        ASSERT_EQ(vm->Records().Count(), static_cast<std::size_t>(count));
        for (const int at : {0, count / 2, count - 1})
            EXPECT_EQ(vm->Records()[static_cast<std::size_t>(at)].RecordMetrics()[0], std::to_string(at));
        EXPECT_EQ(vm->RecordCount(), VM::EphemeridesStudyViewModel::FormatRecordCount(count));
    }
}

TEST(OpenedRecords, RecordsClearedWhileTheyArriveStayCleared) {
    Harness h;
    OpenWith(h, kMany);
    auto vm = h.Make();
    vm->ClearResults();
    h.dispatcher->RunPending();
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_TRUE(h.study->Records.empty());
}
