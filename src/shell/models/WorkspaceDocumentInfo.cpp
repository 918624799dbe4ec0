/*
 * Supplies the operations that the generic workspace file code takes for this document type: read,
 * write, count records and take a snapshot. Snapshot copies the document part by part, so that a
 * later edit to the live default location, for example, does not reach the copy. A study that is
 * not an EphemeridesStudy makes the whole snapshot fail with a JsonException.
 */
#include "shell/models/WorkspaceDocumentInfo.h"

#include "services/Infrastructure/IOException.h"
#include "shell/models/UlzoJsonSerializerContext.h"
#include "shell/models/WorkspaceFileReader.h"

namespace Ulzo::JsonConverters {

namespace {

// The caller must pass an index below Studies.size(). A null study and one that is not a
// GeneratorStudy both give {0, 0}, because the cast yields null for either. Three records with
// four metrics each give {3, 12}.
std::pair<std::int64_t, std::int64_t> CountRecords(const Models::WorkspaceDocument& document, std::size_t study) {
    const auto* generator = dynamic_cast<const Vantel::RecordGenerators::Studies::GeneratorStudy*>(document.Studies[study].get());
    if (!generator) return {0, 0};
    std::int64_t cells = 0;
    for (const auto& record : generator->Records) cells += static_cast<std::int64_t>(record.RecordMetrics().size());
    return {static_cast<std::int64_t>(generator->Records.size()), cells};
}

std::shared_ptr<Vantel::RecordGenerators::Studies::Study> SnapshotOf(
    const Vantel::RecordGenerators::Studies::Study& study) {
    const auto* ephemerides = dynamic_cast<const Vantel::RecordGenerators::Studies::EphemeridesStudy*>(&study);
    // typeid on the reference gives the run-time class, so the message names the actual class
    // rather than Study, in an implementation-defined spelling.
    if (!ephemerides)
        throw Vantel::Infrastructure::JsonException(std::string("The study class '") + typeid(study).name() +
                                                    "' is not registered for the workspace file.");
    return ephemerides->Snapshot();
}

Models::WorkspaceDocument Snapshot(const Models::WorkspaceDocument& live) {
    Models::WorkspaceDocument snapshot;
    snapshot.SchemaVersion = live.SchemaVersion;
    if (live.Workspace) snapshot.Workspace = std::make_shared<Vantel::AppShell::Models::Workspace>(*live.Workspace);
    if (live.DefaultSettings) {
        snapshot.DefaultSettings = std::make_shared<Models::DefaultSettingsModel>(*live.DefaultSettings);
        // A location is shared by reference and may be edited in place.
        if (const auto& location = snapshot.DefaultSettings->Location)
            snapshot.DefaultSettings->Location = std::make_shared<Vantel::SwissEphemeris::Location>(*location);
    }
    snapshot.Studies.reserve(live.Studies.size());
    // Null studies stay as null entries, so each study keeps its index in the copy.
    for (const auto& study : live.Studies) snapshot.Studies.push_back(study ? SnapshotOf(*study) : nullptr);
    for (const auto& [id, layout] : live.StudyLayouts.Entries())
        snapshot.StudyLayouts.Set(id, layout ? layout->CopyEntries() : nullptr);
    return snapshot;
}

}  // namespace

const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument>& WorkspaceDocumentInfo() {
    static const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument> info{
        &WorkspaceFileReader::ReadDocument,
        [](const Models::WorkspaceDocument& document, std::ostream& stream) {
            UlzoJsonSerializerContext::WriteDocument(document, stream);
        },
        &CountRecords, &Snapshot};
    return info;
}

}  // namespace Ulzo::JsonConverters
