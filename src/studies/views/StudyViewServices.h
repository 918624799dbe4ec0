#pragma once

#include <memory>

#include "core/Logging.h"
#include "studies/viewmodels/DialogOwner.h"

namespace Vantel::AppServices::Core {
class BackgroundExecutor;
class IActivityReportingService;
class IClipboardService;
}  // namespace Vantel::AppServices::Core
namespace Vantel::Infrastructure {
class IAppDataService;
class IExportSettingsService;
}  // namespace Vantel::Infrastructure
namespace Vantel::MessageDialogs::Services::Interfaces {
class IOperationFailureReporter;
class IShowMessageDialogService;
}  // namespace Vantel::MessageDialogs::Services::Interfaces

namespace Vantel::Controls::SwissEph::Services {
class DefaultGridLayoutFiles;
}

namespace Vantel::Controls::SwissEph {

// What a study view and its records grid use of the application, handed in
// by whatever builds the view (the study area's view factory). A service left
// null is a feature the view goes without: no clipboard, no stored column
// layouts; without a failure reporter one is built over the message dialogs.
struct StudyViewServices {
    std::shared_ptr<AppServices::Core::IActivityReportingService> ActivityReporting;
    std::shared_ptr<AppServices::Core::IClipboardService> Clipboard;
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> FailureReporter;
    std::shared_ptr<MessageDialogs::Services::Interfaces::IShowMessageDialogService> MessageDialogs;
    std::shared_ptr<Infrastructure::IAppDataService> AppData;
    DialogOwner Owner;
    // The default column layouts, read off the UI thread; without them a
    // view reads its layout file from AppData in place.
    std::shared_ptr<Services::DefaultGridLayoutFiles> DefaultLayouts;
    // Runs what would hold the window up, such as the text of a large copy.
    std::shared_ptr<AppServices::Core::BackgroundExecutor> Executor;
    // How records are exported, which the window's menu lets the user choose.
    std::shared_ptr<Infrastructure::IExportSettingsService> ExportSettings;

    // The failure reporter handed in, or one over the message dialogs.
    std::shared_ptr<MessageDialogs::Services::Interfaces::IOperationFailureReporter> FailureReporterOrOwn(
        Logging::Logger logger) const;
};

}  // namespace Vantel::Controls::SwissEph
