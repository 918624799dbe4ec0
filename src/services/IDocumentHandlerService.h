#pragma once

namespace Ulzo::Services {

class IDocumentHandlerService {
public:
    virtual ~IDocumentHandlerService() = default;
    // False for a version that ships without documentation.
    virtual bool HasDocumentation() const = 0;
    // Opens the product's documentation in the default browser and returns
    // without waiting for it; throws when the browser cannot be started.
    virtual void OpenDocumentation() = 0;
};

}  // namespace Ulzo::Services
