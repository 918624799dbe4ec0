#include <gtest/gtest.h>

#include <QSignalSpy>

#include "StudyViewModelTestSupport.h"
#include "ephemeris/EphemerisLifetime.h"
#include "library/InvariantNumber.h"
#include "records/ExportHeader.h"

using namespace StudyTest;

// The panel's choices land in the study the file saves and the run reads,
// each as one edit; what a file could not hold is refused and changes nothing.
TEST(AyanamsaAndFormatSettings, ChoicesWriteTheStudyOnceAndRefuseWhatAFileCouldNotHold) {
    Harness h;
    auto vm = h.Make();
    auto& settings = vm->AyanamsaAndFormat();
    QSignalSpy ayanamsaChanged(&settings, &VM::AyanamsaAndFormatSettings::AyanamsaChanged);
    QSignalSpy formatChanged(&settings, &VM::AyanamsaAndFormatSettings::CellFormatChanged);

    const SE::Ayanamsa own{SE::Ayanamsa::UserDefinedMode, 2415020.0, 22.5};
    settings.SetAyanamsa(own);
    settings.SetAyanamsa(own);
    EXPECT_EQ(h.study->Ayanamsa, own);
    EXPECT_EQ(ayanamsaChanged.count(), 1);
    EXPECT_TRUE(vm->IsDirty());

    settings.AngleFormChoice().SetValue(SE::AngleForm::SignDegreesMinutesSeconds);
    settings.SetDecimals(8);
    EXPECT_EQ(h.study->CellFormat, (SE::CellFormat{8, SE::AngleForm::SignDegreesMinutesSeconds}));
    EXPECT_EQ(formatChanged.count(), 2);
    // A format set whole shows in its choices.
    settings.SetCellFormat(
        {3, SE::AngleForm::DecimalDegrees, SE::RightAscensionForm::DecimalHours, SE::DistanceUnit::Kilometres});
    EXPECT_EQ(settings.DistanceUnitChoice().Name(), "km");
    EXPECT_EQ(settings.RightAscensionFormChoice().SelectedItem()->Value(), SE::RightAscensionForm::DecimalHours);

    const SE::CellFormat kept = h.study->CellFormat;
    for (const SE::Ayanamsa refused : {SE::Ayanamsa{999}, SE::Ayanamsa{SE::Ayanamsa::UserDefinedMode, 0.0, 1},
                                       SE::Ayanamsa{SE::Ayanamsa::UserDefinedMode, 2451545.0, 400}}) {
        settings.SetAyanamsa(refused);
        EXPECT_EQ(h.study->Ayanamsa, own) << refused.Mode << " " << refused.ReferenceValue;
    }
    settings.SetCellFormat({5, static_cast<SE::AngleForm>(9)});
    EXPECT_EQ(h.study->CellFormat, kept);
    settings.SetDecimals(40);
    EXPECT_EQ(h.study->CellFormat.Decimals, SE::CellFormat::MaxDecimals);
}

// The count before Run follows every setting it depends on, and gives way to
// the reason when the dates or interval keep the study from running.
TEST(PlannedRecordCount, FollowsTheSettingsAndStandsDownForABlockedRun) {
    Harness h;
    auto vm = h.Make();
    const auto& planned = vm->PlannedRecords();
    EXPECT_EQ(planned.Count(), 31) << "daily, January 2020, the end excluded";
    EXPECT_EQ(planned.Text(), "31 records");

    QSignalSpy changed(&planned, &VM::PlannedRecordCount::CountChanged);
    vm->SetInterval(7);
    EXPECT_EQ(planned.Count(), 5);
    vm->SetTimeUnit(SE::TimeUnit::Hours);
    EXPECT_EQ(planned.Count(), 107);
    vm->SetStartTime(SE::Ticks(std::chrono::hours(23)));
    EXPECT_EQ(planned.Count(), 103);
    EXPECT_EQ(changed.count(), 3);

    vm->SetEndDateTime(SE::MakeLocalDateTime(2019, 1, 1));
    EXPECT_FALSE(planned.Count());
    EXPECT_EQ(planned.Text(), "");
    vm->SetEndDateTime(SE::MakeLocalDateTime(2020, 1, 2));
    vm->SetInterval(1);
    EXPECT_EQ(planned.Count(), 1);
    EXPECT_EQ(planned.Text(), "1 record");
}

