/*
 * Drives a study view model through its setters, choices and commands and checks how one change
 * carries on to the model, the dirty flag, the run rule and the command states. A test prepares
 * the scripted study in the harness first where the opening state matters, because the view model
 * reads the study when it is made. After that it changes one thing and compares the view model
 * with the study behind it. No generation is started here; the run rule is examined only through
 * what blocks it.
 */
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"

using namespace StudyTest;
using Ulzo::Records::RecordMetricType;

namespace {

// Gives false for a metric that has no row as well as for one that is not ticked, so a false
// result alone does not prove that the row exists.
bool Selected(TestStudyViewModel& vm, SE::EphemerisMetric metric) {
    for (const auto& row : vm.Metrics().Items())
        if (row->Metric() == metric) return row->IsSelected();
    return false;
}

}  // namespace

// The scripted study leaves its metrics empty. Making the view model writes the default into the
// study itself, and that must not count as a change by the user.
TEST(StudyViewModelChain, StudyWithoutMetricsStartsWithSignPositionAlone) {
    Harness h;
    auto vm = h.Make();
    EXPECT_EQ(h.study->Metrics, std::vector<SE::EphemerisMetric>{SE::EphemerisMetric::SignPosition});
    EXPECT_TRUE(Selected(*vm, SE::EphemerisMetric::SignPosition));
    EXPECT_FALSE(Selected(*vm, SE::EphemerisMetric::Longitude));
    EXPECT_FALSE(vm->IsDirty());
    EXPECT_TRUE(vm->IsParametersDefined());
    EXPECT_TRUE(vm->GenerateCmd().CanExecute());
}

TEST(StudyViewModelChain, StudyLoadedWithRecordsOpensLockedAndRunComplete) {
    Harness h;
    // The records have to be in the study before Make, since the locked and run complete states
    // are settled while the view model is made.
    for (int i = 0; i < 1234; ++i) h.study->Records.push_back(ScriptedStudy::MakeRecord(i));
    auto vm = h.Make();
    EXPECT_TRUE(vm->IsLocked());
    EXPECT_TRUE(vm->IsRunComplete());
    EXPECT_EQ(vm->Records().Count(), 1234u);
    EXPECT_TRUE(vm->UnlockStudyCmd().CanExecute());
    EXPECT_TRUE(vm->ExportToCsvCmd().CanExecute({}));
    EXPECT_TRUE(vm->GenerateCmd().CanExecute()) << "a locked study may run again";
    // The grid's count is right at once, but its text is set by work posted to the dispatcher and
    // stays empty until that is run.
    EXPECT_EQ(vm->RecordCount(), "");
    h.dispatcher->RunPending();
    EXPECT_EQ(vm->RecordCount(), "1,234");
}

