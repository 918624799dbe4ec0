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
#include "presets/PresetStates.h"
#include "services/AppServices/BackgroundExecutor.h"
#include "services/AppServices/WhenReady.h"

namespace Vantel::AppServices::Core {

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
// A save reads, merges and writes on a worker of the executor, over copies
// of the presets, and the merged result comes back to the collection on the
// UI thread as the save's completion; without an executor (tests) it runs at once.
// Saves run one at a time: a change made while one is under way is saved
// after it, from the collection as it is then.
//
// The collection lock guards the collection, the default flags and the last
// stored state and is never held across a question, read or write. Called on
// the UI thread, which owns the collection.
template <class T>
class PresetManager final : public Controls::Contracts::Interfaces::IPresetManager<T> {
public:
    using PresetPtr = std::shared_ptr<T>;
    using PresetList = std::vector<PresetPtr>;

    PresetManager(std::shared_ptr<Interfaces::IPresetStorage<T>> storage,
                  std::shared_ptr<Interfaces::IConfirmationPrompt> confirmationPrompt = nullptr,
                  Logging::Logger logger = {},
                  std::shared_ptr<Interfaces::IPresetSaveErrorNotifier> saveErrorNotifier = nullptr,
                  std::shared_ptr<BackgroundExecutor> executor = nullptr)
        : storage_(std::move(storage)), confirmationPrompt_(std::move(confirmationPrompt)), logger_(std::move(logger)),
          saveErrorNotifier_(std::move(saveErrorNotifier)), executor_(std::move(executor)) {
        if (!storage_) throw ArgumentException("storage");
    }

    Library::Collections::ObservableCollection<PresetPtr>& Presets() override { return presets_; }

    void LoadAsync() override { ReadForLoad()(); }

