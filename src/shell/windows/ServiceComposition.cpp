/*
 * Wires the application's services into one container. BuildServices creates it and passes it
 * through the Add functions, which register ready instances and factory lambdas but resolve
 * nothing themselves. When a service is resolved, its lambda fetches its dependencies from the
 * same container, up to the main view model, which gathers the shell's services. The app data
 * service, the background executor and the failure reporter are shared by many of these
 * registrations. Lambdas that need the main window keep a function that finds it, not a widget.
 */
#include "shell/windows/ServiceComposition.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "services/AppServices/ActivityReportingService.h"
#include "services/AppServices/ApplicationVersion.h"
#include "services/AppServices/BackgroundExecutor.h"
#include "services_qt/ClipboardService.h"
#include "services_qt/DocumentHandlerService.h"
#include "presets/PresetServiceCollectionExtensions.h"
#include "services_qt/QtStorageProvider.h"
#include "services_qt/QtUiDispatcher.h"
#include "services/AppServices/RecentFilesManager.h"
#include "presets/EphemerisPreset.h"
#include "presets/RecordStudyCapabilities.h"
#include "presets/LocationsDataService.h"
#include "presets/LocationsExchangeService.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/SharedPresetSerialization.h"
#include "dialogs/Dialogs/Core/BasicAboutDialogViewModel.h"
#include "dialogs/Dialogs/Core/DialogConfirmationPrompt.h"
#include "dialogs/Dialogs/Core/DialogPresetSaveErrorNotifier.h"
#include "dialogs/Dialogs/SwissEph/LocationsEditorView.h"
#include "dialogs/DialogServices/ApplicationResources.h"
#include "services/Infrastructure/AppDataService.h"
#include "services/Infrastructure/DeploymentSettings.h"
#include "services/Infrastructure/ExportSettingsService.h"
#include "services/Infrastructure/FileLoggerProvider.h"
#include "services/Infrastructure/HttpClient.h"
#include "services/Infrastructure/StartupDataGate.h"
#include "services/Infrastructure/ThemeSettingsService.h"
#include "services/Infrastructure/UpdateCheckService.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "dialogs/MessageDialogs/ShowMessageDialogService.h"
#include "records/RecordsExporterService.h"
#include "ephemeris/EphemerisLifetime.h"
#include "shell/windows/BasicAboutDialogFactory.h"
#include "shell/models/DefaultSettingsService.h"
#include "shell/viewmodels/WorkspaceRepository.h"
#include "shell/app/DefaultSettingsEditorViewModel.h"
#include "shell/app/MainViewModel.h"
#include "shell/app/ShellPlatform.h"
#include "studies/layouts/DefaultGridLayoutFiles.h"
#include "studies/views/StudyViewServices.h"