TEST(StudyViewModelChain, RunRuleFollowsDatesIntervalAndBodiesAndSaysWhich) {
    using Ulzo::StudyViewModels::RunSetting;
    // The reason is compared as a beginning only, so a case can leave out the part of the text
    // that holds exact counts or dates.
    struct Case {
        const char* name;
        std::function<void(TestStudyViewModel&)> change;
        RunSetting setting;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"interval 0", [](TestStudyViewModel& vm) { vm.SetInterval(0); }, RunSetting::Interval,
         "Enter an interval of 1 or more."},
        {"start equals end", [](TestStudyViewModel& vm) { vm.SetEndDateTime(vm.StartDateTime()); }, RunSetting::EndDate,
         "The end must be after the start."},
        {"start after end", [](TestStudyViewModel& vm) { vm.SetStartDateTime(vm.EndDateTime() + SE::Ticks(1)); },
         RunSetting::EndDate, "The end must be after the start."},
        {"no body",
         [](TestStudyViewModel& vm) {
             vm.Bodies().ClearAllCmd().Execute(
                 Ulzo::StudySelection::SelectableItemList(vm.Bodies().Items().begin(), vm.Bodies().Items().end()));
         },
         RunSetting::Bodies, "Choose at least one body."},
        {"no metric",
         [](TestStudyViewModel& vm) {
             // Walks a snapshot of the rows, so the loop does not depend on the live list while
             // the selection changes.
             for (const auto& row : vm.Metrics().ItemsSnapshot()) row->SetIsSelected(false);
         },
         RunSetting::Metrics, "Choose at least one metric."},
        // Known before running: the run would be refused, or fail part way.
        {"more records than a study holds",
         [](TestStudyViewModel& vm) {
             // Hourly steps over 3,499 years make about 3,499 x 8,766 = 30.7 million records, well
             // over the cap of 12,000,000. The expected text stops after "30," so that the exact
             // figure does not matter.
             vm.SetStartDateTime(SE::MakeLocalDateTime(1, 1, 1));
             vm.SetEndDateTime(SE::MakeLocalDateTime(3500, 1, 1));
             vm.SetTimeUnit(SE::TimeUnit::Hours);
         },
         RunSetting::Interval, "This study would produce about 30,"},
        {"a body's data begins after the start",
         [](TestStudyViewModel& vm) {
             // Body 15 is Chiron, as the expected reason shows. Daily steps from 675 to 2020 make
             // about 491,000 records, far below the cap, so the start date is what blocks the run.
             for (const auto& row : vm.Bodies().Items())
                 if (row->Body().Nbr() == 15) row->SetIsSelected(true);
             vm.SetStartDateTime(SE::MakeLocalDateTime(675, 1, 3));
         },
         RunSetting::StartDate, "Chiron's ephemeris begins on Jan 4, 675."},
        // Beyond the supported range the data files run out part way through a run.
        {"range beyond 3500",
         [](TestStudyViewModel& vm) {
             // Both dates end up beyond the range and in the right order, 3590 before 3700. The
             // start is the one reported.
             vm.SetEndDateTime(SE::MakeLocalDateTime(3700, 1, 1));
             vm.SetStartDateTime(SE::MakeLocalDateTime(3590, 1, 1));
         },
         RunSetting::StartDate, "The start date must lie between "},
        {"end beyond 3500", [](TestStudyViewModel& vm) { vm.SetEndDateTime(SE::MakeLocalDateTime(3500, 1, 2)); },
         RunSetting::EndDate, "The end date must lie between "},
    };
    for (const auto& c : cases) {
        // Each case gets its own harness, because a change writes into the shared study and would
        // block the cases after it.
        Harness h;
        auto vm = h.Make();
        // Shows that the study could run beforehand, so the block found below comes from the
        // change alone.
        EXPECT_EQ(vm->RunBlockedReason(), "") << c.name;
        int generateChanges = 0;
        int blockChanges = 0;
        QObject::connect(&vm->GenerateCmd(), &Ulzo::ObjectModel::CommandBase::canExecuteChanged,
                         [&] { ++generateChanges; });
        QObject::connect(vm.get(), &TestStudyViewModel::RunBlockChanged, [&] { ++blockChanges; });
        c.change(*vm);
        EXPECT_FALSE(vm->IsParametersDefined()) << c.name;
        EXPECT_FALSE(vm->GenerateCmd().CanExecute()) << c.name;
        // More than zero, not exactly one: some cases make several writes, and each may raise the
        // signal.
        EXPECT_GT(generateChanges, 0) << c.name;
        EXPECT_GT(blockChanges, 0) << c.name;
        EXPECT_TRUE(vm->IsDirty()) << c.name;
        // Fatal, because the next line dereferences the result.
        ASSERT_TRUE(vm->CurrentRunBlock()) << c.name;
        EXPECT_EQ(vm->CurrentRunBlock()->Setting, c.setting) << c.name;
        EXPECT_TRUE(vm->RunBlockedReason().starts_with(c.reason)) << c.name << ": " << vm->RunBlockedReason();
    }
}

