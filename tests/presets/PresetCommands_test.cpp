/*
 * Runs the preset menu commands without a user interface. PresetCommandSet asks its owner whether
 * it is locked and has it capture or apply settings, then hands changes to the PresetManager,
 * which keeps and saves the presets. Scripted dialogs supply the names a user would enter, and a
 * scripted prompt answers the yes or no questions; both record what they were asked. In the listed
 * names, "*" marks a default.
 */
#include <gtest/gtest.h>

#include "PresetsTestSupport.h"
#include "ScriptedStudyDialogs.h"
#include "presets/IStudyDialogService.h"
#include "presets/PresetCommandManagerBase.h"
#include "presets/PresetCommandSet.h"

using namespace PresetsTest;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::Presets::IPreset;
using Ulzo::Presets::PresetCommandManagerBase;
using Ulzo::Presets::PresetCommandSet;
using Ulzo::Presets::PresetManager;
using Names = std::vector<std::string>;

namespace {

// The ephemeris settings of a study, reduced to its reference plane.
class EphemerisSettings : public PresetCommandManagerBase<EphemerisPreset> {
public:
    using PresetCommandManagerBase::PresetCommandManagerBase;
    bool IsLocked() const override { return locked; }
    PresetPtr CapturePreset(const std::string& name) override { return Ephemeris(name, plane); }
    void ApplyPreset(const PresetPtr& preset) override { plane = preset->ReferencePlane(); }

    bool locked = false;
    // Read by CapturePreset and written by ApplyPreset, so a test can set it before one command
    // and check it after another.
    ReferencePlane plane = ReferencePlane::Ecliptic;
};

// An owner that names a category, unlike the one above: clearing the default then concerns
// category 0 alone. Applying does nothing, as no test here applies a preset of bodies.
class BodySelection : public PresetCommandManagerBase<SelectableBodiesPreset> {
public:
    using PresetCommandManagerBase::PresetCommandManagerBase;
    bool IsLocked() const override { return false; }
    std::optional<std::int32_t> DefaultCategoryId() const override { return 0; }
    PresetPtr CapturePreset(const std::string& name) override { return Bodies(name, 0); }
    void ApplyPreset(const PresetPtr&) override {}
};

class PresetCommandsTest : public testing::Test {
protected:
    // Runs after all members are initialized, so the manager is loaded, from a folder without
    // preset files, before a test adds to it.
    PresetCommandsTest() { manager->Load(); }

    // Looks the preset up afresh by position. A replaced preset may be another object and a
    // renamed one may move, so tests call this again after a change.
    std::shared_ptr<EphemerisPreset> At(std::size_t index) { return manager->Presets()[index]; }

    // The order of these members matters: the manager is built from the folders and the prompt,
    // the settings from the manager and the dialogs, and the command set from the settings.
    DataFolders folders;
    std::shared_ptr<ScriptedPrompt> prompt = std::make_shared<ScriptedPrompt>();
    std::shared_ptr<PresetManager<EphemerisPreset>> manager =
        std::make_shared<PresetManager<EphemerisPreset>>(FileStorage<EphemerisPreset>(folders), prompt);
    std::shared_ptr<ScriptedStudyDialogs> dialogs = std::make_shared<ScriptedStudyDialogs>();
    EphemerisSettings settings{manager, dialogs};
    PresetCommandSet<EphemerisPreset> commands{settings};
};

}  // namespace

TEST_F(PresetCommandsTest, NothingCanBeDoneWhileTheOwnerIsLocked) {
    manager->AddPreset(Ephemeris("Home"));
    const std::shared_ptr<IPreset> home = At(0);
    // The commands fall into two groups by signature: these two take no parameter, the other five
    // take the preset.
    Ulzo::ObjectModel::Command* plain[] = {&commands.NewCmd(), &commands.ClearDefaultCmd()};
    PresetCommandSet<EphemerisPreset>::PresetCommand* withPreset[] = {&commands.ApplyCmd(), &commands.SetDefaultCmd(),
                                                                      &commands.RenameCmd(), &commands.ReplaceCmd(),
                                                                      &commands.DeleteCmd()};
    settings.locked = true;
    for (auto* command : plain) EXPECT_FALSE(command->CanExecute());
    for (auto* command : withPreset) EXPECT_FALSE(command->CanExecute(home));
    // Executing checks the lock by itself, so a caller that skips CanExecute still deletes
    // nothing.
    commands.DeleteCmd().Execute(home);
    EXPECT_EQ(Listed(*manager), Names{"Home"});

    settings.locked = false;
    for (auto* command : plain) EXPECT_TRUE(command->CanExecute());
    for (auto* command : withPreset) EXPECT_TRUE(command->CanExecute(nullptr)) << "the parameter is not looked at";
    // A null preset is accepted and ignored: the list stays, and neither a question nor a name
    // dialog appears.
    for (auto* command : withPreset) command->Execute(nullptr);
    EXPECT_EQ(Listed(*manager), Names{"Home"});
    EXPECT_TRUE(prompt->questions.empty() && dialogs->initialTexts.empty());
}

