/*
 * A failure goes first to the logger and then to the dialog service, whose future is returned to
 * the caller. The log entry gets the operation phrase with its first letter raised, while the
 * composed dialog text keeps it as given because it falls in mid-sentence.
 */
#include "failure_reporting/OperationFailureReporter.h"

#include <QString>

#include "failure_reporting/ExceptionMessage.h"
#include "core/Exceptions.h"

namespace Ulzo::FailureReporting {

namespace {
constexpr const char* ErrorTitle = "Error";
}  // namespace

OperationFailureReporter::OperationFailureReporter(std::shared_ptr<IShowMessageDialogService> dialogService,
                                                   Core::Logger logger)
    : dialogService_(std::move(dialogService)), logger_(std::move(logger)) {
    // The member is tested because the parameter has been moved from. Refusing null here lets the
    // other methods dereference it unchecked.
    if (!dialogService_) throw Core::ArgumentException("dialogService");
}

std::shared_ptr<OperationFailureReporter> OperationFailureReporter::CreateFrom(
    std::shared_ptr<IShowMessageDialogService> dialogService, Core::Logger logger) {
    return std::make_shared<OperationFailureReporter>(std::move(dialogService), std::move(logger));
}

std::string OperationFailureReporter::AsSentence(const std::string& operation) {
    // Reading the first character below needs a non-empty text.
    if (operation.empty()) return operation;
    const QString text = QString::fromStdString(operation);
    // A character beyond U+FFFF takes two UTF-16 units, which must be joined before its case can
    // be looked up: U+10428 becomes U+10400. A high surrogate standing alone is taken as it is.
    const char32_t first = text.at(0).isHighSurrogate() && text.size() > 1
                               ? QChar::surrogateToUcs4(text.at(0), text.at(1))
                               : text.at(0).unicode();
    // Counts the units to skip, so that neither half of a pair is left behind in the rest.
    const qsizetype firstLength = QChar::requiresSurrogates(first) ? 2 : 1;
    const char32_t upper = QChar::toUpper(first);
    return (QString::fromUcs4(&upper, 1) + text.mid(firstLength)).toStdString();
}

std::string OperationFailureReporter::Compose(const std::string& operation, const std::string& exceptionMessage) {
    return "The following error occurred while " + operation + ":\r\n" + exceptionMessage;
}

QFuture<void> OperationFailureReporter::ReportAsync(std::exception_ptr exception, const std::string& operation,
                                                    QWidget* owner) {
    // Logging comes first, so the entry is written before the dialog is requested.
    logger_.LogError(exception, "{Operation} failed", AsSentence(operation));
    return dialogService_->ShowErrorDialogAsync(ErrorTitle, Compose(operation, ExceptionMessage(exception)), owner);
}

QFuture<void> OperationFailureReporter::ReportMessageAsync(const std::string& message, const std::string& operation,
                                                           QWidget* owner, std::exception_ptr exception) {
    Log(operation, message, exception);
    return dialogService_->ShowErrorDialogAsync(ErrorTitle, message, owner);
}

void OperationFailureReporter::Log(const std::string& operation, const std::string& message,
                                   std::exception_ptr exception) {
    // With an exception present, the message does not enter the log entry.
    if (exception) logger_.LogError(exception, "{Operation} failed", AsSentence(operation));
    else logger_.LogWarning("{Operation} failed: {Message}", AsSentence(operation), message);
}

}  // namespace Ulzo::FailureReporting
