#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "core/Guid.h"
#include "event_lists/StudyEventsHolder.h"
#include "services/AtomicFileWriter.h"
#include "services/FileChunkReader.h"
#include "services/FileSystem.h"
#include "study_layouts/DataGridLayout.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "workspace_models/IWorkspaceRepository.h"
#include "workspace_models/SchemaVersionScan.h"
#include "workspace_models/Workspace.h"
#include "workspace_models/WorkspaceFileProblems.h"
#include "workspace_models/WorkspaceRecordCap.h"

namespace Ulzo::WorkspaceModels {

// How the workspace document is read from a file and written to one, both
// piece by piece: neither the file's text nor a parsed tree of its records
// is ever held whole.
template <class TDocument>
struct WorkspaceDocumentFileInfo {
    // Reads from the file's start. Gives none for a file holding only the
    // JSON literal null; throws for anything it does not accept.
    std::function<std::shared_ptr<TDocument>(Ulzo::Services::FileChunkReader& file)> Read;
    std::function<void(const TDocument& document, std::ostream& stream)> Write;
    // Records and cells in a study of the document, for the cap.
    std::function<std::pair<std::int64_t, std::int64_t>(const TDocument& document, std::size_t study)> CountRecords;
    // A copy of a document that refers to live objects, sharing nothing the
    // window may change: taken on the UI thread, so that the worker writing
    // it reads nothing else. Cheap for any number of records, which are
    // shared references.
    std::function<TDocument(const TDocument& live)> Snapshot;
};

// Reads a file of the older layout into plain data on a worker, and gives
// the step that builds the workspace from it on the UI thread; an empty step
// for a file holding only null.
template <class TWorkspace>
struct LegacyWorkspaceFileInfo {
    std::function<std::function<std::shared_ptr<TWorkspace>()>(Ulzo::Services::FileChunkReader& file)> Read;
};

// The file work of workspaces, independent of the application's classes:
// opening with the layout-version check and unique study ids, saving through
// the atomic writer under the file's name. The derived class supplies the
// JSON descriptions, the view-model factories and access to a workspace's
// parts. Nothing is logged here: every error reaches the caller, reworded to
// name the file and say what is wrong, and a failed open or save leaves
// ActiveFilePath, and a failed save the workspace's name, as they were.
template <class TWorkspace, class TSettings, class TDocument, class TStudy, class TStudyViewModel>
class WorkspaceRepositoryBase : public virtual WorkspaceModels::IWorkspaceRepository<TWorkspace> {
public:
    using Layout = Ulzo::StudyLayouts::DataGridLayout;
    using StudyViewModels = std::vector<std::shared_ptr<TStudyViewModel>>;

    static constexpr int SupportedSchemaVersion = 3;
    // What a workspace is saved as while its studies use only settings that
    // earlier versions know, so that those versions still open it; a study
    // with a later setting (an ayanamsa other than the default) raises it to
    // SupportedSchemaVersion, which earlier versions refuse in words rather
    // than open without the setting; so do default settings that hold one.
    static constexpr int PlainSchemaVersion = 2;
    // Saving over a file of the older layout keeps the old file beside it
    // under this suffix, for the earlier versions that cannot read the new one.
    static constexpr const char* LegacyBackupSuffix = ".bak";

    const std::string& ActiveFilePath() const override { return activeFilePath_; }

    std::shared_ptr<TWorkspace> NewWorkspace() override {
        auto workspace = CreateNewWorkspace();
        activeFilePath_.clear();
        activeFileIsLegacy_ = false;
        return workspace;
    }

    std::shared_ptr<TWorkspace> OpenWorkspace(const std::string& filePath) override {
        auto opened = ReadWorkspace(filePath);
        opened.Workspace = opened.Build();
        AdoptWorkspace(opened);
        return opened.Workspace;
    }

    void SaveWorkspaceAs(const std::string& filePath, TWorkspace& workspace) override {
        SaveWorkspaceInternal(filePath, workspace);
    }
    void SaveWorkspace(const std::string& filePath, TWorkspace& workspace) override {
        SaveWorkspaceInternal(filePath, workspace);
    }

    // Reads the file into plain data, piece by piece; the view models are
    // made by the returned Build, on the thread that owns them.
    OpenedWorkspace<TWorkspace> ReadWorkspace(const std::string& filePath) override {
        try {
            Ulzo::Services::FileChunkReader file(filePath);
            const auto version = TryReadSchemaVersion(file);
            OpenedWorkspace<TWorkspace> opened{nullptr, filePath, !version, {}};
            BuildStep build = version ? ReadVersionedWorkspace(file, *version) : ReadLegacyWorkspace(file);
            opened.Build = [build = std::move(build), filePath] {
                try {
                    return build();
                } catch (...) {
                    WorkspaceFileProblems::ThrowOpenFailureOfFile(filePath);
                }
            };
            return opened;
        } catch (...) {
            WorkspaceFileProblems::ThrowOpenFailureOfFile(filePath);
        }
    }

