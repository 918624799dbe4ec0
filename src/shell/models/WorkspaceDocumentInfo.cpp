#include "shell/models/WorkspaceDocumentInfo.h"

#include "shell/models/UlzoJsonSerializerContext.h"
#include "shell/models/WorkspaceFileReader.h"

namespace Ulzo::JsonConverters {

namespace {

std::pair<std::int64_t, std::int64_t> CountRecords(const Models::WorkspaceDocument& document, std::size_t study) {
    const auto* generator = dynamic_cast<const Vantel::RecordGenerators::Studies::GeneratorStudy*>(document.Studies[study].get());
    if (!generator) return {0, 0};
    std::int64_t cells = 0;
    for (const auto& record : generator->Records) cells += static_cast<std::int64_t>(record.RecordMetrics().size());
    return {static_cast<std::int64_t>(generator->Records.size()), cells};
}

}  // namespace

const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument>& WorkspaceDocumentInfo() {
    static const Vantel::AppShell::Services::WorkspaceDocumentFileInfo<Models::WorkspaceDocument> info{
        &WorkspaceFileReader::ReadDocument,
        [](const Models::WorkspaceDocument& document, std::ostream& stream) {
            UlzoJsonSerializerContext::WriteDocument(document, stream);
        },
        &CountRecords};
    return info;
}

}  // namespace Ulzo::JsonConverters
