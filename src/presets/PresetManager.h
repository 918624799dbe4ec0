#pragma once

#include <QObject>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Exceptions.h"
#include "core/Logging.h"
#include "presets/CultureStringComparer.h"
#include "presets/IConfirmationPrompt.h"
#include "presets/IPresetManager.h"
#include "presets/IPresetSaveErrorNotifier.h"
#include "presets/IPresetStorage.h"
#include "presets/PresetIdentity.h"
#include "presets/PresetMerge.h"
#include "presets/PresetStates.h"
#include "services/BackgroundExecutor.h"
#include "services/WhenReady.h"

namespace Ulzo::Presets {

struct PresetManagerTexts {
    static constexpr const char* ConfirmationTitle = "Confirmation Required";
    static constexpr const char* ReplaceQuestion =
        "A preset with the same name already exists. Do you want to replace it?";
    static constexpr const char* SaveFailedLog = "The preset collection could not be saved";
    static constexpr const char* SaveFailedNotice = "The preset changes could not be saved: ";

    static std::string DeleteQuestion(const std::string& name) { return "Delete the preset named " + name + "?"; }
    static std::string ReplaceSettingsQuestion(const std::string& name) {
        return "Replace the preset named " + name + " using the current settings?";
    }
};

// The presets of one kind for the life of the application, sorted by name
// (linguistically). Every change is saved at once; a failed save is logged
// and reported through the notifier, never thrown, and the change stays in
// the collection.
//
// The file may change under the application (another instance, another of
// the maker's programs), so each save reads it again and merges three-way
// against what this manager last read or wrote: edits made here win, edits
// made elsewhere to presets untouched here are taken over, and deletions and
// additions of either side survive.
//
// Presets are told apart by identity key, not by object: a merge may swap the
// object behind a key while a question is open, so delete, rename, replace
// and set-default act on the collection's current preset of the key.
//
// A save reads, merges and writes on a worker of the executor, over plain
// copies of the presets taken on the UI thread, and the merged result comes
// back to the collection on the UI thread as the save's completion, where
// the presets it brings are made; without an executor (tests) it runs at
// once. Saves run one at a time: a change made while one is under way is
// saved by the same worker right after it, from the collection as it was at
// the last change, so the executor's shutdown at exit waits for it too.
//
// The collection lock guards the collection and the default flags and is
// never held across a question, read or write. Called on the UI thread,
// which owns the collection and every preset in it.
template <class T>
class PresetManager final : public Ulzo::Presets::IPresetManager<T> {
public:
    using PresetPtr = std::shared_ptr<T>;
    using PresetList = std::vector<PresetPtr>;
    using Data = typename T::Data;
    using DataPtr = std::shared_ptr<Data>;
    using DataList = std::vector<DataPtr>;

    PresetManager(std::shared_ptr<Ulzo::Presets::IPresetStorage<T>> storage,
                  std::shared_ptr<Ulzo::Presets::IConfirmationPrompt> confirmationPrompt = nullptr,
                  Core::Logger logger = {},
                  std::shared_ptr<Ulzo::Presets::IPresetSaveErrorNotifier> saveErrorNotifier = nullptr,
                  std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor = nullptr)
        : storage_(std::move(storage)),
          confirmationPrompt_(std::move(confirmationPrompt)),
          logger_(std::move(logger)),
          saveErrorNotifier_(std::move(saveErrorNotifier)),
          executor_(std::move(executor)) {
        if (!storage_) throw Core::ArgumentException("storage");
    }

    PresetListModel<T>& Presets() override { return presets_; }

    void Load() override { ReadForLoad()(); }

    // The read runs on any thread and changes nothing that is shown; it gives
    // plain data, and the step it returns makes the presets from it and fills
    // the collection, on the UI thread. A read that failed leaves the manager
    // unloaded, so the next load tries again.
    std::function<void()> ReadForLoad() override {
        {
            std::lock_guard lock(collectionGate_);
            if (loaded_) return [] {};
        }
        DataList stored = DataMerge::Distinct(storage_->Load());
        PresetStates state = Describe(*storage_, stored);
        return [this, stored = std::move(stored), state = std::move(state)] {
            {
                std::lock_guard lock(collectionGate_);
                if (loaded_) return;
                loaded_ = true;
                Assign(Materialize(stored));
            }
            syncedState_ = state;
            SortPresets();
        };
    }

