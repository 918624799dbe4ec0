/*
 * Tests PresetManager on real JSON files: prompted changes, one default per scope, loading, and
 * saving with a three-way merge. One storage belongs to the manager, a second opens the same file
 * and plays another running instance; writing through it between the manager's load and its next
 * change is what makes a merge happen. The last fixture saves on worker threads, where a test
 * first waits for the workers and then delivers their queued completions, because only these touch
 * the collection.
 */
#include "presets/PresetManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <set>
#include <thread>

#include "PresetsTestSupport.h"
#include "objectmodel/ModelChanges.h"
#include "services/BackgroundExecutor.h"

using namespace PresetsTest;
using namespace ServicesTest;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::EphemerisEngine::ZodiacSystem;
using Ulzo::Presets::PresetManager;
using Names = std::vector<std::string>;
using Ulzo::Services::BackgroundExecutor;

namespace {

// The scripted prompt records a question as its title and text joined by "|".
constexpr const char* kReplaceQuestion =
    "Confirmation Required|A preset with the same name already exists. Do you want to replace it?";

class PresetManagerTest : public testing::Test {
protected:
    // Built on first use, so a test can prepare the file or drop the prompt beforehand. The load
    // fixes the state later merges compare with, which is why some tests call this and ignore the
    // result.
    PresetManager<EphemerisPreset>& Manager() {
        if (!manager) {
            manager = std::make_unique<PresetManager<EphemerisPreset>>(storage, prompt, log.first, notifier);
            manager->Load();
        }
        return *manager;
    }
    // What another instance of the application writes meanwhile.
    void StoreElsewhere(std::vector<std::shared_ptr<EphemerisPreset>> presets) { elsewhere->Save(DataOf(presets)); }
    // Reads the disk through the other storage and keeps the file's order, so it shows what was
    // saved, not what the collection holds. "*" marks a default.
    Names Stored() {
        Names names;
        for (const auto& preset : elsewhere->Load()) names.push_back(preset->Name() + (preset->IsDefault() ? "*" : ""));
        return names;
    }
    // Gives the object listed now, or null. A merge may put a new object in its place, so a
    // pointer kept from an earlier call can be out of date.
    std::shared_ptr<EphemerisPreset> Find(const std::string& name) {
        for (const auto& preset : Manager().Presets())
            if (preset->Name() == name) return preset;
        return nullptr;
    }
    static std::shared_ptr<EphemerisPreset> Default(std::string name) {
        auto preset = Ephemeris(std::move(name));
        preset->SetIsDefault(true);
        return preset;
    }

    DataFolders folders;
    std::shared_ptr<Ulzo::Presets::JsonFilePresetStorage<EphemerisPreset>> storage =
        FileStorage<EphemerisPreset>(folders);
    // A storage object of its own over the same folders, so it reaches the manager's file without
    // being the manager's storage.
    std::shared_ptr<Ulzo::Presets::JsonFilePresetStorage<EphemerisPreset>> elsewhere =
        FileStorage<EphemerisPreset>(folders);
    std::shared_ptr<ScriptedPrompt> prompt = std::make_shared<ScriptedPrompt>();
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    // The logger goes to the manager, the captured entries stay with the test.
    std::pair<Ulzo::Core::Logger, std::shared_ptr<ServicesTest::CapturedLog>> log = ServicesTest::CapturedLog::Create();
    std::unique_ptr<PresetManager<EphemerisPreset>> manager;
};

}  // namespace

