#pragma once

#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

#include "services/IDocumentHandlerService.h"

namespace Ulzo::ServicesQt {

// Opens the documentation through the desktop's URL handler
// (QDesktopServices), never through a shell command line.
class DocumentHandlerService final : public Ulzo::Services::IDocumentHandlerService {
public:
    using UrlOpener = std::function<bool(const QUrl&)>;

    // The address must be an absolute HTTPS address, or empty when the
    // version has no documentation; the opener is replaceable for tests.
    explicit DocumentHandlerService(std::string documentationAddress, UrlOpener opener = {});

    // The deployment's documentation site when it names one; else the manual
    // installed with the executable in `executableDirectory`; else none.
    static DocumentHandlerService ForDeployment(const std::string& siteAddress,
                                                const std::filesystem::path& executableDirectory,
                                                UrlOpener opener = {});
    // The manual's first page: "../share/doc/ulzo/manual/index.html" from an
    // installed executable, "manual/index.html" beside the build's; empty when
    // neither is there.
    static std::filesystem::path InstalledManualPage(const std::filesystem::path& executableDirectory);

    bool HasDocumentation() const override { return !documentation_.isEmpty(); }
    void OpenDocumentation() override;

    const QUrl& DocumentationUrl() const { return documentation_; }

private:
    DocumentHandlerService(QUrl documentation, UrlOpener opener);

    QUrl documentation_;
    UrlOpener opener_;
};

}  // namespace Ulzo::ServicesQt