    PresetPtr GetDefaultPreset() override {
        std::lock_guard lock(collectionGate_);
        for (const PresetPtr& preset : presets_)
            if (preset->IsDefault()) return preset;
        return nullptr;
    }

    PresetPtr GetDefaultPreset(std::int32_t categoryId) override {
        std::lock_guard lock(collectionGate_);
        for (const PresetPtr& preset : presets_)
            if (preset->IsDefault() && PresetIdentity::CategoryOf(*preset) == categoryId) return preset;
        return nullptr;
    }

    void AddPreset(PresetPtr preset) override {
        RequirePreset(preset);
        bool exists;
        {
            std::lock_guard lock(collectionGate_);
            exists = FindByKey(PresetIdentity::BuildIdentityKey(*preset)) != nullptr;
        }
        if (!exists) return Add(preset);
        WhenConfirmed(PresetManagerTexts::ReplaceQuestion, [this, preset] { Add(preset); });
    }

    void SetDefaultPreset(const PresetPtr& preset) override {
        RequirePreset(preset);
        {
            std::lock_guard lock(collectionGate_);
            const std::optional<std::int32_t> category = PresetIdentity::CategoryOf(*preset);
            for (const PresetPtr& other : presets_)
                if (!category || PresetIdentity::CategoryOf(*other) == category) other->SetIsDefault(false);
            preset->SetIsDefault(true);
            CurrentOf(preset)->SetIsDefault(true);
        }
        SaveGuarded();
    }

    void ClearDefaultPreset() override {
        {
            std::lock_guard lock(collectionGate_);
            for (const PresetPtr& preset : presets_) preset->SetIsDefault(false);
        }
        SaveGuarded();
    }

    void ClearDefaultPreset(std::int32_t categoryId) override {
        {
            std::lock_guard lock(collectionGate_);
            for (const PresetPtr& preset : presets_)
                if (PresetIdentity::CategoryOf(*preset) == categoryId) preset->SetIsDefault(false);
        }
        SaveGuarded();
    }

    void DeletePreset(const PresetPtr& preset) override {
        RequirePreset(preset);
        WhenConfirmed(PresetManagerTexts::DeleteQuestion(preset->Name()), [this, preset] {
            {
                std::lock_guard lock(collectionGate_);
                Remove(CurrentOf(preset));
            }
            SaveGuarded();
        });
    }

    void RenamePreset(const std::string& newName, const PresetPtr& preset) override {
        RequirePreset(preset);
        bool conflicts;
        {
            std::lock_guard lock(collectionGate_);
            conflicts = FindRenameConflict(newName, *CurrentOf(preset)) != nullptr;
        }
        if (!conflicts) return Rename(newName, preset);
        WhenConfirmed(PresetManagerTexts::ReplaceQuestion, [this, newName, preset] { Rename(newName, preset); });
    }

    void ReplacePreset(PresetPtr preset) override {
        RequirePreset(preset);
        WhenConfirmed(PresetManagerTexts::ReplaceSettingsQuestion(preset->Name()), [this, preset] { Replace(preset); });
    }

private:
    void Add(const PresetPtr& preset) {
        {
            std::lock_guard lock(collectionGate_);
            if (const PresetPtr match = FindByKey(PresetIdentity::BuildIdentityKey(*preset))) {
                Remove(match);
                if (match->IsDefault()) preset->SetIsDefault(true);
            }
            presets_.Add(preset);
        }
        SortPresets();
        SaveGuarded();
    }

    void Rename(const std::string& newName, const PresetPtr& preset) {
        {
            std::lock_guard lock(collectionGate_);
            const PresetPtr target = CurrentOf(preset);
            if (const PresetPtr conflict = FindRenameConflict(newName, *target)) {
                Remove(conflict);
                if (conflict->IsDefault()) target->SetIsDefault(true);
            }
            target->SetName(newName);
        }
        SortPresets();
        SaveGuarded();
    }