TEST_F(PresetManagerTest, AddingAPresetOfAnExistingNameAsksAndOnYesTakesItsPlaceAndDefault) {
    // Deliberately out of order: the collection sorts on loading, but the file changes only with a
    // save.
    StoreElsewhere({Ephemeris("beta"), Default("Alpha")});
    Manager();
    EXPECT_EQ(Listed(Manager()), (Names{"Alpha*", "beta"}));

    // Covers the first question alone; with no scripted answer left, the prompt says yes.
    prompt->answers = {false};
    Manager().AddPreset(Ephemeris("Alpha", ReferencePlane::Equatorial));
    EXPECT_EQ(prompt->questions, Names{kReplaceQuestion});
    EXPECT_EQ(Find("Alpha")->ReferencePlane(), ReferencePlane::Ecliptic);
    // Still the unsorted order, which a save would have replaced.
    EXPECT_EQ(Stored(), (Names{"beta", "Alpha*"})) << "a question answered no saves nothing";

    // The new preset is not a default itself; it takes the flag over from the Alpha it replaces.
    Manager().AddPreset(Ephemeris("Alpha", ReferencePlane::Equatorial));
    EXPECT_EQ(Listed(Manager()), (Names{"Alpha*", "beta"}));
    EXPECT_EQ(Find("Alpha")->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(Stored(), (Names{"Alpha*", "beta"}));
}

TEST_F(PresetManagerTest, NamesAreDistinctByCaseAndSortedLinguistically) {
    // Without a question, "Alpha" and "alpha" count as two presets.
    for (const char* name : {"beta", "Gamma", "Alpha", "alpha", "éclair"}) Manager().AddPreset(Ephemeris(name));
    EXPECT_TRUE(prompt->questions.empty());
    const Names sorted = Listed(Manager());
    ASSERT_EQ(sorted.size(), 5u);
    // Which of the two alphas comes first is the language's choice; byte
    // order would put "Gamma" before "beta" and "éclair" last.
    EXPECT_EQ((std::set<std::string>{sorted[0], sorted[1]}), (std::set<std::string>{"alpha", "Alpha"}));
    EXPECT_EQ((Names{sorted[2], sorted[3], sorted[4]}), (Names{"beta", "éclair", "Gamma"}));
    // The file is written in the order of the collection.
    EXPECT_EQ(Stored(), sorted);
}

TEST_F(PresetManagerTest, RenamingAsksOnlyAboutAnotherPresetOfTheNameInTheSameScope) {
    StoreElsewhere({Ephemeris("Home"), Default("Work")});
    const auto home = Find("Home");

    // The only preset of that name is the renamed one itself, so there is no clash.
    Manager().RenamePreset("Home", home);
    EXPECT_TRUE(prompt->questions.empty());

    prompt->answers = {false};
    // Answered no, so neither the name nor the other preset changes.
    Manager().RenamePreset("Work", home);
    EXPECT_EQ(Listed(Manager()), (Names{"Home", "Work*"}));

    Manager().RenamePreset("Work", home);
    EXPECT_EQ(prompt->questions, (Names{kReplaceQuestion, kReplaceQuestion}));
    EXPECT_EQ(Listed(Manager()), Names{"Work*"}) << "the renamed preset inherits the default of the one it replaced";
    // The renamed object survives and the former Work is the one removed, so whoever holds this
    // pointer still has a listed preset.
    EXPECT_EQ(Manager().Presets()[0], home);
    EXPECT_EQ(Stored(), Names{"Work*"});
}

TEST_F(PresetManagerTest, RenamingIntoAnotherCategoryOfBodiesAsksNothing) {
    auto bodiesStorage = FileStorage<SelectableBodiesPreset>(folders);
    PresetManager<SelectableBodiesPreset> bodies(bodiesStorage, prompt);
    bodies.Load();
    // Kept by pointer, because two presets called Outer make a lookup by name ambiguous.
    const auto first = Bodies("Inner", 0);
    bodies.AddPreset(first);
    bodies.AddPreset(Bodies("Outer", 1));
    bodies.AddPreset(Bodies("Outer", 0));
    EXPECT_TRUE(prompt->questions.empty()) << "the same name in another category is another preset";

    // This preset is in category 0, so it clashes with the Outer of category 0 and replaces it;
    // the Outer of category 1 remains. That leaves two of the name, one for each category.
    bodies.RenamePreset("Outer", first);
    EXPECT_EQ(prompt->questions, Names{kReplaceQuestion});
    EXPECT_EQ(Listed(bodies), (Names{"Outer", "Outer"}));
}

TEST_F(PresetManagerTest, DeletingAsksByNameAndLeavesTheScopeWithoutADefault) {
    StoreElsewhere({Default("Home"), Ephemeris("Work")});
    prompt->answers = {false};
    Manager().DeletePreset(Find("Home"));
    EXPECT_EQ(Listed(Manager()), (Names{"Home*", "Work"}));

    Manager().DeletePreset(Find("Home"));
    EXPECT_EQ(prompt->questions, (Names{"Confirmation Required|Delete the preset named Home?",
                                        "Confirmation Required|Delete the preset named Home?"}));
    EXPECT_EQ(Listed(Manager()), Names{"Work"});
    // No other preset is promoted when the default goes.
    EXPECT_EQ(Manager().GetDefaultPreset(), nullptr);
    EXPECT_EQ(Stored(), Names{"Work"});
}

TEST_F(PresetManagerTest, ReplacingKeepsThePlaceAndTheDefaultFlag) {
    StoreElsewhere({Ephemeris("A"), Default("B"), Ephemeris("C")});
    // The preset to replace is found by name. The one passed in carries no default flag, yet B
    // keeps its star and its position.
    Manager().ReplacePreset(Ephemeris("B", ReferencePlane::Equatorial));
    EXPECT_EQ(prompt->questions, Names{"Confirmation Required|Replace the preset named B using the current settings?"});
    EXPECT_EQ(Listed(Manager()), (Names{"A", "B*", "C"}));
    EXPECT_EQ(Manager().Presets()[1]->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(elsewhere->Load()[1]->ReferencePlane(), ReferencePlane::Equatorial);

    // A name that is not listed changes nothing; replacing does not add.
    Manager().ReplacePreset(Ephemeris("Missing"));
    EXPECT_EQ(Listed(Manager()), (Names{"A", "B*", "C"}));
}

TEST_F(PresetManagerTest, WithoutAPromptEveryChangeGoesAhead) {
    // Has to come before the first call of Manager(), which hands the prompt over.
    prompt = nullptr;
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    // Two presets stay two after this replacement. The renaming puts A in the place of B and
    // leaves one, and the deletion leaves none.
    Manager().AddPreset(Ephemeris("A", ReferencePlane::Equatorial));
    Manager().RenamePreset("B", Find("A"));
    Manager().DeletePreset(Find("B"));
    EXPECT_TRUE(Listed(Manager()).empty());
    EXPECT_TRUE(Stored().empty());
}

TEST_F(PresetManagerTest, DefaultsAreOnePerScope) {
    auto bodiesStorage = FileStorage<SelectableBodiesPreset>(folders);
    PresetManager<SelectableBodiesPreset> bodies(bodiesStorage);
    bodies.Load();
    for (const auto& preset : {Bodies("A", 0), Bodies("B", 0), Bodies("C", 1)}) bodies.AddPreset(preset);
    // A and later B are in category 0, C in category 1. Making B the default takes the flag from A
    // and leaves C alone.
    bodies.SetDefaultPreset(bodies.Presets()[0]);
    bodies.SetDefaultPreset(bodies.Presets()[2]);
    bodies.SetDefaultPreset(bodies.Presets()[1]);
    EXPECT_EQ(Listed(bodies), (Names{"A", "B*", "C*"}));
    EXPECT_EQ(bodies.GetDefaultPreset(1)->Name(), "C");
    // With a category only its default is cleared; without one, below, all are.
    bodies.ClearDefaultPreset(0);
    EXPECT_EQ(Listed(bodies), (Names{"A", "B", "C*"}));
    bodies.ClearDefaultPreset();
    EXPECT_EQ(bodies.GetDefaultPreset(), nullptr);

    Manager().AddPreset(Ephemeris("X"));
    Manager().AddPreset(Ephemeris("Y"));
    Manager().SetDefaultPreset(Find("X"));
    Manager().SetDefaultPreset(Find("Y"));
    EXPECT_EQ(Listed(Manager()), (Names{"X", "Y*"}));
    EXPECT_EQ(Stored(), (Names{"X", "Y*"}));
}

// One preset X as it stands in the base (what this manager last read or
// wrote), here and in the file when the next save merges. The edits differ:
// elsewhere makes X sidereal, here makes it equatorial.
TEST_F(PresetManagerTest, TheThreeWayMergeKeepsTheChangesOfBothSides) {
    // Names the version that survives, or that none does.
    enum class X { Absent, Base, Elsewhere, Here };
    // Each row tells where X exists and who edited it, then the expected outcome. An edit flag
    // matters only where that side still has X.
    const struct {
        bool InBase, InLocal, InStored, EditedHere, EditedElsewhere;
        X Result;
        const char* Why;
    } cases[] = {
        {true, true, true, false, false, X::Base, "unchanged"},
        {true, true, true, false, true, X::Elsewhere, "edited elsewhere only"},
        {true, true, true, true, false, X::Here, "edited here only"},
        {true, true, true, true, true, X::Here, "edited on both sides: here wins"},
        {true, true, false, false, false, X::Absent, "deleted elsewhere"},
        {true, true, false, true, false, X::Here, "deleted elsewhere but edited here"},
        {true, false, true, false, false, X::Absent, "deleted here"},
        {true, false, true, false, true, X::Absent, "deleted here, edited elsewhere"},
        {true, false, false, false, false, X::Absent, "deleted on both sides"},
        {false, true, true, true, true, X::Here, "added on both sides: here wins"},
        {false, true, false, true, false, X::Here, "added here"},
        {false, false, true, false, true, X::Elsewhere, "added elsewhere"},
        {false, false, false, false, false, X::Absent, "never there"},
    };
    // The versions differ in one setting each, sidereal for the other side and equatorial for this
    // one, so the survivor shows who won.
    const auto version = [](X x) {
        return x == X::Elsewhere ? Ephemeris("X", ReferencePlane::Ecliptic, ZodiacSystem::Sidereal)
               : x == X::Here    ? Ephemeris("X", ReferencePlane::Equatorial)
                                 : Ephemeris("X");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Why);
        // Fresh folders for each row, so no file of an earlier case takes part in the merge.
        DataFolders caseFolders;
        auto caseStorage = FileStorage<EphemerisPreset>(caseFolders);
        auto other = FileStorage<EphemerisPreset>(caseFolders);
        // What is saved here is the base the manager loads. Anchor is present in each case and
        // sorts before X, which puts X at index 1 for the deletion below.
        other->Save(
            DataOf(c.InBase ? std::vector{Ephemeris("Anchor"), version(X::Base)} : std::vector{Ephemeris("Anchor")}));
        PresetManager<EphemerisPreset> caseManager(caseStorage);
        caseManager.Load();

        // Written after the load, so the next save finds a changed file. For "deleted elsewhere
        // but edited here" the base has X, this list holds Anchor alone, and the replacement below
        // makes X equatorial: the merge keeps it. Where nothing is to change here, adding an
        // unrelated preset brings about the save.
        std::vector<std::shared_ptr<EphemerisPreset>> stored{Ephemeris("Anchor")};
        if (c.InStored) stored.push_back(version(c.EditedElsewhere ? X::Elsewhere : X::Base));
        other->Save(DataOf(stored));

        // The local change is the operation whose save merges.
        if (c.InBase && !c.InLocal)
            caseManager.DeletePreset(caseManager.Presets()[1]);
        else if (c.InBase && c.EditedHere) caseManager.ReplacePreset(version(X::Here));
        else if (!c.InBase && c.InLocal)
            caseManager.AddPreset(version(X::Here));
        else
            caseManager.AddPreset(Ephemeris("Unrelated"));

        std::shared_ptr<EphemerisPreset> x;
        for (const auto& preset : caseManager.Presets())
            if (preset->Name() == "X") x = preset;
        // The reverse of the function above: the settings tell which version was kept.
        const X result = !x ? X::Absent
                         : x->ZodiacSystem() == ZodiacSystem::Sidereal    ? X::Elsewhere
                         : x->ReferencePlane() == ReferencePlane::Equatorial ? X::Here
                                                                            : X::Base;
        EXPECT_EQ(result, c.Result);
        const auto written = other->Load();
        // Counted, not just searched for, so an X taken from both sides would show as 2.
        const auto count = std::count_if(written.begin(), written.end(), [](const auto& p) { return p->Name() == "X"; });
        EXPECT_EQ(count, c.Result == X::Absent ? 0 : 1) << "the file holds what the collection holds";
        EXPECT_EQ(written.size(), caseManager.Presets().Count());
    }
}

TEST_F(PresetManagerTest, AnUnchangedFileIsOverwrittenWithoutMerging) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    // Kept to compare the object itself: a save that took over the file's presets could leave an
    // equal but different one.
    const auto a = Find("A");
    Manager().AddPreset(Ephemeris("C"));
    EXPECT_EQ(Find("A"), a) << "the local objects stay";
    EXPECT_EQ(Stored(), (Names{"A", "B", "C"}));
}

