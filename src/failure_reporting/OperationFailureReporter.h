#pragma once

#include <QFuture>
#include <memory>

#include "core/Logging.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"

namespace Ulzo::FailureReporting {

// Logs "{Operation} failed" with the phrase in sentence form and shows the
// error dialog "Error" with "The following error occurred while <phrase>:",
// a line break and the error's message.
class OperationFailureReporter final : public FailureReporting::IOperationFailureReporter {
public:
    static constexpr const char* LoggerCategory = "Vantel.MessageDialogs.Services.OperationFailureReporter";

    OperationFailureReporter(std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogService,
                             Core::Logger logger);

    // For code with a dialog service and maybe a logger but no reporter; a
    // default logger discards every entry.
    static std::shared_ptr<OperationFailureReporter> CreateFrom(
        std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogService, Core::Logger logger = {});

    QFuture<void> ReportAsync(std::exception_ptr exception, const std::string& operation,
                              QWidget* owner = nullptr) override;
    QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation, QWidget* owner = nullptr,
                                     std::exception_ptr exception = nullptr) override;
    void Log(const std::string& operation, const std::string& message, std::exception_ptr exception = nullptr) override;

    FailureReporting::IShowMessageDialogService& DialogService() const { return *dialogService_; }

    // "saving the preset" -> "Saving the preset": the first character
    // upper-cased by the invariant rules, the rest kept.
    static std::string AsSentence(const std::string& operation);
    static std::string Compose(const std::string& operation, const std::string& exceptionMessage);

private:
    std::shared_ptr<FailureReporting::IShowMessageDialogService> dialogService_;
    Core::Logger logger_;
};

}  // namespace Ulzo::FailureReporting