namespace Ulzo::Composition {

namespace {

using namespace Vantel;
using Vantel::AppShell::ServiceContainer;
using AppServices::Core::PresetServiceCollectionExtensions;
using AppServices::SwissEph::EphemerisPreset;
using AppServices::SwissEph::SelectableBodiesPreset;
using EditorFactory = Services::ShowWindowService::EditorFactory;
using ClipboardProvider = AppServices::Core::ClipboardService::ClipboardProvider;
using StorageProviderFactory = AppServices::Core::ShowWindowServiceBase::StorageProviderFactory;

constexpr const char* ProductFolderName = "Ulzo";
constexpr const char* SharedFolderName = "VantelData";
constexpr std::uintmax_t LogSizeLimit = 1048576;
constexpr const char* AboutIconAsset = "Assets/Images/ulzo-icon.png";

// Makes a new view model on each call. The about dialog factory and the container's transient
// registration both use it, so name, version and icon are set in one place.
std::shared_ptr<Dialogs::Core::BasicAboutDialogViewModel> NewAboutDialogViewModel() {
    return std::make_shared<Dialogs::Core::BasicAboutDialogViewModel>("Ulzo", AppServices::Core::ApplicationVersion::Get(),
                                                                      AboutIconAsset);
}

// Shorthand for the registrations below. The result is a shared owner, so a service that stores it
// keeps its dependency alive.
template <class T>
std::shared_ptr<T> Get(ServiceContainer& c) {
    return c.GetRequired<T>();
}

// A container is held by the services that resolve from it later; they keep
// it weakly, so the container still ends with the application.
std::weak_ptr<ServiceContainer> Weak(ServiceContainer& c) { return c.weak_from_this(); }

// The concrete AppDataService stays in a local because the log path needs ProductFolder from the
// same object that is registered for the other services.
void AddPlatformServices(ServiceContainer& c, const CompositionOptions& options) {
    // With a path in the options the service is built on that root; without one, the two-name
    // constructor settles the location itself.
    auto appData = options.LocalApplicationData
                       ? std::make_shared<Infrastructure::AppDataService>(*options.LocalApplicationData, ProductFolderName,
                                                                          SharedFolderName)
                       : std::make_shared<Infrastructure::AppDataService>(ProductFolderName, SharedFolderName);
    c.AddInstance<Infrastructure::IAppDataService>(appData);

    // The logger factory is one object for the whole process, so this set-up reaches beyond the
    // container being built. It runs during registration, before a service can be resolved and
    // write a log line.
    if (options.ConfigureFileLogging) {
        // The product folder must exist before the first line is logged.
        const std::filesystem::path logPath = appData->ProductFolder() / "Logs" / "Ulzo.log";
        auto& factory = Logging::LoggerFactory::Instance();
        factory.SetMinimumLevel(Logging::LogLevel::Warning);
        factory.AddProvider(
            std::make_shared<Infrastructure::FileLoggerProvider>(logPath, Logging::LogLevel::Warning, LogSizeLimit));
    }
    // The container only borrows the process-wide factory. The empty deleter stops the last
    // shared_ptr from destroying an object that was not allocated for it.
    c.AddInstance<Logging::LoggerFactory>(
        std::shared_ptr<Logging::LoggerFactory>(&Logging::LoggerFactory::Instance(), [](Logging::LoggerFactory*) {}));
    c.AddSingleton<SwissEphemeris::EphemerisLifetime>(
        [](ServiceContainer&) { return std::make_shared<SwissEphemeris::EphemerisLifetime>(); });
}

// Builds a short chain: the message dialog service depends on nothing, the failure reporter and
// the confirmation prompt use it, and the preset save notifier uses the reporter.
void AddDialogServices(ServiceContainer& c, const CompositionOptions& options) {
    using MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using MessageDialogs::Services::OperationFailureReporter;
    // The lambdas outlive this call and perhaps the options too, so they capture a copy of the
    // function and no reference to options.
    const auto owner = options.MainWindow;

    c.AddSingleton<IShowMessageDialogService>(
        [](ServiceContainer&) { return std::make_shared<MessageDialogs::Services::ShowMessageDialogService>(); });
    // The inner c is the container that is resolving, not a capture of the outer one. A captured
    // shared_ptr here would let the container own itself and never be freed.
    c.AddSingleton<OperationFailureReporter>([](ServiceContainer& c) {
        return std::make_shared<OperationFailureReporter>(Get<IShowMessageDialogService>(c),
                                                          Logging::GetLogger(OperationFailureReporter::LoggerCategory));
    });
    // Forwards to the concrete registration instead of making a second reporter. The save notifier
    // asks for the class and the view models ask for the interface, and both reach the same
    // singleton.
    c.AddSingleton<IOperationFailureReporter>([](ServiceContainer& c) { return Get<OperationFailureReporter>(c); });
    c.AddSingleton<AppServices::Core::Interfaces::IConfirmationPrompt>([owner](ServiceContainer& c) {
        return std::make_shared<Dialogs::Core::DialogConfirmationPrompt>(Get<IShowMessageDialogService>(c), owner);
    });
    c.AddSingleton<AppServices::Core::Interfaces::IPresetSaveErrorNotifier>([owner](ServiceContainer& c) {
        return std::make_shared<Dialogs::Core::DialogPresetSaveErrorNotifier>(Get<OperationFailureReporter>(c), owner);
    });
}

void AddWindowServices(ServiceContainer& c, const CompositionOptions& options) {
    const auto mainWindow = options.MainWindow;
    // Only the function is registered as an instance. Its body runs when a storage provider is
    // wanted, so it can be registered while there is no main window yet.
    c.AddInstance<StorageProviderFactory>(std::make_shared<StorageProviderFactory>(
        [mainWindow]() -> std::shared_ptr<AppServices::Core::IStorageProvider> {
            // Calling an empty std::function throws, so it is tested first. A missing function and
            // a missing window both end in a null storage provider.
            QWidget* window = mainWindow ? mainWindow() : nullptr;
            if (!window) return nullptr;
            return std::make_shared<AppServices::Core::QtStorageProvider>(window);
        }));
    const auto editorWindowFactory = options.EditorWindowFactory;
    c.AddSingleton<Services::Interfaces::IShowWindowService>([mainWindow, editorWindowFactory](ServiceContainer& c) {
        using LocationsView = Dialogs::SwissEph::LocationsEditorView;
        auto locationsEditor = [locations = Get<LocationsView::ViewModel::ILocationsDataService>(c),
                                dialogs = Get<LocationsView::ViewModel::IShowMessageDialogService>(c),
                                exchange = Get<LocationsView::ViewModel::ILocationsExchangeService>(c),
                                reporter = Get<LocationsView::ViewModel::IOperationFailureReporter>(c),
                                executor = Get<LocationsView::ViewModel::BackgroundExecutor>(c)](QWidget* owner) -> QWidget* {
            return new LocationsView(locations, dialogs, exchange, reporter, executor, owner);
        };
        return std::make_shared<Services::ShowWindowService>(
            *Get<StorageProviderFactory>(c), *Get<EditorFactory>(c), std::move(locationsEditor),
            Get<AppServices::Core::Interfaces::IAboutDialogFactory>(c), mainWindow, editorWindowFactory);
    });
    // Studies ask for the narrower dialog interface and receive the window service itself, so
    // there is no second window service with state of its own.
    c.AddSingleton<AppServices::Core::Interfaces::IStudyDialogService>(
        [](ServiceContainer& c) { return Get<Services::Interfaces::IShowWindowService>(c); });
}

// Besides locations, this registers recent files, the settings services, the HTTP client, the
// update check, the about dialog factory and the two preset managers. It takes no options because
// none of them needs the main window directly.
void AddReferenceData(ServiceContainer& c) {
    using Infrastructure::IAppDataService;
    c.AddSingleton<AppServices::SwissEph::ReferenceData::ILocationsDataService>([](ServiceContainer& c) {
        return std::make_shared<AppServices::SwissEph::ReferenceData::LocationsDataService>(
            *Get<IAppDataService>(c),
            Logging::GetLogger("Vantel.AppServices.SwissEph.ReferenceData.LocationsDataService"));
    });
    c.AddSingleton<AppServices::SwissEph::ReferenceData::ILocationsExchangeService>(
        [](ServiceContainer&) { return std::make_shared<AppServices::SwissEph::ReferenceData::LocationsExchangeService>(); });
    // BackgroundExecutor is registered only later, in AddStudyServices. That works because this
    // lambda runs on resolution; resolving this service between the two steps would find no
    // executor.
    c.AddSingleton<AppServices::Core::IRecentFilesManager>([](ServiceContainer& c) {
        return std::make_shared<AppServices::Core::RecentFilesManager>(
            *Get<IAppDataService>(c), Get<AppServices::Core::BackgroundExecutor>(c),
            Logging::GetLogger("Vantel.AppServices.Core.RecentFilesManager"));
    });
    c.AddSingleton<Infrastructure::IThemeSettingsService>([](ServiceContainer& c) {
        return std::make_shared<Infrastructure::ThemeSettingsService>(
            *Get<IAppDataService>(c), Get<AppServices::Core::BackgroundExecutor>(c),
            Logging::GetLogger("Vantel.Infrastructure.ThemeSettingsService"));
    });
    c.AddSingleton<Infrastructure::IExportSettingsService>([](ServiceContainer& c) {
        return std::make_shared<Infrastructure::ExportSettingsService>(
            *Get<IAppDataService>(c), Get<AppServices::Core::BackgroundExecutor>(c),
            Logging::GetLogger("Vantel.Infrastructure.ExportSettingsService"));
    });
    // Unlike the theme and export settings above, this service is given neither an executor nor a
    // logger. The default-settings editor's view model receives the executor separately.
    c.AddSingleton<Services::Interfaces::IDefaultSettingsService>([](ServiceContainer& c) {
        return std::make_shared<Services::DefaultSettingsService>(*Get<IAppDataService>(c));
    });
    // The client identifies itself by product name and version. Starting from a std::string makes
    // the plus sign a string concatenation whichever string form the version has.
    c.AddSingleton<Infrastructure::IHttpClient>([](ServiceContainer&) {
        return std::make_shared<Infrastructure::CurlHttpClient>(std::string("Ulzo/") +
                                                                AppServices::Core::ApplicationVersion::Get());
    });
    // The version comes from the same call that feeds the about dialog and the HTTP client, so the
    // three cannot disagree.
    c.AddSingleton<Infrastructure::IUpdateCheckService>([](ServiceContainer& c) {
        return std::make_shared<Infrastructure::UpdateCheckService>(
            Get<Infrastructure::IHttpClient>(c), Infrastructure::DeploymentSettings::FromBuild(), "ulzo",
            AppServices::Core::ApplicationVersion::Get(), Logging::GetLogger("Vantel.Infrastructure.UpdateCheckService"));
    });
    // The function's address converts to the factory's ViewModelFactory and is never null, so the
    // constructor's check for an empty function passes.
    c.AddSingleton<AppServices::Core::Interfaces::IAboutDialogFactory>(
        [](ServiceContainer&) { return std::make_shared<Services::BasicAboutDialogFactory>(&NewAboutDialogViewModel); });

    // The two lambdas below keep a reference to this object and run after this function has
    // returned. They rely on Options() returning a reference to something that outlives the
    // container; a temporary would be gone by then.
    const auto& presetFormats = AppServices::SwissEph::Serialization::SharedPresetSerialization::Options();
    c.AddSingleton<Controls::Contracts::Interfaces::IPresetManager<SelectableBodiesPreset>>([&presetFormats](ServiceContainer& c) {
        return PresetServiceCollectionExtensions::AddPresetManager<SelectableBodiesPreset>(
            *Get<IAppDataService>(c), "SelectableBodiesPresets", presetFormats.ListOf<SelectableBodiesPreset>(), false,
            Get<AppServices::Core::Interfaces::IConfirmationPrompt>(c),
            Get<AppServices::Core::Interfaces::IPresetSaveErrorNotifier>(c), Get<AppServices::Core::BackgroundExecutor>(c));
    });
    // Differs from the registration above in the preset type, the storage name and the boolean,
    // which is true here and false there. Keep that difference if the two are ever folded into one
    // helper.
    c.AddSingleton<Controls::Contracts::Interfaces::IPresetManager<EphemerisPreset>>([&presetFormats](ServiceContainer& c) {
        return PresetServiceCollectionExtensions::AddPresetManager<EphemerisPreset>(
            *Get<IAppDataService>(c), "EphemerisPresets", presetFormats.ListOf<EphemerisPreset>(), true,
            Get<AppServices::Core::Interfaces::IConfirmationPrompt>(c),
            Get<AppServices::Core::Interfaces::IPresetSaveErrorNotifier>(c), Get<AppServices::Core::BackgroundExecutor>(c));
    });
}

// The order of registration here is not the order of dependency: StudyViewServices asks for
// DefaultGridLayoutFiles, which is added after it, and the repository asks for ViewModelServices,
// added further down.
void AddStudyServices(ServiceContainer& c, const CompositionOptions& options) {
    using ViewModelServices = Controls::SwissEph::ViewModels::ViewModelServices;
    // Resolving the repository also resolves the whole ViewModelServices bundle, with its dialogs,
    // presets and export. None of those may ask for the repository while being built, or
    // resolution would run in a circle.
    c.AddSingleton<Services::Interfaces::IWorkspaceRepository>([](ServiceContainer& c) {
        return std::make_shared<Services::WorkspaceRepository>(Get<Services::Interfaces::IDefaultSettingsService>(c),
                                                                Get<ViewModelServices>(c));
    });
    c.AddSingleton<AppServices::Core::IDocumentHandlerService>([](ServiceContainer&) {
        return std::make_shared<AppServices::Core::DocumentHandlerService>(
            Infrastructure::DeploymentSettings::FromBuild().DocumentationAddress(
                Infrastructure::ProductIdentity::ProductSlug));
    });
    c.AddSingleton<AppServices::Core::IUiDispatcher>(
        [](ServiceContainer&) { return std::make_shared<AppServices::Core::QtUiDispatcher>(); });
    // One executor serves the recent files, settings, presets, grid layouts and view models. A
    // second registration would split their background work between separate executors.
    c.AddSingleton<AppServices::Core::BackgroundExecutor>(
        [](ServiceContainer&) { return std::make_shared<AppServices::Core::BackgroundExecutor>(); });
    c.AddSingleton<AppServices::Core::IActivityReportingService>([](ServiceContainer& c) {
        return std::make_shared<AppServices::Core::ActivityReportingService>(Get<AppServices::Core::IUiDispatcher>(c));
    });
    c.AddSingleton<RecordGenerators::Export::IRecordsExporterService>(
        [](ServiceContainer&) { return std::make_shared<RecordGenerators::Export::RecordsExporterService>(); });
    const auto mainWindow = options.MainWindow;
    c.AddInstance<ClipboardProvider>(std::make_shared<ClipboardProvider>([mainWindow]() -> QClipboard* {
        // The window is only a sign that the user interface is up; the clipboard itself belongs to
        // the application. Until a window exists, callers get null and must expect it.
        if (!mainWindow || !mainWindow()) return nullptr;
        return QApplication::clipboard();
    }));
    c.AddSingleton<AppServices::Core::IClipboardService>([](ServiceContainer& c) {
        return std::make_shared<AppServices::Core::ClipboardService>(*Get<ClipboardProvider>(c));
    });
    // Both capabilities are switched off for this application. ViewModelServices is given this
    // instance, so a change here reaches the study view models through that bundle.
    c.AddInstance<AppServices::SwissEph::RecordStudyCapabilities>(
        std::make_shared<AppServices::SwissEph::RecordStudyCapabilities>(
            AppServices::SwissEph::RecordStudyCapabilities{false, false}));
    // Collects what study view models need into one object, so that they take a single argument.
    // The arguments are matched by position, and a new dependency has to be added in the
    // constructor's order.
    c.AddSingleton<ViewModelServices>([mainWindow](ServiceContainer& c) {
        auto services = std::make_shared<ViewModelServices>(
            Get<MessageDialogs::Services::Interfaces::IShowMessageDialogService>(c),
            Get<AppServices::Core::Interfaces::IStudyDialogService>(c),
            Get<AppServices::Core::IActivityReportingService>(c),
            Get<RecordGenerators::Export::IRecordsExporterService>(c), Get<AppServices::Core::IClipboardService>(c),
            Get<AppServices::SwissEph::ReferenceData::ILocationsDataService>(c),
            Get<Controls::Contracts::Interfaces::IPresetManager<EphemerisPreset>>(c),
            Get<Controls::Contracts::Interfaces::IPresetManager<SelectableBodiesPreset>>(c),
            *Get<AppServices::SwissEph::RecordStudyCapabilities>(c), Get<Logging::LoggerFactory>(c),
            Get<MessageDialogs::Services::Interfaces::IOperationFailureReporter>(c),
            Get<AppServices::Core::IUiDispatcher>(c), Get<AppServices::Core::BackgroundExecutor>(c),
            Controls::SwissEph::DialogOwner(mainWindow));
        // Export settings are not a constructor argument. Setting them before the return means
        // that nobody who resolves the bundle sees it without them.
        services->SetExportSettings(Get<Infrastructure::IExportSettingsService>(c));
        return services;
    });
    // The braces fill StudyViewServices by position, so the order must follow its declaration. It
    // shares the clipboard, reporter, executor and export settings with ViewModelServices, which
    // keeps views and view models on the same objects.
    c.AddSingleton<Controls::SwissEph::StudyViewServices>([mainWindow](ServiceContainer& c) {
        return std::make_shared<Controls::SwissEph::StudyViewServices>(Controls::SwissEph::StudyViewServices{
            Get<AppServices::Core::IActivityReportingService>(c), Get<AppServices::Core::IClipboardService>(c),
            Get<MessageDialogs::Services::Interfaces::IOperationFailureReporter>(c),
            Get<MessageDialogs::Services::Interfaces::IShowMessageDialogService>(c),
            Get<Infrastructure::IAppDataService>(c), Controls::SwissEph::DialogOwner(mainWindow),
            Get<Controls::SwissEph::Services::DefaultGridLayoutFiles>(c),
            Get<AppServices::Core::BackgroundExecutor>(c), Get<Infrastructure::IExportSettingsService>(c)});
    });
    // The log category ends in DataGridLayoutManager, not in the name of this class; look for its
    // messages under that category.
    c.AddSingleton<Controls::SwissEph::Services::DefaultGridLayoutFiles>([](ServiceContainer& c) {
        return std::make_shared<Controls::SwissEph::Services::DefaultGridLayoutFiles>(
            Get<Infrastructure::IAppDataService>(c), Get<AppServices::Core::BackgroundExecutor>(c),
            Logging::GetLogger("Vantel.Controls.SwissEph.Services.DataGridLayoutManager"));
    });
    c.AddSingleton<Infrastructure::StartupDataGate>(
        [](ServiceContainer&) { return std::make_shared<Infrastructure::StartupDataGate>(); });
    // The main view model asks for the interface. Forwarding to the concrete registration gives it
    // the same gate as code that resolves the class, where a second gate would have a state of its
    // own.
    c.AddSingleton<Infrastructure::IStartupDataGate>(
        [](ServiceContainer& c) { return Get<Infrastructure::StartupDataGate>(c); });
}

// What the main view model asks of the desktop.
AppShell::ShellPlatform DesktopPlatform(const CompositionOptions& options) {
    AppShell::ShellPlatform platform;
    platform.ApplyThemeVariant = ApplyThemeVariant;
    // Asks Qt at the moment of the call, so windows that ShowWindowService shows as
    // application-modal count for as long as they are open.
    platform.IsAnyModalDialogOpen = [] { return QApplication::activeModalWidget() != nullptr; };
    platform.OpenUrl = [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    platform.DialogOwner = Controls::SwissEph::DialogOwner(options.MainWindow);
    return platform;
}

void AddShellViewModels(ServiceContainer& c, const CompositionOptions& options) {
    // The platform is built now and captured by value, so the lambda does not depend on options
    // still being there when the main view model is first resolved.
    c.AddSingleton<ViewModels::MainViewModel>([platform = DesktopPlatform(options)](ServiceContainer& c) {
        return std::make_shared<ViewModels::MainViewModel>(
            Get<MessageDialogs::Services::Interfaces::IShowMessageDialogService>(c),
            Get<Services::Interfaces::IShowWindowService>(c), Get<Services::Interfaces::IWorkspaceRepository>(c),
            Get<AppServices::Core::IRecentFilesManager>(c), Get<AppServices::Core::IDocumentHandlerService>(c),
            Get<AppServices::Core::IActivityReportingService>(c), Get<Infrastructure::IThemeSettingsService>(c),
            Logging::GetLogger(ViewModels::MainViewModel::LoggerCategory),
            Get<MessageDialogs::Services::Interfaces::IOperationFailureReporter>(c),
            Get<Infrastructure::IStartupDataGate>(c), Get<AppServices::Core::BackgroundExecutor>(c), platform);
    });
    // Transient, so each opening of the editor gets a new view model. The workspace is read from
    // the main view model at that moment, so an editor made earlier would keep the workspace it
    // was given then.
    c.AddTransient<ViewModels::DefaultSettingsEditorViewModel>([](ServiceContainer& c) {
        return std::make_shared<ViewModels::DefaultSettingsEditorViewModel>(
            Get<Services::Interfaces::IDefaultSettingsService>(c), Get<ViewModels::MainViewModel>(c)->WorkspaceViewModel(),
            Get<MessageDialogs::Services::Interfaces::IShowMessageDialogService>(c),
            Get<MessageDialogs::Services::Interfaces::IOperationFailureReporter>(c),
            Get<AppServices::Core::BackgroundExecutor>(c));
    });
    // Delays the editor's view model until the function is called, which breaks a circle:
    // MainViewModel needs the window service, that needs this factory, and the editor's view model
    // needs MainViewModel. Resolving the view model directly here would never finish.
    c.AddSingleton<EditorFactory>([](ServiceContainer& c) {
        // The container owns this function, so a strong pointer in the capture would form a cycle
        // and keep both alive for good.
        return std::make_shared<EditorFactory>([weak = Weak(c)] {
            auto container = weak.lock();
            // Reached when a copy of the function outlives the container. Throwing gives a clear
            // error where a null dereference would follow.
            if (!container) throw InvalidOperationException("The service container has been released.");
            return Get<ViewModels::DefaultSettingsEditorViewModel>(*container);
        });
    });
    // For callers that resolve the view model from the container; the about dialog factory calls
    // the function directly and does not pass through here.
    c.AddTransient<Dialogs::Core::BasicAboutDialogViewModel>([](ServiceContainer&) { return NewAboutDialogViewModel(); });
}

}  // namespace

// Sets the variant on the application-wide resources, so it acts on the whole application and not
// on one window. It is outside the unnamed namespace because the header declares it, and
// DesktopPlatform hands it to the main view model as a callback.
void ApplyThemeVariant(bool dark) {
    DialogServices::ApplicationResources::Instance().SetActualThemeVariant(dark ? DialogServices::ThemeVariant::Dark
                                                                                : DialogServices::ThemeVariant::Light);
}

std::shared_ptr<ServiceContainer> BuildServices(const CompositionOptions& options) {
    // The container must be owned by a shared_ptr from the start, because Weak uses
    // weak_from_this. On a container without such an owner that pointer would be empty, and the
    // editor factory would throw on each call.
    auto container = std::make_shared<ServiceContainer>();
    AddPlatformServices(*container, options);
    AddDialogServices(*container, options);
    AddWindowServices(*container, options);
    AddReferenceData(*container);
    AddStudyServices(*container, options);
    AddShellViewModels(*container, options);
    // The caller gets the only strong pointer made here, so it decides how long the services held
    // by the container live.
    return container;
}

}  // namespace Ulzo::Composition