TEST_F(PresetManagerTest, APresetUntouchedHereIsReplacedByItsEditFromTheFile) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    Manager();
    // Changes A and adds Y behind the manager's back. It learns of both only when its next change
    // is saved.
    StoreElsewhere({Ephemeris("A", ReferencePlane::Equatorial), Ephemeris("B"), Ephemeris("Y")});
    // A was not touched here, so its edit from the file is accepted, while the local C is added to
    // the result.
    Manager().AddPreset(Ephemeris("C"));
    EXPECT_EQ(Find("A")->ReferencePlane(), ReferencePlane::Equatorial);
    EXPECT_EQ(Listed(Manager()), (Names{"A", "B", "C", "Y"}));
}

TEST_F(PresetManagerTest, DefaultsMergeByScope) {
    // Changed here to A while the file changed it to B: A stays.
    StoreElsewhere({Ephemeris("A"), Ephemeris("B"), Default("C")});
    Manager();
    StoreElsewhere({Ephemeris("A"), Default("B"), Ephemeris("C")});
    // The base has C as the default, this side now A and the file B. Both sides changed it, so the
    // local choice wins and B loses its flag.
    Manager().SetDefaultPreset(Find("A"));
    EXPECT_EQ(Listed(Manager()), (Names{"A*", "B", "C"}));

    // Not changed here while the file changed it to B: B.
    StoreElsewhere({Ephemeris("A"), Default("B"), Ephemeris("C")});
    // The last save made A the base, and A is still the default here, so the change to B is the
    // only one and is followed.
    Manager().AddPreset(Ephemeris("D"));
    EXPECT_EQ(Listed(Manager()), (Names{"A", "B*", "C", "D"}));

    // The default deleted here while the file names C: C.
    StoreElsewhere({Ephemeris("A"), Default("B"), Ephemeris("C"), Ephemeris("D")});
    Manager();
    StoreElsewhere({Ephemeris("A"), Ephemeris("B"), Default("C"), Ephemeris("D")});
    // The default goes with B, so this scope has none of its own and takes C from the file.
    Manager().DeletePreset(Find("B"));
    EXPECT_EQ(Listed(Manager()), (Names{"A", "C*", "D"}));
    EXPECT_EQ(Stored(), (Names{"A", "C*", "D"}));
}