// The limits hold at their edges, not a step short of them.
TEST(StudyViewModelChain, RunLimitsLetThroughWhatTheRunWouldMake) {
    Harness h;
    auto vm = h.Make();
    for (const auto& row : vm->Bodies().Items())
        if (row->Body().Nbr() == 15) row->SetIsSelected(true);
    // An hour into January 4 passes, while 23:00 on January 3, two hours earlier, is refused. The
    // study's place is in UTC, so local dates match the date in the reason.
    vm->SetStartDateTime(SE::MakeLocalDateTime(675, 1, 4, 1, 0, 0));
    vm->SetEndDateTime(SE::MakeLocalDateTime(676, 1, 1));
    EXPECT_EQ(vm->RunBlockedReason(), "");
    vm->SetStartDateTime(SE::MakeLocalDateTime(675, 1, 3, 23, 0, 0));
    EXPECT_NE(vm->RunBlockedReason(), "");

    // 12,000,000 records is the cap itself: hourly from 2000 for 500 days fits.
    vm->SetStartDateTime(SE::MakeLocalDateTime(2000, 1, 1));
    // 500,000 days of 24 hourly steps make exactly 12,000,000. The end falls in the year 3368,
    // inside the supported range, so only the record count can block the run.
    vm->SetEndDateTime(SE::MakeLocalDateTime(2000, 1, 1) + std::chrono::days(500'000));
    vm->SetTimeUnit(SE::TimeUnit::Hours);
    vm->SetInterval(1);
    EXPECT_EQ(vm->RunBlockedReason(), "");
    // One more day adds 24 hourly steps, which gives the 12,000,024 in the message.
    vm->SetEndDateTime(vm->EndDateTime() + std::chrono::days(1));
    EXPECT_TRUE(vm->RunBlockedReason().starts_with("This study would produce about 12,000,024 records"))
        << vm->RunBlockedReason();
}

TEST(StudyViewModelChain, IntervalWritesTheModelBeforeTheRuleIsComputed) {
    Harness h;
    auto vm = h.Make();
    vm->SetInterval(0);
    EXPECT_EQ(h.study->Interval, 0);
    // Going back to 1 shows the order: a rule computed before the model was written would still
    // see 0 and keep the run blocked.
    vm->SetInterval(1);
    EXPECT_EQ(h.study->Interval, 1);
    EXPECT_TRUE(vm->IsParametersDefined());
    EXPECT_TRUE(vm->GenerateCmd().CanExecute());
}

TEST(StudyViewModelChain, LocationChangesByObjectNotByValue) {
    Harness h;
    auto vm = h.Make();
    // The same values as the scripted study's own place, so only the identity of the object
    // differs.
    auto place = std::make_shared<SE::Location>("Here", "UTC", 10, 20, 0);
    vm->SetSelectedLocation(place);
    EXPECT_TRUE(vm->IsDirty()) << "another object with the same values is a change";
    EXPECT_EQ(vm->SelectedLocation(), place);

    // Lowered by hand so that the next check can tell whether setting the same object again raises
    // the flag.
    vm->SetIsDirty(false);
    vm->SetLocation(place);
    EXPECT_FALSE(vm->IsDirty());

    vm->SetSelectedLocation(nullptr);
    // Compares addresses: the view model hands out the very object that was selected, not a copy
    // of it.
    EXPECT_EQ(&vm->Location(), place.get()) << "clearing the selection keeps the study's place";
    EXPECT_FALSE(vm->IsDirty());
}

TEST(StudyViewModelChain, SelectedRecordIsKeptWhileTheGridHoldsRecords) {
    Harness h;
    h.study->Records.push_back(ScriptedStudy::MakeRecord(1));
    auto vm = h.Make();
    vm->SetSelectedRecord(vm->Records()[0]);
    // Clearing the selection is ignored while the grid has records, so the record chosen above
    // stays selected.
    vm->SetSelectedRecord(std::nullopt);
    ASSERT_TRUE(vm->SelectedRecord().has_value());

    // With the grid emptied, the same call is accepted. Clearing the results first is what makes
    // the difference.
    vm->ClearResults();
    vm->SetSelectedRecord(std::nullopt);
    EXPECT_FALSE(vm->SelectedRecord().has_value());
}

TEST(StudyViewModelChain, FixedOriginRefusesWritesAndIsTheOnlyOffer) {
    Harness h;
    auto vm = h.Make(SE::CoordinateOrigin::Topocentric);
    EXPECT_EQ(h.study->CoordinateOrigin(), SE::CoordinateOrigin::Topocentric);
    // The write is dropped without an error. The view model, the study and the dirty flag all stay
    // as they were.
    vm->SetCoordinateOrigin(SE::CoordinateOrigin::Heliocentric);
    EXPECT_EQ(vm->CoordinateOrigin(), SE::CoordinateOrigin::Topocentric);
    EXPECT_EQ(h.study->CoordinateOrigin(), SE::CoordinateOrigin::Topocentric);
    ASSERT_EQ(vm->CoordinateOriginChoice().Items().size(), 1u);
    EXPECT_FALSE(vm->CoordinateOriginChoice().OffersChoice());
    EXPECT_FALSE(vm->IsDirty());
}

TEST(StudyViewModelChain, FreeOriginRebuildsTheBodiesForAnotherTable) {
    Harness h;
    // Passing no origin leaves it free, unlike Make's default, which fixes it to geocentric.
    auto vm = h.Make(std::nullopt);
    EXPECT_EQ(vm->CoordinateOriginChoice().Items().size(), 3u);
    vm->SetCoordinateOrigin(SE::CoordinateOrigin::Heliocentric);
    EXPECT_EQ(h.study->CoordinateOrigin(), SE::CoordinateOrigin::Heliocentric);
    EXPECT_TRUE(vm->IsDirty());
    // The Sun stands in for the Earth and back across the switch.
    ASSERT_EQ(h.study->Bodies.size(), 1u);
    // The study began with body 0, the Sun, and now holds body 14, the Earth. It is exchanged one
    // for one, so the list still has a single entry.
    EXPECT_EQ(h.study->Bodies[0].Nbr(), 14);
}

TEST(StudyViewModelChain, EquatorialPlaneRenamesAndGatesTheMetrics) {
    Harness h;
    auto vm = h.Make();
    std::vector<std::string> order;
    QObject::connect(vm.get(), &TestStudyViewModel::ReferencePlaneChanged, [&] { order.push_back("event"); });
    vm->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Equatorial);
    // The gate also changes metrics during the switch, yet the plane's signal must be raised only
    // once.
    EXPECT_EQ(order.size(), 1u);
    // The names follow the plane while the rows stay the same: row 0 is still the Longitude metric
    // underneath, and Declination stands for Latitude.
    EXPECT_EQ(vm->Metrics().Items()[0]->Name(), "Right Asc");
    EXPECT_EQ(vm->Metrics().Items()[2]->Name(), "Declination");
    // Sign Position was chosen: it is held off and right ascension held on;
    // the study keeps the user's choice of the one and the tick of the other.
    EXPECT_FALSE(vm->Metrics().Items()[1]->IsAvailable());
    EXPECT_TRUE(vm->IsMetricTypeSelected(RecordMetricType::RightAscension));
    // Selected means in effect now, chosen means what the user ticked. A row held off by the gate
    // is chosen but not selected.
    EXPECT_FALSE(vm->IsMetricTypeSelected(RecordMetricType::SignCoordinate));
    EXPECT_TRUE(vm->IsMetricTypeChosen(RecordMetricType::SignCoordinate));
    // Longitude comes first although Sign Position was chosen earlier: the list has the order of
    // the rows, not of the ticks.
    EXPECT_EQ(h.study->Metrics,
              (std::vector<SE::EphemerisMetric>{SE::EphemerisMetric::Longitude, SE::EphemerisMetric::SignPosition}));
    EXPECT_FALSE(vm->IsApplyingMetricPlaneGate());
}

// Off the ecliptic a chosen Sign Position fills no column: unticking the
// right ascension the gate ticked in its place leaves nothing to show.
TEST(StudyViewModelChain, EquatorialSignPositionAloneLeavesNoMetricToRun) {
    using Ulzo::StudyViewModels::RunSetting;
    Harness h;
    auto vm = h.Make();
    vm->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Equatorial);
    // The gate has ticked Longitude, so the study can still run at this point. Without this check
    // the block below might come from the plane change itself.
    ASSERT_TRUE(vm->GenerateCmd().CanExecute());
    auto rightAscension = vm->Metrics().Items()[0];
    ASSERT_EQ(rightAscension->Metric(), SE::EphemerisMetric::Longitude);
    // Leaves only Sign Position in the choice, and its row is not available on this plane, so it
    // cannot satisfy the rule.
    rightAscension->SetIsSelected(false);
    EXPECT_FALSE(vm->GenerateCmd().CanExecute());
    ASSERT_TRUE(vm->CurrentRunBlock());
    EXPECT_EQ(vm->CurrentRunBlock()->Setting, RunSetting::Metrics);
    // Back on the ecliptic the chosen Sign Position shows again, and counts.
    vm->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Ecliptic);
    // No row was ticked again; the change of plane alone makes the run possible.
    EXPECT_TRUE(vm->GenerateCmd().CanExecute());
    EXPECT_EQ(vm->RunBlockedReason(), "");
    // Ticked by the user this time, before the switch, so the equatorial study has a metric that
    // fills a column.
    rightAscension->SetIsSelected(true);
    vm->ReferencePlaneChoice().TrySelect(SE::ReferencePlane::Equatorial);
    EXPECT_TRUE(vm->GenerateCmd().CanExecute());
}

