#pragma once

#include <functional>
#include <string>

#include "services/IDocumentHandlerService.h"

class QUrl;

namespace Ulzo::ServicesQt {

// Opens the documentation through the desktop's URL handler
// (QDesktopServices), never through a shell command line.
class DocumentHandlerService final : public Ulzo::Services::IDocumentHandlerService {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // The address must be an absolute HTTPS address, or empty when the
    // version has no documentation; the opener is replaceable for tests.
    explicit DocumentHandlerService(std::string documentationAddress, UrlOpener opener = {});
    bool HasDocumentation() const override { return !documentationAddress_.empty(); }
    void OpenDocumentation() override;

    const std::string& DocumentationAddress() const { return documentationAddress_; }

private:
    std::string documentationAddress_;
    UrlOpener opener_;
};

}  // namespace Ulzo::ServicesQt