TEST_F(PresetCommandsTest, NewCapturesTheCurrentSettingsUnderTheEnteredName) {
    dialogs->answer = "";
    commands.NewCmd().Execute();
    EXPECT_TRUE(manager->Presets().Empty()) << "a cancelled or blank entry creates nothing";

    dialogs->answer = "Equatorial";
    // Differs from the initial plane, so the new preset proves that it was captured now.
    settings.plane = ReferencePlane::Equatorial;
    commands.NewCmd().Execute();
    ASSERT_EQ(Listed(*manager), Names{"Equatorial"});
    EXPECT_EQ(At(0)->ReferencePlane(), ReferencePlane::Equatorial);

    // Set back, so that only applying the preset can bring the equatorial plane in again.
    settings.plane = ReferencePlane::Ecliptic;
    commands.ApplyCmd().Execute(std::static_pointer_cast<IPreset>(At(0)));
    EXPECT_EQ(settings.plane, ReferencePlane::Equatorial) << "the menu hands over the preset as an IPreset";
}

TEST_F(PresetCommandsTest, RenameOpensWithTheCurrentNameAndAnUnchangedNameAsksNothing) {
    manager->AddPreset(Ephemeris("Home"));
    // The preset must not count as a clash with itself, which would ask whether to replace it.
    dialogs->answer = "Home";
    commands.RenameCmd().Execute(At(0));
    EXPECT_EQ(dialogs->initialTexts, Names{"Home"});
    EXPECT_TRUE(prompt->questions.empty());

    dialogs->answer = "Cottage";
    commands.RenameCmd().Execute(At(0));
    EXPECT_EQ(Listed(*manager), Names{"Cottage"});
}

TEST_F(PresetCommandsTest, ReplaceKeepsNameDefaultAndPlaceWithTheNewSettings) {
    for (const char* name : {"A", "B", "C"}) manager->AddPreset(Ephemeris(name));
    // B becomes the default first; the captured preset carries only a name and a plane, so the
    // flag has to come from the preset it replaces.
    commands.SetDefaultCmd().Execute(At(1));
    settings.plane = ReferencePlane::Equatorial;
    commands.ReplaceCmd().Execute(At(1));
    EXPECT_EQ(Listed(*manager), (Names{"A", "B*", "C"}));
    EXPECT_EQ(At(1)->ReferencePlane(), ReferencePlane::Equatorial);
}

TEST_F(PresetCommandsTest, ClearDefaultClearsTheOwnersCategoryOrEveryDefault) {
    auto bodies = std::make_shared<PresetManager<SelectableBodiesPreset>>(FileStorage<SelectableBodiesPreset>(folders));
    bodies->Load();
    // Both are defaults at once because they belong to different categories, 0 and 1.
    for (const auto& preset : {Bodies("A", 0), Bodies("B", 1)}) {
        bodies->AddPreset(preset);
        bodies->SetDefaultPreset(preset);
    }
    BodySelection selection(bodies, dialogs);
    PresetCommandSet<SelectableBodiesPreset> bodyCommands(selection);
    // Limited to category 0 by the owner, so A loses its flag and B keeps it.
    bodyCommands.ClearDefaultCmd().Execute();
    EXPECT_EQ(Listed(*bodies), (Names{"A", "B*"}));

    // This owner does not override the category, so its command clears every default.
    for (const char* name : {"X", "Y"}) manager->AddPreset(Ephemeris(name));
    manager->SetDefaultPreset(At(1));
    commands.ClearDefaultCmd().Execute();
    EXPECT_EQ(manager->GetDefaultPreset(), nullptr);
}

TEST_F(PresetCommandsTest, DeleteGoesThroughTheManagersQuestion) {
    manager->AddPreset(Ephemeris("Home"));
    // One scripted no, used up by the first deletion; once the script is empty the prompt says
    // yes, and the second deletion goes ahead.
    prompt->answers = {false};
    commands.DeleteCmd().Execute(At(0));
    EXPECT_EQ(Listed(*manager), Names{"Home"});
    commands.DeleteCmd().Execute(At(0));
    EXPECT_TRUE(manager->Presets().Empty());
    // Unlike null, which is ignored, a preset of the wrong type throws.
    EXPECT_THROW(commands.DeleteCmd().Execute(Bodies("A", 0)), Ulzo::Core::ArgumentException)
        << "a preset of another menu is a binding error";
}