TEST(StudyViewModelChain, ReplacingTheLayoutMovesTheDirtyWatch) {
    Harness h;
    auto vm = h.Make();
    // Holding the old layout keeps it alive after the replacement, so that it can still be altered
    // below.
    auto old = vm->DataGridLayout();
    auto replacement = std::make_shared<Ulzo::StudyLayouts::DataGridLayout>();
    vm->SetDataGridLayout(replacement);
    // Swapping the layout is not a change to the study; only later edits of its columns are.
    EXPECT_FALSE(vm->IsDirty());
    // Were the old layout still watched, this edit would make the study dirty.
    old->ColumnLayouts().Add(std::make_shared<Ulzo::StudyLayouts::ColumnLayout>("DateTime", 0, true));
    EXPECT_FALSE(vm->IsDirty());
    replacement->ColumnLayouts().Add(std::make_shared<Ulzo::StudyLayouts::ColumnLayout>("DateTime", 0, true));
    EXPECT_TRUE(vm->IsDirty());
}

TEST(StudyViewModelChain, ASecondsTimeUnitOpensAsTheFinestOfferedAndDirtyAndMinutesStay) {
    Harness h;
    // Must be set before Make, since the unit is corrected while the view model is made. The
    // correction is written back to the study, so the study opens dirty.
    h.study->TimeUnit = SE::TimeUnit::Seconds;
    auto vm = h.Make();
    EXPECT_EQ(vm->TimeUnit(), SE::TimeUnit::Minutes);
    EXPECT_EQ(h.study->TimeUnit, SE::TimeUnit::Minutes);
    EXPECT_EQ(vm->TimeUnitChoice().SelectedItem()->Value(), SE::TimeUnit::Minutes);
    EXPECT_EQ(vm->TimeUnitChoice().Items().size(), 5u);
    EXPECT_TRUE(vm->IsDirty());

    // A separate harness, because the first study has already been rewritten to minutes.
    Harness minutes;
    minutes.study->TimeUnit = SE::TimeUnit::Minutes;
    auto kept = minutes.Make();
    EXPECT_EQ(kept->TimeUnit(), SE::TimeUnit::Minutes);
    EXPECT_FALSE(kept->IsDirty());
}

