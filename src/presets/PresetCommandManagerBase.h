#pragma once

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Exceptions.h"
#include "presets/IPresetCommandSource.h"
#include "presets/IPresetManager.h"
#include "presets/IStudyDialogService.h"
#include "services/WhenReady.h"

namespace Ulzo::Presets {

// What the presets menu does, over a preset manager and the name-entry
// dialog. Each owner of presets (a study's settings, its body selection)
// derives it and says how presets are captured from and applied to its
// settings. Every command is unavailable while the owner is locked; a
// cancelled dialog, an empty name, a capture that gives nothing or a missing
// preset ends a command quietly. Questions and save failures are the
// manager's.
template <class T>
class PresetCommandManagerBase : public Ulzo::Presets::IPresetCommandSource<T> {
public:
    using PresetPtr = std::shared_ptr<T>;

    PresetCommandManagerBase(std::shared_ptr<Ulzo::Presets::IPresetManager<T>> presetManager,
                             std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService)
        : presetManager_(std::move(presetManager)), dialogService_(std::move(dialogService)) {
        if (!presetManager_) throw Core::ArgumentException("presetManager");
        if (!dialogService_) throw Core::ArgumentException("dialogService");
    }

    // True while the owner's settings may not change (a locked study).
    virtual bool IsLocked() const = 0;
    // The category of the owner's presets; none clears every default.
    virtual std::optional<std::int32_t> DefaultCategoryId() const { return std::nullopt; }
    // A new preset of that name holding the owner's current settings, or null.
    virtual PresetPtr CapturePreset(const std::string& name) = 0;
    virtual PresetPtr CaptureReplacementPreset(const PresetPtr& existing) { return CapturePreset(existing->Name()); }
    virtual void ApplyPreset(const PresetPtr& preset) = 0;

    bool CanExecuteNewPresetCmd() override { return !IsLocked(); }
    bool CanExecuteClearDefaultPresetCmd() override { return !IsLocked(); }
    bool CanExecuteApplyPresetCmd(const PresetPtr&) override { return !IsLocked(); }
    bool CanExecuteSetDefaultPresetCmd(const PresetPtr&) override { return !IsLocked(); }
    bool CanExecuteRenamePresetCmd(const PresetPtr&) override { return !IsLocked(); }
    bool CanExecuteReplacePresetCmd(const PresetPtr&) override { return !IsLocked(); }
    bool CanExecuteDeletePresetCmd(const PresetPtr&) override { return !IsLocked(); }

    void ExecuteNewPresetCmd() override {
        Ulzo::Services::WhenReady(dialogService_->ShowNameEntryDialogAsync(), awaiting_.get(),
                                  [this](const std::string& name) {
                                      if (name.empty()) return;
                                      if (PresetPtr preset = CapturePreset(name))
                                          presetManager_->AddPreset(std::move(preset));
                                  });
    }

    void ExecuteClearDefaultPresetCmd() override {
        if (const auto category = DefaultCategoryId()) presetManager_->ClearDefaultPreset(*category);
        else presetManager_->ClearDefaultPreset();
    }

    void ExecuteApplyPresetCmd(const PresetPtr& preset) override {
        if (preset) ApplyPreset(preset);
    }

    void ExecuteSetDefaultPresetCmd(const PresetPtr& preset) override {
        if (preset) presetManager_->SetDefaultPreset(preset);
    }

    void ExecuteRenamePresetCmd(const PresetPtr& preset) override {
        if (!preset) return;
        Ulzo::Services::WhenReady(dialogService_->ShowNameEntryDialogAsync(preset->Name()), awaiting_.get(),
                                  [this, preset](const std::string& name) {
                                      if (!name.empty()) presetManager_->RenamePreset(name, preset);
                                  });
    }

    void ExecuteReplacePresetCmd(const PresetPtr& preset) override {
        if (!preset) return;
        if (PresetPtr replacement = CaptureReplacementPreset(preset)) presetManager_->ReplacePreset(std::move(replacement));
    }

    void ExecuteDeletePresetCmd(const PresetPtr& preset) override {
        if (preset) presetManager_->DeletePreset(preset);
    }

protected:
    Ulzo::Presets::IPresetManager<T>& PresetManager() const { return *presetManager_; }

private:
    std::shared_ptr<Ulzo::Presets::IPresetManager<T>> presetManager_;
    std::shared_ptr<Ulzo::Presets::IStudyDialogService> dialogService_;
    // Awaits the name-entry dialog: a name given after this object has gone
    // is dropped.
    std::unique_ptr<QObject> awaiting_ = std::make_unique<QObject>();
};

}  // namespace Ulzo::Presets