TEST_F(PresetManagerTest, APresetDeletedElsewhereStaysWhenItWasMadeTheDefaultHere) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    Manager();
    StoreElsewhere({Ephemeris("B")});
    // The content of A is unchanged, and that alone would let the deletion win. Making it the
    // default counts as a local change and keeps it.
    Manager().SetDefaultPreset(Find("A"));
    EXPECT_EQ(Listed(Manager()), (Names{"A*", "B"}));
}

TEST_F(PresetManagerTest, TwoDefaultsOfOneScopeLoadAsTheyAreAndMergeToOne) {
    // The manager does not repair this on loading: both flags stay, and the first in sorted order
    // is given as the default, although B comes first in the file.
    StoreElsewhere({Default("B"), Default("A")});
    EXPECT_EQ(Listed(Manager()), (Names{"A*", "B*"}));
    EXPECT_EQ(Manager().GetDefaultPreset()->Name(), "A");

    // C makes the file differ from what was loaded. An unchanged file would be overwritten without
    // a merge, and it is the merge that reduces the defaults to one.
    StoreElsewhere({Default("B"), Default("A"), Ephemeris("C")});
    Manager().AddPreset(Ephemeris("D"));
    EXPECT_EQ(Listed(Manager()), (Names{"A*", "B", "C", "D"})) << "the default the collection showed first stays";
    EXPECT_EQ(Stored(), (Names{"A*", "B", "C", "D"}));
}

