#pragma once

namespace Vantel::AppServices::Core {

class IDocumentHandlerService {
public:
    virtual ~IDocumentHandlerService() = default;
    // Opens the product's documentation in the default browser and returns
    // without waiting for it; throws when the browser cannot be started.
    virtual void OpenDocumentation() = 0;
};

}  // namespace Vantel::AppServices::Core
