// A study's records are gone once nothing shows or holds them, counted by the
// record blocks alive in the process.
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"

using namespace StudyTest;

namespace {

bool RunToEnd(Harness& h, TestStudyViewModel& vm) {
    vm.GenerateCmd().Execute();
    return h.PumpUntil([&] { return !vm.GenerateCmd().IsRunning(); });
}

}  // namespace

// The grid's selected row is held by the study as its selected record; the
// record must go with the rest of its run.
TEST(RecordRelease, ARerunAndAnUnlockKeepNoRecordOfTheRunBefore) {
    Harness h;
    h.study->RecordsToProduce = 500;
    auto vm = h.Make();
    const std::size_t before = Record::LiveBlockCount();

    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_EQ(Record::LiveBlockCount(), before + 500);
    vm->SetSelectedRecord(vm->Records()[7]);

    ASSERT_TRUE(RunToEnd(h, *vm));
    EXPECT_EQ(Record::LiveBlockCount(), before + 500) << "only the new run's records";
    EXPECT_FALSE(vm->SelectedRecord());
    vm->SetSelectedRecord(vm->Records()[7]);

    h.dialogs->Answers.push_back(Response::Yes);
    vm->UnlockStudyCmd().Execute();
    ASSERT_FALSE(vm->IsLocked());
    EXPECT_EQ(Record::LiveBlockCount(), before);
    EXPECT_FALSE(vm->SelectedRecord());
}

TEST(RecordRelease, DisposingAStudyLetsGoOfItsSelectedRecord) {
    Harness h;
    const std::size_t before = Record::LiveBlockCount();
    // Opened from a file with its records, one of them selected.
    for (int i = 0; i < 40; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
    auto vm = h.Make();
    vm->SetSelectedRecord(vm->Records()[3]);
    ASSERT_EQ(Record::LiveBlockCount(), before + 40);

    vm->Dispose();
    EXPECT_EQ(Record::LiveBlockCount(), before);
}