TEST_F(PresetManagerTest, PresetsOfOneKeyInTheFileAreReadOnce) {
    // The two A differ in their plane, which shows that the first in the file was taken.
    StoreElsewhere({Ephemeris("A"), Ephemeris("A", ReferencePlane::Equatorial), Ephemeris("B")});
    EXPECT_EQ(Listed(Manager()), (Names{"A", "B"}));
    EXPECT_EQ(Find("A")->ReferencePlane(), ReferencePlane::Ecliptic) << "the first of a key is the preset";

    // The same rule in a merge: C stands twice and arrives once. B is missing from the file and
    // untouched here, so it counts as deleted.
    StoreElsewhere({Ephemeris("A"), Ephemeris("C"), Ephemeris("C", ReferencePlane::Equatorial)});
    Manager().AddPreset(Ephemeris("D"));
    EXPECT_EQ(Listed(Manager()), (Names{"A", "C", "D"}));
    EXPECT_EQ(Stored(), (Names{"A", "C", "D"}));
}

// A merge may swap the object behind a name while the menu holds the old one
// (another instance edited it meanwhile); the commands must still act on it.
TEST_F(PresetManagerTest, CommandsOnAnObjectSwappedByAMergeActOnThePresetOfItsKey) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B"), Ephemeris("C"), Ephemeris("D")});
    // Pointers to the objects as loaded, like those an open menu keeps.
    const auto staleA = Find("A"), staleB = Find("B"), staleC = Find("C");
    StoreElsewhere({Ephemeris("A", ReferencePlane::Equatorial), Ephemeris("B", ReferencePlane::Equatorial),
                    Ephemeris("C", ReferencePlane::Equatorial), Ephemeris("D")});
    Manager().AddPreset(Ephemeris("E"));
    // Without the swap the commands below would act on listed objects and prove nothing.
    ASSERT_NE(Find("A"), staleA);

    // None of these three objects is in the collection any more; each command has to find the
    // listed preset with the same key. D was edited by nobody and stays as it is.
    Manager().DeletePreset(staleA);
    Manager().SetDefaultPreset(staleB);
    Manager().RenamePreset("Renamed", staleC);
    EXPECT_EQ(Listed(Manager()), (Names{"B*", "D", "E", "Renamed"}));
    EXPECT_EQ(Stored(), (Names{"B*", "D", "E", "Renamed"}));
}

