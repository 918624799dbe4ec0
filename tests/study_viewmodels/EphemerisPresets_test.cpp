/*
 * Checks how ephemeris presets are captured from a study and applied back to it. The tests act
 * through the view model's preset commands or ApplyEphemerisPreset, with names scripted in the
 * dialog double, then look at what the preset manager received and at the model in h.study. A
 * location travels as a shared object, while zodiac, origin and plane travel as plain values. What
 * the study does not offer is skipped, and a locked study refuses the commands.
 */
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"

using namespace StudyTest;
using Ulzo::Presets::EphemerisPreset;

namespace {

// The defaults, sidereal and equatorial, differ from the tropical and ecliptic settings a new
// study has here, so applying such a preset counts as a change unless a test passes the study's
// own values.
std::shared_ptr<EphemerisPreset> Preset(std::shared_ptr<SE::Location> location, SE::CoordinateOrigin origin,
                                        SE::ZodiacSystem zodiac = SE::ZodiacSystem::Sidereal,
                                        SE::ReferencePlane plane = SE::ReferencePlane::Equatorial) {
    return std::make_shared<EphemerisPreset>("P", std::move(location), zodiac, origin, plane);
}

}  // namespace

TEST(EphemerisPresets, CaptureTakesTheStudysSettingsAndItsOwnOrigin) {
    Harness h;
    auto vm = h.Make(SE::CoordinateOrigin::Topocentric);
    auto place = std::make_shared<SE::Location>("Lab", "UTC", 1, 2, 3);
    vm->SetSelectedLocation(place);
    vm->SetZodiacSystem(SE::ZodiacSystem::Sidereal);
    // The name dialog takes its answers from this list, so it must be filled before NewCmd runs.
    h.studyDialogs->Names = {"Night sky"};
    vm->EphemerisPresetCommands().NewCmd().Execute();
    ASSERT_EQ(h.ephemerisPresets->Added.size(), 1u);
    const auto& captured = h.ephemerisPresets->Added[0];
    EXPECT_EQ(captured->Name(), "Night sky");
    EXPECT_EQ(captured->Location(), place);
    EXPECT_EQ(captured->ZodiacSystem(), SE::ZodiacSystem::Sidereal);
    EXPECT_EQ(captured->CoordinateOrigin(), SE::CoordinateOrigin::Topocentric);
    // The test never sets the plane, so this is the study's starting value carried into the
    // preset.
    EXPECT_EQ(captured->ReferencePlane(), SE::ReferencePlane::Ecliptic);
    EXPECT_FALSE(captured->IsDefault());
}