    void Replace(const PresetPtr& preset) {
        {
            std::lock_guard lock(collectionGate_);
            const PresetPtr match = FindByKey(PresetIdentity::BuildIdentityKey(*preset));
            if (!match) return;
            preset->SetIsDefault(match->IsDefault());
            presets_.SetAt(IndexOf(match), preset);
        }
        SaveGuarded();
    }

    static void RequirePreset(const PresetPtr& preset) {
        if (!preset) throw Core::ArgumentException("preset");
    }

    // Runs `then` on the UI thread once the user agreed; at once without a prompt.
    void WhenConfirmed(const std::string& message, std::function<void()> then) {
        if (!confirmationPrompt_) return then();
        Ulzo::Services::WhenReady(confirmationPrompt_->ConfirmAsync(PresetManagerTexts::ConfirmationTitle, message),
                                  &awaiting_, [then = std::move(then)](bool agreed) {
                                      if (agreed) then();
                                  });
    }

    // The helpers below run under the collection lock.

    PresetPtr FindByKey(const std::string& key) const {
        for (const PresetPtr& preset : presets_)
            if (PresetIdentity::BuildIdentityKey(*preset) == key) return preset;
        return nullptr;
    }

    // The collection's preset for this one: the object itself when it is in
    // the collection, else the one with its key, else the object.
    PresetPtr CurrentOf(const PresetPtr& preset) const {
        if (std::find(presets_.begin(), presets_.end(), preset) != presets_.end()) return preset;
        const PresetPtr byKey = FindByKey(PresetIdentity::BuildIdentityKey(*preset));
        return byKey ? byKey : preset;
    }

    PresetPtr FindRenameConflict(const std::string& newName, const T& preset) const {
        if (newName == preset.Name()) return nullptr;
        const std::int32_t scope = PresetIdentity::DefaultScopeOf(preset);
        for (const PresetPtr& other : presets_)
            if (other->Name() == newName && PresetIdentity::DefaultScopeOf(*other) == scope) return other;
        return nullptr;
    }

    std::size_t IndexOf(const PresetPtr& preset) const {
        const int index = presets_.IndexOf(preset);
        return index < 0 ? presets_.Count() : static_cast<std::size_t>(index);
    }

    void Remove(const PresetPtr& preset) {
        if (const std::size_t index = IndexOf(preset); index < presets_.Count()) presets_.RemoveAt(index);
    }

    void Assign(const PresetList& presets) { presets_.Assign(presets); }

    using ObjectMerge = PresetMerge<PresetPtr>;
    using DataMerge = PresetMerge<DataPtr>;

    static DataPtr ToData(const PresetPtr& preset) { return std::make_shared<Data>(preset->ToData()); }

    // On the UI thread: the presets the window may bind to.
    static PresetList Materialize(const DataList& stored) {
        PresetList presets;
        presets.reserve(stored.size());
        for (const DataPtr& data : stored) presets.push_back(std::make_shared<T>(*data));
        return presets;
    }

    static PresetStates Describe(Ulzo::Presets::IPresetStorage<T>& storage, const DataList& presets) {
        return DataMerge::Describe(presets, [&storage](const DataPtr& preset) { return storage.ContentOf(preset); });
    }

    PresetStates DescribePresets(const PresetList& presets) const {
        return ObjectMerge::Describe(presets,
                                     [this](const PresetPtr& preset) { return storage_->ContentOf(ToData(preset)); });
    }

    // Observers see one reset, also when nothing moved.
    void SortPresets() {
        std::lock_guard lock(collectionGate_);
        PresetList sorted(presets_.begin(), presets_.end());
        ObjectMerge::SortByName(sorted);
        Assign(sorted);
    }