TEST_F(PresetManagerTest, AFileDeletedMeanwhileIsWrittenAgainFromTheCollection) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    Manager();
    // A missing file must not read as one in which everything was deleted, or the merge would drop
    // A and B, both unchanged here.
    std::filesystem::remove(storage->FilePath());
    Manager().AddPreset(Ephemeris("C"));
    EXPECT_EQ(Stored(), (Names{"A", "B", "C"}));
}

TEST_F(PresetManagerTest, AnUnreadableFileIsBackedUpBeforeTheNextSave) {
    std::filesystem::create_directories(storage->FilePath().parent_path());
    // The zodiac system is a name where a number is expected, which makes the whole file
    // unreadable.
    const std::string written = R"([{"Location":null,"ZodiacSystem":"Tropical","Name":"Hand-edited"}])";
    WriteFile(storage->FilePath(), written);
    EXPECT_TRUE(Listed(Manager()).empty());
    // This save replaces the file. The copy beside it keeps the text byte for byte, so what could
    // not be read is not lost.
    Manager().AddPreset(Ephemeris("New"));
    EXPECT_EQ(ReadFile(storage->FilePath().string() + ".bak"), written);
    EXPECT_EQ(Stored(), Names{"New"});
}

TEST_F(PresetManagerTest, AFailedSaveIsReportedAndTheChangeKept) {
    // Wraps the real storage, so the same manager can fail now and write to the same file later.
    auto faulty = std::make_shared<FaultyStorage<EphemerisPreset>>(storage);
    PresetManager<EphemerisPreset> failing(faulty, prompt, log.first, notifier);
    failing.Load();
    faulty->failWrites = true;
    failing.AddPreset(Ephemeris("Kept"));
    // The change is not rolled back: the user sees a message, the log gets the technical entry,
    // and the preset stays listed.
    EXPECT_EQ(Listed(failing), Names{"Kept"});
    EXPECT_EQ(notifier->messages, Names{"The preset changes could not be saved: The disk is full."});
    ASSERT_EQ(log.second->Entries().size(), 1u);
    EXPECT_EQ(log.second->Entries()[0].Level, Ulzo::Core::LogLevel::Error);
    EXPECT_EQ(log.second->Entries()[0].Message, "The preset collection could not be saved");
    EXPECT_NE(log.second->Entries()[0].ErrorText.find("The disk is full."), std::string::npos);

    faulty->failWrites = false;
    // A save writes the collection as a whole, so the preset that failed before reaches the file
    // together with this one.
    failing.AddPreset(Ephemeris("Next"));
    EXPECT_EQ(Stored(), (Names{"Kept", "Next"}));
}

TEST_F(PresetManagerTest, ALoadIsDoneOnceButAFailedOneIsTriedAgain) {
    StoreElsewhere({Ephemeris("A")});
    auto faulty = std::make_shared<FaultyStorage<EphemerisPreset>>(storage);
    // Only the first load fails. It must not mark the manager as loaded, or the second call would
    // do nothing.
    faulty->failLoads = 1;
    PresetManager<EphemerisPreset> loading(faulty);
    EXPECT_THROW(loading.Load(), std::runtime_error);
    loading.Load();
    loading.Load();
    // Three calls, two reads: the failed one and the successful one. The last call finds the
    // presets loaded.
    EXPECT_EQ(faulty->loads, 2);
    EXPECT_EQ(Listed(loading), Names{"A"});
}

