#include "services_qt/DocumentHandlerService.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/Exceptions.h"

namespace Ulzo::ServicesQt {

DocumentHandlerService::DocumentHandlerService(std::string documentationAddress, UrlOpener opener)
    : documentationAddress_(std::move(documentationAddress)),
      opener_(opener ? std::move(opener) : UrlOpener([](const QUrl& url) { return QDesktopServices::openUrl(url); })) {
    if (documentationAddress_.empty()) return;
    const QUrl url(QString::fromStdString(documentationAddress_), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QStringLiteral("https") || url.host().isEmpty())
        throw Core::ArgumentException("documentationAddress must be an absolute HTTPS address");
}

void DocumentHandlerService::OpenDocumentation() {
    if (!HasDocumentation()) throw Core::InvalidOperationException("No documentation is available for this version.");
    if (!opener_(QUrl(QString::fromStdString(documentationAddress_), QUrl::StrictMode)))
        throw Core::InvalidOperationException("The default browser could not be started for " + documentationAddress_);
}

}  // namespace Ulzo::ServicesQt