    void AdoptWorkspace(const OpenedWorkspace<TWorkspace>& opened) override {
        activeFilePath_ = opened.FilePath;
        activeFileIsLegacy_ = opened.ReadInLegacyLayout;
    }

    PreparedWorkspaceSave PrepareSave(const std::string& filePath, TWorkspace& workspace) override {
        const std::string name = std::filesystem::path(filePath).stem().string();
        auto document = std::make_shared<TDocument>();
        try {
            *document = DocumentInfo().Snapshot(ToDocument(workspace));
        } catch (...) {
            WorkspaceFileProblems::ThrowSaveFailure(filePath);
        }
        // The file carries the new name at once; the workspace takes it only
        // once the file is written, so a failed save leaves it as it was.
        document->Workspace = std::make_shared<WorkspaceModels::Workspace>(name);
        const bool keepLegacyFile = activeFileIsLegacy_ && IsSameFile(filePath, activeFilePath_);
        const auto* info = &DocumentInfo();
        PreparedWorkspaceSave save;
        save.Write = [filePath, document, keepLegacyFile, info] {
            try {
                // Refused before anything is written: a file that could not be
                // opened again would only seem to keep the work.
                RequireWithinCap(*document, *info);
                if (keepLegacyFile && Ulzo::Services::FileSystem::HoldsFile(filePath))
                    Ulzo::Services::AtomicFileWriter::CopyFile(filePath, filePath + LegacyBackupSuffix);
                Ulzo::Services::AtomicFileWriter::Write(filePath,
                                                        [&](std::ostream& stream) { info->Write(*document, stream); });
            } catch (...) {
                WorkspaceFileProblems::ThrowSaveFailure(filePath);
            }
        };
        save.Commit = [this, filePath, name, &workspace] {
            SetWorkspaceName(workspace, name);
            activeFilePath_ = filePath;
            activeFileIsLegacy_ = false;
        };
        return save;
    }

    // Keeps the first claim of an id; a later study with the same id gets a
    // new random one. Returns whether the id was replaced.
    static bool ReassignIdIfAlreadyClaimed(TStudy& study, std::unordered_set<std::string>& claimedIds) {
        if (claimedIds.insert(study.Id()).second) return false;
        study.SetId(Core::NewGuid());
        claimedIds.insert(study.Id());
        return true;
    }

    static std::shared_ptr<Layout> CopyOf(const Layout& layout) {
        auto copy = std::make_shared<Layout>();
        for (const auto& column : layout.ColumnLayouts()) {
            copy->ColumnLayouts().Add(std::make_shared<Ulzo::StudyLayouts::ColumnLayout>(
                column->Identifier(), column->DisplayIndex(), column->IsVisible()));
        }
        return copy;
    }

protected:
    // The product's name goes into the message for a too-new file.
    virtual std::string ProductName() const = 0;
    virtual const WorkspaceDocumentFileInfo<TDocument>& DocumentInfo() const = 0;
    // Reads a file without "SchemaVersion".
    virtual const LegacyWorkspaceFileInfo<TWorkspace>& LegacyWorkspaceInfo() const = 0;
    virtual std::shared_ptr<TWorkspace> CreateNewWorkspace() = 0;
    virtual std::shared_ptr<TStudyViewModel> CreateStudyViewModel(const std::shared_ptr<TStudy>& study) = 0;
    virtual std::shared_ptr<TWorkspace> CreateWorkspace(TDocument& document, StudyViewModels studyViewModels) = 0;
    virtual void RehydrateWorkspace(TWorkspace& /*workspace*/) {}

    // The parts of a workspace the file is built from.
    virtual void SetWorkspaceName(TWorkspace& workspace, const std::string& name) = 0;
    virtual std::shared_ptr<WorkspaceModels::Workspace> WorkspaceModelOf(const TWorkspace& workspace) const = 0;
    virtual std::shared_ptr<TSettings> DefaultSettingsOf(const TWorkspace& workspace) const = 0;
    virtual StudyViewModels StudyViewModelsOf(const TWorkspace& workspace) const = 0;
    virtual std::shared_ptr<TStudy> StudyOf(const TStudyViewModel& studyViewModel) const = 0;
    // The view model's column layout, when it has one.
    virtual Ulzo::StudyLayouts::IDataGridLayoutHolder* LayoutHolderOf(TStudyViewModel& studyViewModel) const {
        return dynamic_cast<Ulzo::StudyLayouts::IDataGridLayoutHolder*>(&studyViewModel);
    }

    // What the view model keeps of its Events tab, when it has one.
    virtual EventLists::IStudyEventsHolder* EventsHolderOf(TStudyViewModel& studyViewModel) const {
        return dynamic_cast<EventLists::IStudyEventsHolder*>(&studyViewModel);
    }

    using BuildStep = std::function<std::shared_ptr<TWorkspace>()>;

    BuildStep ReadVersionedWorkspace(Ulzo::Services::FileChunkReader& file, int version) {
        if (version > SupportedSchemaVersion) {
            const std::string product = ProductName();
            throw Core::InvalidDataException("This workspace file uses schema version " + std::to_string(version) +
                                             ", but this version of " + product + " supports up to version " +
                                             std::to_string(SupportedSchemaVersion) + ". Please update " + product +
                                             " to open this file.");
        }
        std::shared_ptr<TDocument> document = DocumentInfo().Read(file);
        if (!document) throw Core::InvalidDataException(HoldsOnlyNull());
        return [this, document] { return ToViewModel(*document); };
    }