// At start-up the file is read on a worker; the collection the window binds
// to is filled, sorted, only by the step handed back, on its own thread,
// with presets made there.
TEST_F(PresetManagerTest, AReadOnAWorkerLeavesTheCollectionToTheStepItHandsBack) {
    StoreElsewhere({Ephemeris("B"), Default("A")});
    PresetManager<EphemerisPreset> reading(storage, prompt, log.first, notifier);
    int changes = 0;
    QObject listening;
    // Connected before the read, so a change made by the worker would be counted.
    Ulzo::ObjectModel::ConnectEveryChange(&reading.Presets(), &listening, [&] { ++changes; });
    std::function<void()> fill;
    // Joined at once, so the read is finished and the checks below do not race with it.
    std::thread([&] { fill = reading.ReadForLoad(); }).join();
    EXPECT_TRUE(reading.Presets().Empty());
    EXPECT_EQ(changes, 0);
    // The step runs here, on the thread that owns the collection.
    fill();
    Names names;
    for (const auto& preset : reading.Presets()) names.push_back(preset->Name());
    EXPECT_EQ(names, (Names{"A", "B"}));
    // A QObject belongs to the thread that created it, so presets made on the worker would be tied
    // to a thread that has already ended.
    for (const auto& preset : reading.Presets())
        EXPECT_EQ(preset->thread(), QThread::currentThread()) << preset->Name();
    // The step counts as the load, so this call reads nothing again and adds no duplicates.
    reading.Load();
    EXPECT_EQ(reading.Presets().Count(), 2u) << "loaded once";
    reading.AddPreset(Ephemeris("C"));
    EXPECT_EQ(Stored(), (Names{"A*", "B", "C"}));
}

namespace {

// The manager as the application builds it: saves on workers of a real
// executor, their outcome queued for this thread, which plays the UI thread.
class PresetManagerOnWorkersTest : public PresetManagerTest {
protected:
    // A manager apart from the inherited one, with the faulty storage and the executor. The
    // changes are connected after the load, so the thread ids recorded come from later changes
    // only.
    PresetManager<EphemerisPreset>& Saving() {
        if (!saving) {
            saving = std::make_unique<PresetManager<EphemerisPreset>>(faulty, prompt, log.first, notifier, executor);
            saving->Load();
            Ulzo::ObjectModel::ConnectEveryChange(&saving->Presets(), &listening,
                                                  [this] { changedOn.insert(std::this_thread::get_id()); });
        }
        return *saving;
    }
    // Runs the save's completion, queued for this thread.
    static void DeliverCompletions() { QCoreApplication::sendPostedEvents(); }
    // Lets the running save end; its outcome then waits in the queue.
    void WaitForWorkers() {
        // A failed assertion leaves only this helper, not the test that called it. An idle
        // executor means that follow-up saves have ended too, not that their outcome has been
        // delivered.
        ASSERT_TRUE(PollUntil([&] { return executor->RunningCount() == 0; }));
    }

    // Can fail writes or hold them back at a gate, and records which threads wrote.
    std::shared_ptr<FaultyStorage<EphemerisPreset>> faulty = std::make_shared<FaultyStorage<EphemerisPreset>>(storage);
    std::shared_ptr<BackgroundExecutor> executor = std::make_shared<BackgroundExecutor>();
    std::set<std::thread::id> changedOn;
    QObject listening;
    // Declared last, so the manager is destroyed before the executor, the storage and the objects
    // its change handler uses.
    std::unique_ptr<PresetManager<EphemerisPreset>> saving;
};

}  // namespace

// The second change is asked for while the first save is under way: the
// same worker saves it right after, from the collection as it stood then,
// and what the saves merged in from the file reaches the collection only on
// its own thread, as presets made there.
TEST_F(PresetManagerOnWorkersTest, SavesRunOnWorkersOneAtATimeAndTheirMergeReachesTheCollectionOnItsThread) {
    StoreElsewhere({Ephemeris("A"), Ephemeris("B")});
    Saving();
    // Written after the load, so the first save has an edited A and a new Y to merge.
    StoreElsewhere({Ephemeris("A", ReferencePlane::Equatorial), Ephemeris("B"), Ephemeris("Y")});

    Saving().AddPreset(Ephemeris("C"));
    Saving().AddPreset(Ephemeris("D"));
    EXPECT_EQ(Listed(Saving()), (Names{"A", "B", "C", "D"})) << "the changes show at once";
    WaitForWorkers();
    // One write for each addition, both away from this thread.
    ASSERT_EQ(faulty->writtenOn.size(), 2u);
    EXPECT_NE(faulty->writtenOn[0], std::this_thread::get_id());
    EXPECT_NE(faulty->writtenOn[1], std::this_thread::get_id());
    // The disk already has Y while the collection, checked next, does not: the merge is finished
    // but its result is still queued.
    EXPECT_EQ(Stored(), (Names{"A", "B", "C", "D", "Y"}));
    EXPECT_EQ(Listed(Saving()), (Names{"A", "B", "C", "D"})) << "nothing from the worker before the queue runs";

    DeliverCompletions();
    EXPECT_EQ(Listed(Saving()), (Names{"A", "B", "C", "D", "Y"}));
    EXPECT_EQ(Saving().Presets()[0]->ReferencePlane(), ReferencePlane::Equatorial) << "the edit from the file";
    // Comparing the whole set shows that no other thread changed the collection at any point.
    EXPECT_EQ(changedOn, std::set<std::thread::id>{std::this_thread::get_id()});
    for (const auto& preset : Saving().Presets())
        EXPECT_EQ(preset->thread(), QThread::currentThread()) << preset->Name();
    EXPECT_TRUE(notifier->messages.empty());
}

