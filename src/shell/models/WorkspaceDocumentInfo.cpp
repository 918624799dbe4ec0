#include "Vantel/Ulzo/JsonConverters/WorkspaceDocumentInfo.h"

#include "Vantel/Ulzo/JsonConverters/UlzoJsonSerializerContext.h"

namespace Ulzo::JsonConverters {

const Vantel::AppShell::Services::WorkspaceFileInfo<Models::WorkspaceDocument>& WorkspaceDocumentInfo() {
    static const Vantel::AppShell::Services::WorkspaceFileInfo<Models::WorkspaceDocument> info{
        &UlzoJsonSerializerContext::ReadDocument, &UlzoJsonSerializerContext::WriteDocument};
    return info;
}

}  // namespace Ulzo::JsonConverters
