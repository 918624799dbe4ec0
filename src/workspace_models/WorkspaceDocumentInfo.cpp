/*
 * Bundles the four operations generic file code needs for a workspace document: read, write to a
 * stream, count a study's records, and take a snapshot. The snapshot rebuilds the document member
 * by member, so later edits to the live one do not reach the copied settings, studies or layouts.
 */
#include "workspace_models/WorkspaceDocumentInfo.h"

#include "services/IOException.h"
#include "workspace_models/UlzoJsonSerializerContext.h"
#include "workspace_models/WorkspaceFileReader.h"

namespace Ulzo::WorkspaceModels {

namespace {

// Returns records first, then metric cells: three records holding 4, 4 and 2 metrics give {3, 10}.
// A null study, or one that is no GeneratorStudy, gives {0, 0}; the index must be within Studies.
std::pair<std::int64_t, std::int64_t> CountRecords(const WorkspaceDocument& document, std::size_t study) {
    const auto* generator = dynamic_cast<const Ulzo::Records::GeneratorStudy*>(document.Studies[study].get());
    if (!generator) return {0, 0};
    std::int64_t cells = 0;
    for (const auto& record : generator->Records) cells += static_cast<std::int64_t>(record.RecordMetrics().size());
    return {static_cast<std::int64_t>(generator->Records.size()), cells};
}

// Throws for any class outside EphemeridesStudy, which abandons the whole snapshot instead of
// leaving a study out.
std::shared_ptr<Ulzo::Records::Study> SnapshotOf(const Ulzo::Records::Study& study) {
    const auto* ephemerides = dynamic_cast<const Ulzo::Records::EphemeridesStudy*>(&study);
    if (!ephemerides)
        throw Ulzo::Services::JsonException(std::string("The study class '") + typeid(study).name() +
                                            "' is not registered for the workspace file.");
    return ephemerides->Snapshot();
}

WorkspaceDocument Snapshot(const WorkspaceDocument& live) {
    WorkspaceDocument snapshot;
    snapshot.SchemaVersion = live.SchemaVersion;
    if (live.Workspace) snapshot.Workspace = std::make_shared<WorkspaceModels::Workspace>(*live.Workspace);
    if (live.DefaultSettings) {
        snapshot.DefaultSettings = std::make_shared<DefaultSettingsModel>(*live.DefaultSettings);
        // A location is shared by reference and may be edited in place.
        if (const auto& location = snapshot.DefaultSettings->Location)
            snapshot.DefaultSettings->Location = std::make_shared<Ulzo::EphemerisEngine::Location>(*location);
    }
    snapshot.Studies.reserve(live.Studies.size());
    // Null studies keep their slot, so indexes match the live document. Events are keyed by study
    // address, hence looked up by the live pointer and stored under the copy's.
    for (const auto& study : live.Studies) {
        snapshot.Studies.push_back(study ? SnapshotOf(*study) : nullptr);
        // Shared: what a study keeps of its events is never changed, only replaced.
        if (const auto* events = live.EventsOf(study.get()))
            snapshot.StudyEvents[snapshot.Studies.back().get()] = *events;
    }
    // A null layout keeps its id with a null entry.
    for (const auto& [id, layout] : live.StudyLayouts.Entries())
        snapshot.StudyLayouts.Set(id, layout ? layout->CopyEntries() : nullptr);
    return snapshot;
}

}  // namespace

const WorkspaceDocumentFileInfo<WorkspaceDocument>& WorkspaceDocumentInfo() {
    // Built on the first call and shared by every later one, so the returned reference stays
    // valid.
    static const WorkspaceDocumentFileInfo<WorkspaceDocument> info{
        &WorkspaceFileReader::ReadDocument,
        [](const WorkspaceDocument& document, std::ostream& stream) {
            UlzoJsonSerializerContext::WriteDocument(document, stream);
        },
        &CountRecords, &Snapshot};
    return info;
}

}  // namespace Ulzo::WorkspaceModels