TEST(StudyViewModelChain, ToEphemerisMetricRefusesNonPositionColumns) {
    // Equatorial columns share the ecliptic metrics: declination is stored as Latitude, just as
    // right ascension is stored as Longitude.
    EXPECT_EQ(VM::EphemeridesStudyViewModel::ToEphemerisMetric(RecordMetricType::Declination),
              SE::EphemerisMetric::Latitude);
    EXPECT_THROW(VM::EphemeridesStudyViewModel::ToEphemerisMetric(static_cast<RecordMetricType>(7)),
                 Ulzo::Core::ArgumentException);
}

TEST(StudyViewModelChain, DisposeEmptiesTheModelsRecordsAndLetsGoOfItsListeners) {
    Harness h;
    h.study->Records.push_back(ScriptedStudy::MakeRecord(1));
    auto vm = h.Make();
    int stopped = 0;
    QObject::connect(vm.get(), &TestStudyViewModel::GenerationStopped, [&] { ++stopped; });
    vm->Dispose();
    // Dispose clears the model's records too, not just the grid's, so a test that needs them must
    // copy them first.
    EXPECT_TRUE(h.study->Records.empty());
    EXPECT_EQ(vm->Records().Count(), 0u);
    EXPECT_TRUE(vm->IsDisposed());
    vm->Dispose();  // a second dispose is harmless
    // No run was under way, so neither call may announce one as stopped.
    EXPECT_EQ(stopped, 0);
}