    // The read runs on any thread and changes nothing that is shown; the step
    // it returns fills the collection, on the UI thread. A read that failed
    // leaves the manager unloaded, so the next load tries again.
    std::function<void()> ReadForLoad() override {
        {
            std::lock_guard lock(collectionGate_);
            if (loaded_) return [] {};
        }
        PresetList stored = DistinctPresets(storage_->LoadAsync());
        PresetStates state = DescribePresets(stored);
        return [this, stored = std::move(stored), state = std::move(state)] {
            {
                std::lock_guard lock(collectionGate_);
                if (loaded_) return;
                loaded_ = true;
                Assign(stored);
                lastStoredState_ = state;
            }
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

    void AddPresetAsync(PresetPtr preset) override {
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
        SaveGuardedAsync();
    }

    void ClearDefaultPreset() override {
        {
            std::lock_guard lock(collectionGate_);
            for (const PresetPtr& preset : presets_) preset->SetIsDefault(false);
        }
        SaveGuardedAsync();
    }

    void ClearDefaultPreset(std::int32_t categoryId) override {
        {
            std::lock_guard lock(collectionGate_);
            for (const PresetPtr& preset : presets_)
                if (PresetIdentity::CategoryOf(*preset) == categoryId) preset->SetIsDefault(false);
        }
        SaveGuardedAsync();
    }

    void DeletePresetAsync(const PresetPtr& preset) override {
        RequirePreset(preset);
        WhenConfirmed(PresetManagerTexts::DeleteQuestion(preset->Name()), [this, preset] {
            {
                std::lock_guard lock(collectionGate_);
                Remove(CurrentOf(preset));
            }
            SaveGuardedAsync();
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
        SaveGuardedAsync();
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
        SaveGuardedAsync();
    }

    void Replace(const PresetPtr& preset) {
        {
            std::lock_guard lock(collectionGate_);
            const PresetPtr match = FindByKey(PresetIdentity::BuildIdentityKey(*preset));
            if (!match) return;
            preset->SetIsDefault(match->IsDefault());
            presets_.SetAt(IndexOf(match), preset);
        }
        SaveGuardedAsync();
    }

    static void RequirePreset(const PresetPtr& preset) {
        if (!preset) throw ArgumentException("preset");
    }

    // Runs `then` on the UI thread once the user agreed; at once without a prompt.
    void WhenConfirmed(const std::string& message, std::function<void()> then) {
        if (!confirmationPrompt_) return then();
        WhenReady(confirmationPrompt_->ConfirmAsync(PresetManagerTexts::ConfirmationTitle, message), &awaiting_,
                  [then = std::move(then)](bool agreed) {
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
        return static_cast<std::size_t>(std::find(presets_.begin(), presets_.end(), preset) - presets_.begin());
    }

    void Remove(const PresetPtr& preset) {
        if (const std::size_t index = IndexOf(preset); index < presets_.Count()) presets_.RemoveAt(index);
    }

    void Assign(const PresetList& presets) {
        presets_.Clear();
        for (const PresetPtr& preset : presets) presets_.Add(preset);
    }

    PresetStates DescribePresets(const PresetList& presets) const { return Describe(*storage_, presets); }

    static PresetStates Describe(Interfaces::IPresetStorage<T>& storage, const PresetList& presets) {
        PresetStates states;
        for (const PresetPtr& preset : presets) states.Add(*preset, storage.ContentOf(preset));
        return states;
    }

    // A file may hold nulls and, edited by hand or by an older program, two
    // presets of one key; the first of a key is the preset.
    static PresetList DistinctPresets(const PresetList& presets) {
        PresetList distinct;
        std::set<std::string> keys;
        for (const PresetPtr& preset : presets)
            if (preset && keys.insert(PresetIdentity::BuildIdentityKey(*preset)).second) distinct.push_back(preset);
        return distinct;
    }

    // Stable, so presets of equal names keep their order.
    static void SortByName(PresetList& presets) {
        std::stable_sort(presets.begin(), presets.end(), [](const PresetPtr& a, const PresetPtr& b) {
            return CultureStringComparer::Compare(a->Name(), b->Name()) < 0;
        });
    }

    // Observers see a reset and one addition per preset, also when nothing moved.
    void SortPresets() {
        std::lock_guard lock(collectionGate_);
        PresetList sorted(presets_.begin(), presets_.end());
        SortByName(sorted);
        Assign(sorted);
    }

    // What a save hands its worker: copies nobody else sees, what they hold,
    // and what this manager last read or wrote (none before the first).
    struct SaveRequest {
        PresetList local;
        PresetStates localState;
        std::optional<PresetStates> base;
    };

    // What the worker wrote, new objects, with the state it was asked to save.
    struct SaveOutcome {
        PresetList written;
        PresetStates writtenState;
        PresetStates requestedState;
    };

    void SaveGuardedAsync() {
        if (saving_) {
            saveAgain_ = true;
            return;
        }
        saving_ = true;
        auto outcome = std::make_shared<SaveOutcome>();
        auto finish = [this, outcome](std::exception_ptr error) { FinishSave(*outcome, error); };
        try {
            auto work = [storage = storage_, request = TakeSaveRequest(), outcome] {
                *outcome = MergeAndWrite(*storage, request);
            };
            if (!executor_) {
                work();
                finish(nullptr);
            } else {
                executor_->Run(std::move(work), &awaiting_, finish);
            }
        } catch (...) {
            finish(std::current_exception());
        }
    }

    SaveRequest TakeSaveRequest() {
        SaveRequest request;
        std::lock_guard lock(collectionGate_);
        for (const PresetPtr& preset : presets_) request.local.push_back(storage_->CopyOf(preset));
        request.localState = DescribePresets(request.local);
        request.base = lastStoredState_;
        return request;
    }

    // On the worker: the three-way merge against the file as it is now, then
    // the write.
    static SaveOutcome MergeAndWrite(Interfaces::IPresetStorage<T>& storage, const SaveRequest& request) {
        // Before anything was loaded or saved there is nothing to compare a
        // vanished file with, so a missing file merges as an empty one.
        const std::optional<PresetList> stored =
            request.base ? storage.ReadCurrentAsync() : std::optional<PresetList>(storage.LoadAsync());
        PresetList merged = request.local;
        if (stored) {
            const PresetList distinct = DistinctPresets(*stored);
            const PresetStates storedState = Describe(storage, distinct);
            const PresetStates base = request.base.value_or(PresetStates{});
            if (!storedState.SameAs(base))
                merged = Merge(request.local, request.localState, distinct, storedState, base);
        }
        SortByName(merged);
        SaveOutcome outcome{merged, Describe(storage, merged), request.localState};
        storage.SaveAsync(merged);
        return outcome;
    }

    // On the UI thread. The file now holds the outcome; the collection may
    // have changed since the copies were taken, so the outcome merges into it
    // as the file did, with those copies as the base: changes made meanwhile
    // stay for the next save, and what came from the file is taken over.
    void FinishSave(const SaveOutcome& outcome, std::exception_ptr error) {
        if (!error) {
            try {
                ApplySaved(outcome);
            } catch (...) {
                error = std::current_exception();
            }
        }
        if (error) ReportSaveFailure(error);
        saving_ = false;
        if (saveAgain_) {
            saveAgain_ = false;
            SaveGuardedAsync();
        }
    }

    void ApplySaved(const SaveOutcome& outcome) {
        {
            std::lock_guard lock(collectionGate_);
            lastStoredState_ = outcome.writtenState;
            if (outcome.writtenState.SameAs(outcome.requestedState)) return;
            const PresetList current(presets_.begin(), presets_.end());
            Assign(Merge(current, DescribePresets(current), outcome.written, outcome.writtenState, outcome.requestedState));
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
            saveErrorNotifier_->NotifySaveFailureAsync(PresetManagerTexts::SaveFailedNotice + message);
        } catch (...) {
            logger_.LogError(std::current_exception(), "The failed preset save could not be reported");
        }
    }

    // Edits made on the local side win; the stored side's edits to presets
    // unchanged locally are taken over; deletions and additions of either
    // side survive. Sets the default flags of the presets it returns.
    static PresetList Merge(const PresetList& current, const PresetStates& local, const PresetList& stored,
                            const PresetStates& storedState, const PresetStates& base) {
        std::map<std::string, PresetPtr> storedByKey;
        for (const PresetPtr& preset : stored) storedByKey.try_emplace(PresetIdentity::BuildIdentityKey(*preset), preset);

        PresetList merged;
        for (const PresetPtr& preset : current) {
            const std::string key = PresetIdentity::BuildIdentityKey(*preset);
            const std::string* content = local.ContentOf(key);
            const std::string* baseContent = base.ContentOf(key);
            if (!content || !baseContent || *baseContent != *content) {
                merged.push_back(preset);  // changed or created here
            } else if (const auto found = storedByKey.find(key); found != storedByKey.end()) {
                merged.push_back(*storedState.ContentOf(key) == *content ? preset : found->second);
            } else if (preset->IsDefault() && base.DefaultOf(PresetIdentity::DefaultScopeOf(*preset)) != key) {
                merged.push_back(preset);  // deleted elsewhere, but made the default here
            }
        }
        for (const PresetPtr& preset : stored) {
            const std::string key = PresetIdentity::BuildIdentityKey(*preset);
            if (!local.HasKey(key) && !base.HasKey(key)) merged.push_back(preset);  // added elsewhere
        }
        ApplyDefaults(merged, PresetStates::ResolveDefaults(base, local, storedState));
        return merged;
    }

    static void ApplyDefaults(const PresetList& presets, PresetStates::DefaultMap defaults) {
        for (const PresetPtr& preset : presets) {
            const auto found = defaults.find(PresetIdentity::DefaultScopeOf(*preset));
            const bool isDefault = found != defaults.end() && found->second == PresetIdentity::BuildIdentityKey(*preset);
            preset->SetIsDefault(isDefault);
            if (isDefault) defaults.erase(found);
        }
    }

    std::shared_ptr<Interfaces::IPresetStorage<T>> storage_;
    std::shared_ptr<Interfaces::IConfirmationPrompt> confirmationPrompt_;
    Logging::Logger logger_;
    std::shared_ptr<Interfaces::IPresetSaveErrorNotifier> saveErrorNotifier_;
    std::shared_ptr<BackgroundExecutor> executor_;

    Library::Collections::ObservableCollection<PresetPtr> presets_;
    // Recursive: a view told of a change may read the manager from its handler.
    mutable std::recursive_mutex collectionGate_;
    std::optional<PresetStates> lastStoredState_;
    bool loaded_ = false;
    // UI thread only: one save at a time, and whether another was asked for.
    bool saving_ = false;
    bool saveAgain_ = false;
    // Awaits the saves on the executor and the answers to its questions: what
    // ends after the manager is gone is dropped.
    QObject awaiting_;
};

}  // namespace Vantel::AppServices::Core