    // What a save hands its worker: plain copies of the collection's presets,
    // what they hold, what the file held as the collection last took it in
    // (none before the first read or save), and which save that was.
    struct SaveRequest {
        DataList local;
        PresetStates localState;
        std::optional<PresetStates> base;
        std::uint64_t takenInSave = 0;
    };

    // What the worker wrote, plain data, with the state it was asked to save.
    struct SaveOutcome {
        DataList written;
        PresetStates writtenState;
        PresetStates requestedState;
        std::uint64_t number = 0;
    };

    // One save of a worker's run: its outcome or its error.
    struct SaveStep {
        std::optional<SaveOutcome> outcome;
        std::exception_ptr error;
    };

    // Shared by the UI thread and the worker that saves, and kept by the
    // worker, so a save still under way when the manager goes ends safely.
    struct SaveQueue {
        std::mutex gate;
        bool running = false;
        // The collection as it was at the last change made while a save ran.
        std::optional<SaveRequest> pending;
        // The last save written, which the collection may not have taken in yet.
        std::optional<SaveOutcome> latest;
        std::uint64_t written = 0;
    };

    void SaveGuarded() {
        std::optional<SaveRequest> request;
        try {
            request = TakeSaveRequest();
        } catch (...) {
            return ReportSaveFailure(std::current_exception());
        }
        {
            std::lock_guard lock(saves_->gate);
            if (saves_->running) {
                saves_->pending = std::move(request);
                return;
            }
            saves_->running = true;
        }
        auto steps = std::make_shared<std::vector<SaveStep>>();
        auto work = [storage = storage_, saves = saves_, first = std::move(*request), steps]() mutable {
            SaveAll(*storage, *saves, std::move(first), *steps);
        };
        auto finish = [this, steps](std::exception_ptr error) { FinishSaves(*steps, error); };
        if (!executor_) {
            work();
            return finish(nullptr);
        }
        try {
            executor_->Run(std::move(work), &awaiting_, finish);
        } catch (...) {
            {
                std::lock_guard lock(saves_->gate);
                saves_->running = false;
                saves_->pending.reset();
            }
            finish(std::current_exception());
        }
    }

    SaveRequest TakeSaveRequest() {
        SaveRequest request;
        {
            std::lock_guard lock(collectionGate_);
            for (const PresetPtr& preset : presets_) request.local.push_back(ToData(preset));
        }
        request.localState = Describe(*storage_, request.local);
        request.base = syncedState_;
        request.takenInSave = takenInSave_;
        return request;
    }

    // On the worker: the save asked for, then each asked for meanwhile, until
    // none is left.
    static void SaveAll(Ulzo::Presets::IPresetStorage<T>& storage, SaveQueue& saves, SaveRequest request,
                        std::vector<SaveStep>& steps) {
        for (;;) {
            try {
                SaveOutcome outcome = MergeAndWrite(storage, RebasedOnLatest(storage, saves, request));
                outcome.requestedState = request.localState;
                {
                    std::lock_guard lock(saves.gate);
                    outcome.number = ++saves.written;
                    saves.latest = outcome;
                }
                steps.push_back({std::move(outcome), nullptr});
            } catch (...) {
                steps.push_back({std::nullopt, std::current_exception()});
            }
            std::lock_guard lock(saves.gate);
            if (!saves.pending) {
                saves.running = false;
                return;
            }
            request = std::move(*saves.pending);
            saves.pending.reset();
        }
    }

    // A request taken before the collection took in the last save written
    // is first merged with that save as the collection will be, so that the
    // save finds the file as that one left it: what it merged in from the
    // file stays, and what was deleted since stays deleted.
    static SaveRequest RebasedOnLatest(Ulzo::Presets::IPresetStorage<T>& storage, SaveQueue& saves,
                                       const SaveRequest& request) {
        std::optional<SaveOutcome> latest;
        {
            std::lock_guard lock(saves.gate);
            if (saves.latest && saves.latest->number > request.takenInSave) latest = saves.latest;
        }
        if (!latest) return request;
        SaveRequest rebased = request;
        rebased.base = latest->writtenState;
        if (latest->writtenState.SameAs(latest->requestedState)) return rebased;
        // Copies: the merge sets default flags, and the UI thread reads the written list.
        DataList written;
        for (const DataPtr& preset : latest->written) written.push_back(std::make_shared<Data>(*preset));
        rebased.local =
            DataMerge::Merge(request.local, request.localState, written, latest->writtenState, latest->requestedState);
        rebased.localState = Describe(storage, rebased.local);
        return rebased;
    }

