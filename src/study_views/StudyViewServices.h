#pragma once

#include <memory>

#include "core/Logging.h"
#include "study_viewmodels/DialogOwner.h"

namespace Ulzo::Services {
class BackgroundExecutor;
class IActivityReportingService;
class IClipboardService;
}  // namespace Ulzo::Services
namespace Ulzo::Services {
class IAppDataService;
class IExportSettingsService;
}  // namespace Ulzo::Services
namespace Ulzo::FailureReporting {
class IOperationFailureReporter;
class IShowMessageDialogService;
}  // namespace Ulzo::FailureReporting

namespace Ulzo::StudyLayouts {
class DefaultGridLayoutFiles;
}

namespace Ulzo::StudyViews {

// What a study view and its records grid use of the application, handed in
// by whatever builds the view (the study area's view factory). A service left
// null is a feature the view goes without: no clipboard, no stored column
// layouts; without a failure reporter one is built over the message dialogs.
struct StudyViewServices {
    std::shared_ptr<Ulzo::Services::IActivityReportingService> ActivityReporting;
    std::shared_ptr<Ulzo::Services::IClipboardService> Clipboard;
    std::shared_ptr<FailureReporting::IOperationFailureReporter> FailureReporter;
    std::shared_ptr<FailureReporting::IShowMessageDialogService> MessageDialogs;
    std::shared_ptr<Ulzo::Services::IAppDataService> AppData;
    Ulzo::StudyViewModels::DialogOwner Owner;
    // The default column layouts, read off the UI thread; without them a
    // view reads its layout file from AppData in place.
    std::shared_ptr<Ulzo::StudyLayouts::DefaultGridLayoutFiles> DefaultLayouts;
    // Runs what would hold the window up, such as the text of a large copy.
    std::shared_ptr<Ulzo::Services::BackgroundExecutor> Executor;
    // How records are exported, which the window's menu lets the user choose.
    std::shared_ptr<Ulzo::Services::IExportSettingsService> ExportSettings;

    // The failure reporter handed in, or one over the message dialogs.
    std::shared_ptr<FailureReporting::IOperationFailureReporter> FailureReporterOrOwn(Core::Logger logger) const;
};

}  // namespace Ulzo::StudyViews
