// What a study's dates are read in, as the date fields and the Date Time
// column's tooltip name it, and when keeping the clock time applies.
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"
#include "records/RecordColumnIds.h"

using namespace StudyTest;

TEST(StudyClock, TheZoneAndItsOffsetAtTheStartOrTheScaleIsNamedAndTheColumnSaysTheSame) {
    Harness h;
    auto vm = h.Make();
    vm->SetSelectedLocation(std::make_shared<SE::Location>("New York", "America/New_York", 40.7, -74, 10));
    vm->SetStartDateTime(SE::MakeLocalDateTime(2024, 1, 15));
    // The offset is written with U+2212, the minus sign, not an ASCII hyphen. The escape takes
    // exactly four hex digits, so the 05:00 after it is plain text. In January New York keeps
    // standard time, five hours behind UTC.
    EXPECT_EQ(vm->ClockText(), "America/New_York, UTC\u221205:00");
    vm->SetStartDateTime(SE::MakeLocalDateTime(2024, 7, 15));
    EXPECT_EQ(vm->ClockText(), "America/New_York, UTC\u221204:00") << "daylight saving time at the start";
    vm->SetSelectedLocation(std::make_shared<SE::Location>("Kolkata", "Asia/Kolkata", 22.6, 88.4, 10));
    // A zone with a half-hour offset shows that the minutes are written out and that a positive
    // offset carries a plus sign.
    EXPECT_EQ(vm->ClockText(), "Asia/Kolkata, UTC+05:30");

    auto& records = vm->Records();
    Ulzo::StudyViewModels::RecordColumnDefinition dateTime;
    dateTime.Identifier = std::string(Ulzo::Records::RecordColumnIds::DateTime);
    records.AppendColumn(dateTime);
    // Section 0 is the column just appended, which holds only while the harness's study starts
    // with no columns.
    EXPECT_EQ(records.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(), vm->ClockText());
    // The scale replaces the zone in the text. The tooltip has to follow without the column being
    // appended again.
    vm->SetTimeScale(SE::TimeScale::Tt);
    EXPECT_EQ(vm->ClockText(), "TT, terrestrial time");
    EXPECT_EQ(records.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString().toStdString(), vm->ClockText());
}

TEST(StudyClock, KeepingTheClockTimeAppliesToLocalTimeWithStepsOfADayOrLonger) {
    Harness h;
    auto vm = h.Make();
    const struct {
        SE::TimeScale Scale;
        SE::TimeUnit Unit;
        bool Applies;
    } cases[]{
        {SE::TimeScale::Local, SE::TimeUnit::Days, true},   {SE::TimeScale::Local, SE::TimeUnit::Years, true},
        {SE::TimeScale::Local, SE::TimeUnit::Hours, false}, {SE::TimeScale::Utc, SE::TimeUnit::Days, false},
        {SE::TimeScale::Tt, SE::TimeUnit::Months, false},
    };
    // One view model serves all the cases, so each case sets both the scale and the unit and
    // inherits neither from the one before.
    for (const auto& c : cases) {
        vm->SetTimeScale(c.Scale);
        vm->SetTimeUnit(c.Unit);
        EXPECT_EQ(vm->KeepClockTimeApplies(), c.Applies) << Description(c.Scale) << " " << Description(c.Unit);
    }
}
