/*
 * Supplies preset tests with ready-made presets, file storages in a temporary folder and test
 * doubles for the prompt, the notifier and the storage. A test builds presets with the small
 * factories and stores them through a file storage, which it can wrap in the faulty one to delay
 * or fail calls before they reach the inner storage. The doubles keep what they received in public
 * vectors for the test to inspect afterwards.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ServicesTestSupport.h"
#include "Waiting.h"
#include "presets/EphemerisPreset.h"
#include "presets/IConfirmationPrompt.h"
#include "presets/IPresetSaveErrorNotifier.h"
#include "presets/JsonFilePresetStorage.h"
#include "presets/PresetManager.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/SharedPresetSerialization.h"
#include "services/AppDataService.h"

namespace PresetsTest {

using Ulzo::EphemerisEngine::CoordinateOrigin;
using Ulzo::EphemerisEngine::ReferencePlane;
using Ulzo::EphemerisEngine::ZodiacSystem;
using Ulzo::Presets::EphemerisPreset;
using Ulzo::Presets::SelectableBodiesPreset;

// A data home with the product folder "Ulzo" and the shared folder "VantelData".
struct DataFolders {
    // Must stay declared before the service, whose initializer reads its path; destruction runs in
    // reverse, so the service goes before the folder.
    ServicesTest::TempFolder home;
    Ulzo::Services::AppDataService service{home.Path(), "Ulzo", std::string("VantelData")};
};

// The location starts as null and the origin as geocentric; a test that needs others sets them
// afterwards.
inline std::shared_ptr<EphemerisPreset> Ephemeris(std::string name, ReferencePlane plane = ReferencePlane::Ecliptic,
                                                  ZodiacSystem zodiac = ZodiacSystem::Tropical) {
    return std::make_shared<EphemerisPreset>(std::move(name), nullptr, zodiac, CoordinateOrigin::Geocentric, plane);
}

// The category is a plain number cast to the enumeration, so a test can state the number it
// expects back in a key or scope.
inline std::shared_ptr<SelectableBodiesPreset> Bodies(std::string name, std::int32_t category,
                                                      std::vector<std::int32_t> numbers = {0, 1}) {
    return std::make_shared<SelectableBodiesPreset>(std::move(name), std::move(numbers),
                                                    static_cast<Ulzo::Presets::BodyListCategory>(category));
}

// The presets as their store keeps them; a null stays null.
template <class T>
std::vector<std::shared_ptr<typename T::Data>> DataOf(const std::vector<std::shared_ptr<T>>& presets) {
    std::vector<std::shared_ptr<typename T::Data>> data;
    for (const auto& preset : presets)
        data.push_back(preset ? std::make_shared<typename T::Data>(preset->ToData()) : nullptr);
    return data;
}

template <class T>
std::shared_ptr<Ulzo::Presets::JsonFilePresetStorage<T>> FileStorage(DataFolders& folders) {
    using Ulzo::Presets::SharedPresetSerialization;
    // One flag picks both the file name and the storage's last argument. Any type other than
    // EphemerisPreset gets the SelectableBodiesPresets name, so a third preset type needs its own
    // case here.
    const bool shared = std::is_same_v<T, EphemerisPreset>;
    return std::make_shared<Ulzo::Presets::JsonFilePresetStorage<T>>(
        shared ? "EphemerisPresets" : "SelectableBodiesPresets", folders.service,
        SharedPresetSerialization::Options().ListOf<T>(), shared);
}

// Answers every question with the next prepared answer (yes when none is
// left) and remembers what was asked.
class ScriptedPrompt : public Ulzo::Presets::IConfirmationPrompt {
public:
    QFuture<bool> ConfirmAsync(const std::string& title, const std::string& message) override {
        questions.push_back(title + "|" + message);
        if (answers.empty()) return QtFuture::makeReadyFuture(true);
        // Copied to a plain bool before the erase, because front() of a vector of bool yields a
        // proxy into the vector. With answers {false, true}, three questions get no, yes and then
        // the default yes.
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return QtFuture::makeReadyFuture(answer);
    }
    std::vector<bool> answers;
    std::vector<std::string> questions;
};

// Keeps the messages in order of arrival, so a test can check both how many failures were reported
// and their wording.
class RecordingNotifier : public Ulzo::Presets::IPresetSaveErrorNotifier {
public:
    void NotifySaveFailure(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// A storage whose writes, reads or loads can be made to fail, and which notes
// the thread of each write.
template <class T>
class FaultyStorage : public Ulzo::Presets::IPresetStorage<T> {
public:
    using Data = typename Ulzo::Presets::IPresetStorage<T>::Data;
    using DataList = typename Ulzo::Presets::IPresetStorage<T>::DataList;
    explicit FaultyStorage(std::shared_ptr<Ulzo::Presets::IPresetStorage<T>> inner) : inner_(std::move(inner)) {}

    void Save(const DataList& presets) override {
        // Noted before the gate, so a held or failing write is already listed while nothing has
        // reached the inner storage.
        writtenOn.push_back(std::this_thread::get_id());
        writes.Pass();
        // Read after the gate, so the value at the time the write is let through decides. The
        // throw comes before the inner save, which leaves the stored presets as they were.
        if (failWrites) throw std::runtime_error("The disk is full.");
        inner_->Save(presets);
    }
    DataList Load() override {
        // Counts failed loads as well: with failLoads at 2, the first two calls throw, the third
        // reaches the inner storage and loads is 3.
        ++loads;
        if (failLoads > 0) {
            --failLoads;
            throw std::runtime_error("The load failed.");
        }
        return inner_->Load();
    }
    // Passed on without counting, so loads reflects calls of Load alone.
    std::optional<DataList> ReadCurrent() override { return inner_->ReadCurrent(); }
    std::string ContentOf(const std::shared_ptr<Data>& preset) override { return inner_->ContentOf(preset); }

    // Waits until a write stands at the closed gate.
    bool WaitUntilAWriteIsHeld() { return writes.AwaitWaiting(1); }

    // Stays in force until a test resets it, unlike failLoads, which counts itself down.
    bool failWrites = false;
    // A write waits while this is closed, as a slow disk would keep it.
    Gate writes;
    int failLoads = 0;
    int loads = 0;
    std::vector<std::thread::id> writtenOn;

private:
    std::shared_ptr<Ulzo::Presets::IPresetStorage<T>> inner_;
};

// Gives the names in the manager's order, with a star after a default preset, as in "Home*". Each
// entry is dereferenced, so the list must hold no null.
template <class T>
std::vector<std::string> Listed(Ulzo::Presets::IPresetManager<T>& manager) {
    std::vector<std::string> names;
    for (const auto& preset : manager.Presets()) names.push_back(preset->Name() + (preset->IsDefault() ? "*" : ""));
    return names;
}

}  // namespace PresetsTest