    BuildStep ReadLegacyWorkspace(Ulzo::Services::FileChunkReader& file) {
        BuildStep build = LegacyWorkspaceInfo().Read(file);
        if (!build) throw Core::InvalidDataException(HoldsOnlyNull());
        return [this, build = std::move(build)] {
            auto workspace = build();
            std::unordered_set<std::string> claimedIds;
            // A legacy study carries its own layout, so nothing is copied.
            for (const auto& studyViewModel : StudyViewModelsOf(*workspace))
                ReassignIdIfAlreadyClaimed(*StudyOf(*studyViewModel), claimedIds);
            RehydrateWorkspace(*workspace);
            return workspace;
        };
    }

    std::shared_ptr<TWorkspace> ToViewModel(TDocument& document) {
        StudyViewModels studyViewModels;
        std::unordered_set<std::string> claimedIds;
        for (const auto& study : document.Studies) {
            const auto layout = document.StudyLayouts.Find(study->Id());
            const bool reassigned = ReassignIdIfAlreadyClaimed(*study, claimedIds);
            auto studyViewModel = CreateStudyViewModel(study);
            if (const auto* events = document.EventsOf(study.get())) {
                if (auto* holder = EventsHolderOf(*studyViewModel)) holder->RestoreEvents(*events);
            }
            if (layout) {
                // A study that gave up a shared id must not share the first
                // one's layout object either.
                if (auto* holder = LayoutHolderOf(*studyViewModel))
                    holder->SetDataGridLayout(reassigned ? CopyOf(*layout) : layout);
            }
            studyViewModels.push_back(std::move(studyViewModel));
        }
        auto workspace = CreateWorkspace(document, std::move(studyViewModels));
        RehydrateWorkspace(*workspace);
        return workspace;
    }

    // Refers to the workspace's live objects; a save writes its snapshot.
    TDocument ToDocument(const TWorkspace& workspace) const {
        TDocument document;
        document.SchemaVersion = PlainSchemaVersion;
        document.Workspace = WorkspaceModelOf(workspace);
        document.DefaultSettings = DefaultSettingsOf(workspace);
        if (document.DefaultSettings && document.DefaultSettings->UsesSettingsBeyondSchema2())
            document.SchemaVersion = SupportedSchemaVersion;
        const auto studyViewModels = StudyViewModelsOf(workspace);
        document.Studies.reserve(studyViewModels.size());
        for (const auto& studyViewModel : studyViewModels) {
            auto study = StudyOf(*studyViewModel);
            if (auto* holder = LayoutHolderOf(*studyViewModel)) {
                if (auto layout = holder->DataGridLayout(); layout && layout->ColumnLayouts().Count() > 0)
                    document.StudyLayouts.Set(study->Id(), std::move(layout));
            }
            if (study->UsesSettingsBeyondSchema2()) document.SchemaVersion = SupportedSchemaVersion;
            // Events and their choices are saved only in the later schema.
            if (auto* holder = EventsHolderOf(*studyViewModel)) {
                if (auto saved = holder->SavedEvents(); !saved.IsEmpty()) {
                    document.StudyEvents[study.get()] = std::move(saved);
                    document.SchemaVersion = SupportedSchemaVersion;
                }
            }
            document.Studies.push_back(std::move(study));
        }
        return document;
    }

    void SaveWorkspaceInternal(const std::string& filePath, TWorkspace& workspace) {
        const auto save = PrepareSave(filePath, workspace);
        save.Write();
        save.Commit();
    }

private:
    static void RequireWithinCap(const TDocument& document, const WorkspaceDocumentFileInfo<TDocument>& info) {
        const auto cap = WorkspaceRecordCap::Current();
        for (std::size_t index = 0; index < document.Studies.size(); ++index) {
            const auto [records, cells] = info.CountRecords(document, index);
            if (!cap.Admits(records, cells))
                throw WorkspaceRecordCapException("The study \"" + document.Studies[index]->Name() +
                                                  "\" holds more records than a workspace can hold: " + cap.Describe() +
                                                  ". Shorten its dates or lengthen its step, then run it again.");
        }
    }

    std::string HoldsOnlyNull() const { return "The file is not an " + ProductName() + " workspace: it holds only null."; }

    static bool IsSameFile(const std::string& a, const std::string& b) {
        if (a.empty() || b.empty()) return false;
        std::error_code error, errorA, errorB;
        if (std::filesystem::equivalent(a, b, error)) return true;
        const auto canonicalA = std::filesystem::weakly_canonical(a, errorA);
        const auto canonicalB = std::filesystem::weakly_canonical(b, errorB);
        return !errorA && !errorB && canonicalA == canonicalB;
    }

    std::string activeFilePath_;
    bool activeFileIsLegacy_ = false;
};

}  // namespace Ulzo::WorkspaceModels
