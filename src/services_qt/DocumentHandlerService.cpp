/*
 * Settles on one documentation URL when the service is made and hands it to the opener on request.
 * An empty URL stands for no documentation, and opening it throws.
 */
#include "services_qt/DocumentHandlerService.h"

#include <QDesktopServices>

#include "core/Exceptions.h"

namespace Ulzo::ServicesQt {

namespace {

// Replaces an empty opener, so that OpenDocumentation can call opener_ without checking it.
DocumentHandlerService::UrlOpener OrDesktop(DocumentHandlerService::UrlOpener opener) {
    if (opener) return opener;
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

QUrl SiteUrl(const std::string& address) {
    // Has to come before the checks below, which would refuse an empty address instead of taking
    // it as no documentation.
    if (address.empty()) return {};
    QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    // Validity alone is not enough: an address without a scheme still parses, as a relative URL.
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        throw Core::ArgumentException("documentationAddress must be an absolute HTTPS address");
    return url;
}

}  // namespace

DocumentHandlerService::DocumentHandlerService(std::string documentationAddress, UrlOpener opener)
    : DocumentHandlerService(SiteUrl(documentationAddress), std::move(opener)) {}

DocumentHandlerService::DocumentHandlerService(QUrl documentation, UrlOpener opener)
    : documentation_(std::move(documentation)), opener_(OrDesktop(std::move(opener))) {}

DocumentHandlerService DocumentHandlerService::ForDeployment(const std::string& siteAddress,
                                                             const std::filesystem::path& executableDirectory,
                                                             UrlOpener opener) {
    // A site address wins even where a manual is installed, and a malformed one throws rather than
    // falling back to the manual.
    if (!siteAddress.empty()) return DocumentHandlerService(siteAddress, std::move(opener));
    const auto page = InstalledManualPage(executableDirectory);
    if (page.empty()) return DocumentHandlerService(QUrl(), std::move(opener));
    // Goes through the private constructor that takes a QUrl, as the public one would refuse a
    // file URL for not being HTTPS.
    return DocumentHandlerService(QUrl::fromLocalFile(QString::fromStdString(page.string())), std::move(opener));
}

std::filesystem::path DocumentHandlerService::InstalledManualPage(const std::filesystem::path& executableDirectory) {
    const std::filesystem::path candidates[] = {
        executableDirectory / ".." / "share" / "doc" / "ulzo" / "manual" / "index.html",
        executableDirectory / "manual" / "index.html",
    };
    for (const auto& candidate : candidates) {
        // With an error code, a candidate that cannot be examined counts as absent and the loop
        // goes on, where the other overload would throw.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate.lexically_normal();
    }
    return {};
}

void DocumentHandlerService::OpenDocumentation() {
    if (!HasDocumentation()) throw Core::InvalidOperationException("No documentation is available for this version.");
    if (!opener_(documentation_))
        throw Core::InvalidOperationException("The default browser could not be started for " +
                                              documentation_.toString().toStdString());
}

}  // namespace Ulzo::ServicesQt