    // On the worker: the three-way merge against the file as it is now, then
    // the write.
    static SaveOutcome MergeAndWrite(Ulzo::Presets::IPresetStorage<T>& storage, const SaveRequest& request) {
        // Before anything was loaded or saved there is nothing to compare a
        // vanished file with, so a missing file merges as an empty one.
        const std::optional<DataList> stored =
            request.base ? storage.ReadCurrent() : std::optional<DataList>(storage.Load());
        DataList merged = request.local;
        if (stored) {
            const DataList distinct = DataMerge::Distinct(*stored);
            const PresetStates storedState = Describe(storage, distinct);
            const PresetStates base = request.base.value_or(PresetStates{});
            if (!storedState.SameAs(base))
                merged = DataMerge::Merge(request.local, request.localState, distinct, storedState, base);
        }
        DataMerge::SortByName(merged);
        SaveOutcome outcome{merged, Describe(storage, merged), request.localState};
        storage.Save(merged);
        return outcome;
    }

    // On the UI thread, for each save the worker made, in order. The file now
    // holds the outcome; the collection may have changed since the copies
    // were taken, so the outcome merges into it as the file did, with those
    // copies as the base: changes made meanwhile stay for the next save, and
    // what came from the file is taken over.
    void FinishSaves(const std::vector<SaveStep>& steps, std::exception_ptr error) {
        if (error) return ReportSaveFailure(error);
        for (const SaveStep& step : steps) {
            std::exception_ptr failure = step.error;
            if (!failure) {
                try {
                    ApplySaved(*step.outcome);
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            if (failure) ReportSaveFailure(failure);
        }
    }

    void ApplySaved(const SaveOutcome& outcome) {
        syncedState_ = outcome.writtenState;
        takenInSave_ = outcome.number;
        if (outcome.writtenState.SameAs(outcome.requestedState)) return;
        {
            std::lock_guard lock(collectionGate_);
            const PresetList current(presets_.begin(), presets_.end());
            Assign(ObjectMerge::Merge(current, DescribePresets(current), Materialize(outcome.written),
                                      outcome.writtenState, outcome.requestedState));
        }
        SortPresets();
    }

    void ReportSaveFailure(std::exception_ptr error) {
        std::string message = "Unknown error.";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            message = failure.what();
        } catch (...) {
        }
        logger_.LogError(error, PresetManagerTexts::SaveFailedLog);
        if (!saveErrorNotifier_) return;
        try {
            saveErrorNotifier_->NotifySaveFailure(PresetManagerTexts::SaveFailedNotice + message);
        } catch (...) {
            logger_.LogError(std::current_exception(), "The failed preset save could not be reported");
        }
    }

    std::shared_ptr<Ulzo::Presets::IPresetStorage<T>> storage_;
    std::shared_ptr<Ulzo::Presets::IConfirmationPrompt> confirmationPrompt_;
    Core::Logger logger_;
    std::shared_ptr<Ulzo::Presets::IPresetSaveErrorNotifier> saveErrorNotifier_;
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> executor_;

    PresetListModel<T> presets_;
    // Recursive: a view told of a change may read the manager from its handler.
    mutable std::recursive_mutex collectionGate_;
    bool loaded_ = false;
    std::shared_ptr<SaveQueue> saves_ = std::make_shared<SaveQueue>();
    // UI thread only: what the file held as the collection last took it in,
    // and the save that brought it.
    std::optional<PresetStates> syncedState_;
    std::uint64_t takenInSave_ = 0;
    // Awaits the saves on the executor and the answers to its questions: what
    // ends after the manager is gone is dropped.
    QObject awaiting_;
};

}  // namespace Ulzo::Presets