// The spring change leaves out one local hour; read in UTC the same dates hold
// them all, so the count follows the clock the dates are read on.
TEST(PlannedRecordCount, FollowsTheTimeScale) {
    Harness h;
    auto vm = h.Make();
    vm->SetLocation(std::make_shared<SE::Location>("Paris", "Europe/Paris", 48.85, 2.35, 0));
    vm->SetTimeUnit(SE::TimeUnit::Hours);
    vm->SetStartDateTime(SE::MakeLocalDateTime(2020, 3, 29));
    vm->SetEndDateTime(SE::MakeLocalDateTime(2020, 3, 30));
    const auto& planned = vm->PlannedRecords();
    EXPECT_EQ(planned.Count(), 23);
    vm->SetTimeScale(SE::TimeScale::Utc);
    EXPECT_EQ(planned.Count(), 24);
}

// Beside the choice the panel shows the value the export header states, at
// the study's start, following the mode and the start.
TEST(AyanamsaAtStart, IsTheExportHeadersValueAndFollowsTheModeAndTheStart) {
    // The application points its UI thread at the data files as it starts.
    ASSERT_TRUE(Ulzo::EphemerisEngine::EphemerisLifetime::Initialize().IsComplete);
    Harness h;
    auto vm = h.Make();
    h.study->ZodiacSystem = SE::ZodiacSystem::Sidereal;
    const auto headerValue = [&] {
        for (const auto& [name, value] : Ulzo::Records::DescribeRun(*h.study))
            if (name == "Ayanamsa value") return value;
        return std::string();
    };
    const auto shown = [&] {
        return Ulzo::Library::InvariantNumber::Format(vm->AyanamsaAtStart().value()) + " degrees at the start";
    };
    EXPECT_EQ(shown(), headerValue());
    const double faganBradley = vm->AyanamsaAtStart().value();
    EXPECT_NEAR(faganBradley, 25.015, 0.01) << "Fagan/Bradley in January 2020";

    vm->AyanamsaAndFormat().SetAyanamsa({1});
    EXPECT_EQ(shown(), headerValue());
    EXPECT_NEAR(vm->AyanamsaAtStart().value(), faganBradley - 0.88, 0.01) << "Lahiri reads about 0.88° less";
    const double lahiri = vm->AyanamsaAtStart().value();
    vm->SetStartDateTime(SE::MakeLocalDateTime(2120, 1, 1));
    EXPECT_NEAR(vm->AyanamsaAtStart().value() - lahiri, 100 * 50.3 / 3600, 0.01) << "precession, 50.3″ a year";
}

// The time columns are the study's setting, and their columns follow it as
// a change of bodies does; the grid asks of them as of any column.
TEST(TimeColumnsSetting, WritesTheStudyRebuildsTheColumnsAndTheyAreAlwaysShown) {
    Harness h;
    auto vm = h.Make();
    QSignalSpy columnsChanged(vm.get(), &VM::EphemeridesStudyViewModel::RecordColumnsChanged);
    vm->SetTimeColumns({false, true, false});
    vm->SetTimeColumns({false, true, false});
    EXPECT_EQ(h.study->TimeColumns, (Ulzo::Records::TimeColumns{false, true, false}));
    EXPECT_EQ(columnsChanged.count(), 1);
    EXPECT_TRUE(vm->IsDirty());
    vm->SetTimeScale(SE::TimeScale::Tt);
    EXPECT_EQ(columnsChanged.count(), 2) << "the Julian day's header names the scale";
    EXPECT_EQ(h.study->BuildRecordMetricSpec().front().Header, "Julian Day (TT)");
    for (const auto type : {Ulzo::Records::RecordMetricType::DeltaT, Ulzo::Records::RecordMetricType::JulianDay,
                            Ulzo::Records::RecordMetricType::UtcIso}) {
        EXPECT_TRUE(vm->IsMetricTypeChosen(type));
        EXPECT_TRUE(vm->IsMetricTypeSelected(type));
    }
}