// The application quits while a save is writing and a later change waits
// for it: the executor's shutdown, which drops every completion, still
// leaves the later change on disk.
TEST_F(PresetManagerOnWorkersTest, AChangeWaitingForARunningSaveIsOnDiskOnceTheExecutorHasShutDown) {
    Saving();
    // Holds the coming write, so the first save is certainly unfinished when the second change
    // arrives.
    faulty->writes.Close();
    Saving().AddPreset(Ephemeris("First"));
    // Without this wait the second preset might be added before the first save has begun, and one
    // save would cover both.
    ASSERT_TRUE(faulty->WaitUntilAWriteIsHeld());
    Saving().AddPreset(Ephemeris("Last"));
    // Opened before the shutdown, so the held write can end and the waiting change can follow it.
    faulty->writes.Open();
    executor->Shutdown();
    // No completion was delivered, so the later save cannot have depended on this thread to start
    // it.
    EXPECT_EQ(Stored(), (Names{"First", "Last"}));
}

// A preset added and deleted again while its addition is being written:
// the save after it finds the preset in the file, and still deletes it.
TEST_F(PresetManagerOnWorkersTest, APresetDeletedWhileItsAdditionIsWrittenStaysDeleted) {
    StoreElsewhere({Ephemeris("A")});
    Saving();
    faulty->writes.Close();
    Saving().AddPreset(Ephemeris("Brief"));
    ASSERT_TRUE(faulty->WaitUntilAWriteIsHeld());
    // Sorted after A, the brief preset is at index 1. It is in the file because of the first save,
    // yet in what was loaded it did not exist, so a merge against that older state would take it
    // for one added elsewhere and bring it back.
    Saving().DeletePreset(Saving().Presets()[1]);
    faulty->writes.Open();
    WaitForWorkers();
    // The outcomes of both saves arrive only now, after the deletion, and must not restore the
    // preset in the collection either.
    DeliverCompletions();
    EXPECT_EQ(Stored(), Names{"A"});
    EXPECT_EQ(Listed(Saving()), Names{"A"});
}

TEST_F(PresetManagerOnWorkersTest, AFailedWriteOnAWorkerIsReportedOnTheUiThreadAndTheChangeKept) {
    Saving();
    faulty->failWrites = true;
    Saving().AddPreset(Ephemeris("Kept"));
    WaitForWorkers();
    EXPECT_TRUE(notifier->messages.empty()) << "reported from the queue, not from the worker";

    DeliverCompletions();
    EXPECT_EQ(notifier->messages, Names{"The preset changes could not be saved: The disk is full."});
    EXPECT_EQ(Listed(Saving()), Names{"Kept"});

    // Changed while no save is running, so the next write is the first to see it.
    faulty->failWrites = false;
    Saving().AddPreset(Ephemeris("Next"));
    WaitForWorkers();
    DeliverCompletions();
    EXPECT_EQ(Stored(), (Names{"Kept", "Next"}));
    // Still the one message of the failure; the successful save adds none.
    EXPECT_EQ(notifier->messages.size(), 1u);

    // From here on the executor refuses work. The refusal is known at once on this thread, so the
    // message is there without delivering anything from the queue.
    executor->Shutdown();
    Saving().AddPreset(Ephemeris("Late"));
    EXPECT_EQ(notifier->messages.size(), 2u) << "a save refused at exit is reported";
    EXPECT_EQ(Listed(Saving()), (Names{"Kept", "Late", "Next"}));
    // A refused save must not count as still running, or this change would wait for it silently
    // instead of being reported itself.
    Saving().AddPreset(Ephemeris("Later"));
    EXPECT_EQ(notifier->messages.size(), 3u) << "and does not block the next one";
}