TEST(EphemerisPresets, CaptureHoldsTheStudysOwnLocationObject) {
    const auto listed = std::make_shared<SE::Location>("Lab", "UTC", 1, 2, 3);
    // Three ways for a study to come by its location. Each runs in a fresh harness, so no case
    // inherits the place of the one before.
    const struct {
        const char* name;
        std::function<void(TestStudyViewModel&)> place;
    } cases[] = {
        {"as built from the model", [](TestStudyViewModel&) {}},
        {"a listed place chosen", [&](TestStudyViewModel& vm) { vm.SetSelectedLocation(listed); }},
        {"a preset's place applied",
         [](TestStudyViewModel& vm) {
             vm.ApplyEphemerisPreset(
                 Preset(std::make_shared<SE::Location>("Pier", "UTC", 4, 5, 6), SE::CoordinateOrigin::Geocentric));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        auto vm = h.Make();
        c.place(*vm);
        h.studyDialogs->Names = {"One", "Two"};
        vm->EphemerisPresetCommands().NewCmd().Execute();
        vm->EphemerisPresetCommands().NewCmd().Execute();
        ASSERT_EQ(h.ephemerisPresets->Added.size(), 2u);
        // Compares addresses, not contents: the preset shares the object the view model exposes,
        // and the second capture shares it too.
        EXPECT_EQ(h.ephemerisPresets->Added[0]->Location().get(), &vm->Location());
        EXPECT_EQ(h.ephemerisPresets->Added[1]->Location(), h.ephemerisPresets->Added[0]->Location());
        ASSERT_TRUE(h.study->Location);
        // Only the names are compared, so the model may hold its own object for the place.
        EXPECT_EQ(vm->Location().Name, h.study->Location->Name) << "the model keeps the same place";
    }
}

TEST(EphemerisPresets, EmptyOrCancelledNameCreatesNothing) {
    Harness h;
    auto vm = h.Make();
    // One answer for two runs: the first gets the empty name, and the second finds the script used
    // up and stands for the cancelled dialog.
    h.studyDialogs->Names = {""};
    vm->EphemerisPresetCommands().NewCmd().Execute();
    vm->EphemerisPresetCommands().NewCmd().Execute();
    EXPECT_TRUE(h.ephemerisPresets->Added.empty());
}

TEST(EphemerisPresets, ApplyingSkipsAnOriginTheStudyDoesNotOffer) {
    Harness h;
    auto vm = h.Make(SE::CoordinateOrigin::Geocentric);
    auto place = std::make_shared<SE::Location>("Lab", "UTC", 1, 2, 3);
    // Only the topocentric origin is dropped. Location, zodiac and plane are still applied, and
    // they are what makes the study dirty.
    vm->EphemerisPresetCommands().ApplyCmd().Execute(Preset(place, SE::CoordinateOrigin::Topocentric));
    EXPECT_EQ(vm->Location().Name, "Lab");
    EXPECT_EQ(h.study->ZodiacSystem, SE::ZodiacSystem::Sidereal);
    EXPECT_EQ(h.study->ReferencePlane, SE::ReferencePlane::Equatorial);
    EXPECT_EQ(vm->ReferencePlaneChoice().Name(), "Equatorial");
    EXPECT_EQ(vm->CoordinateOrigin(), SE::CoordinateOrigin::Geocentric);
    EXPECT_EQ(h.study->CoordinateOrigin(), SE::CoordinateOrigin::Geocentric);
    EXPECT_TRUE(vm->IsDirty());
}

TEST(EphemerisPresets, PresetThatChangesNothingLeavesTheStudyClean) {
    Harness h;
    auto vm = h.Make();
    auto place = std::make_shared<SE::Location>("Lab", "UTC", 1, 2, 3);
    vm->SetSelectedLocation(place);
    // Clears whatever choosing the place left behind, so the flag checked below speaks for the
    // preset alone.
    vm->SetIsDirty(false);
    vm->ApplyEphemerisPreset(Preset(place, SE::CoordinateOrigin::Geocentric, SE::ZodiacSystem::Tropical,
                                    SE::ReferencePlane::Ecliptic));
    EXPECT_FALSE(vm->IsDirty());

    // A preset without a location leaves the study's place as it is instead of emptying it.
    vm->ApplyEphemerisPreset(Preset(nullptr, SE::CoordinateOrigin::Geocentric, SE::ZodiacSystem::Tropical,
                                    SE::ReferencePlane::Ecliptic));
    EXPECT_EQ(vm->Location().Name, "Lab");
    EXPECT_FALSE(vm->IsDirty());
}

TEST(EphemerisPresets, EveryCommandIsUnavailableWhileLocked) {
    Harness h;
    // The record is added before the view model is built; a study that already holds results comes
    // up locked.
    h.study->Records.push_back(ScriptedStudy::MakeRecord(0));
    auto vm = h.Make();
    ASSERT_TRUE(vm->IsLocked());
    auto preset = Preset(nullptr, SE::CoordinateOrigin::Geocentric);
    auto& commands = vm->EphemerisPresetCommands();
    EXPECT_FALSE(commands.NewCmd().CanExecute());
    EXPECT_FALSE(commands.ClearDefaultCmd().CanExecute());
    // These commands take a preset and are asked with a real one, so the lock is the reason for
    // the refusal and not a missing argument.
    for (auto* command : {&commands.ApplyCmd(), &commands.SetDefaultCmd(), &commands.RenameCmd(), &commands.ReplaceCmd(),
                          &commands.DeleteCmd()})
        EXPECT_FALSE(command->CanExecute(preset));
}
