/*
 * Wires the application together: BuildServices creates one container and runs the Add functions
 * over it, each registering objects or lambdas that draw their dependencies from that same
 * container. The data-folder service is built at once, because the log path is derived from it.
 * Several lambdas ask for services that are registered further down, so nothing may be resolved
 * until all the Add functions have run. The main window travels as a function, copied into the
 * lambdas and called at the moment of use. DesktopPlatform gathers the Qt calls handed to the main
 * view model.
 */
#include "composition/ServiceComposition.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include "app_viewmodels/DefaultSettingsEditorViewModel.h"
#include "app_viewmodels/MainViewModel.h"
#include "app_viewmodels/ShellPlatform.h"
#include "composition/BasicAboutDialogFactory.h"
#include "dialog_services/ApplicationResources.h"
#include "dialogs/BasicAboutDialogViewModel.h"
#include "dialogs/DialogConfirmationPrompt.h"
#include "dialogs/DialogPresetSaveErrorNotifier.h"
#include "editor_windows/LocationsEditorView.h"
#include "ephemeris/EphemerisLifetime.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "message_dialogs/ShowMessageDialogService.h"
#include "presets/EphemerisPreset.h"
#include "presets/LocationsDataService.h"
#include "presets/LocationsExchangeService.h"
#include "presets/PresetServiceCollectionExtensions.h"
#include "presets/RecordStudyCapabilities.h"
#include "presets/SelectableBodiesPreset.h"
#include "presets/SharedPresetSerialization.h"
#include "records/RecordsExporterService.h"
#include "services/ActivityReportingService.h"
#include "services/AppDataService.h"
#include "services/ApplicationVersion.h"
#include "services/BackgroundExecutor.h"
#include "services/DeploymentSettings.h"
#include "services/ExportSettingsService.h"
#include "services/FileLoggerProvider.h"
#include "services/HttpClient.h"
#include "services/RecentFilesManager.h"
#include "services/StartupDataGate.h"
#include "services/ThemeSettingsService.h"
#include "services/UpdateCheckService.h"
#include "services/WindowLayoutService.h"
#include "services_qt/ClipboardService.h"
#include "services_qt/DocumentHandlerService.h"
#include "services_qt/QtStorageProvider.h"
#include "services_qt/QtUiDispatcher.h"
#include "study_layouts/DefaultGridLayoutFiles.h"
#include "study_views/StudyViewServices.h"
#include "workspace_models/DefaultSettingsService.h"
#include "workspace_viewmodels/WorkspaceRepository.h"

namespace Ulzo::Composition {

namespace {

using namespace Ulzo::AppViewModels;
using namespace Ulzo::Core;
using namespace Ulzo::DialogServices;
using namespace Ulzo::Dialogs;
using namespace Ulzo::EditorWindows;
using namespace Ulzo::EphemerisEngine;
using namespace Ulzo::FailureReporting;
using namespace Ulzo::MessageDialogs;
using namespace Ulzo::Presets;
using namespace Ulzo::Records;
using namespace Ulzo::Services;
using namespace Ulzo::ServicesQt;
using namespace Ulzo::StudyLayouts;
using namespace Ulzo::StudyViewModels;
using namespace Ulzo::StudyViews;
using Ulzo::AppViewModels::ServiceContainer;
using Ulzo::Presets::EphemerisPreset;
using Ulzo::Presets::PresetServiceCollectionExtensions;
using Ulzo::Presets::SelectableBodiesPreset;
using EditorFactory = ShowWindowService::EditorFactory;
using ClipboardProvider = ServicesQt::ClipboardService::ClipboardProvider;
using StorageProviderFactory = Ulzo::Services::ShowWindowServiceBase::StorageProviderFactory;

// With SharedFolderName, handed to AppDataService in this order. Both are strings, so the compiler
// would not notice a swap, and the service would get the two folder names the wrong way round.
constexpr const char* ProductFolderName = "Ulzo";
constexpr const char* SharedFolderName = "VantelData";
// 1048576 is 1024 * 1024.
constexpr std::uintmax_t LogSizeLimit = 1048576;
constexpr const char* AboutIconAsset = "Assets/Images/ulzo-icon.png";

// The one place where the about view model is put together. Both the about dialog factory and the
// transient registration call it, so a change here reaches both.
std::shared_ptr<Ulzo::Dialogs::BasicAboutDialogViewModel> NewAboutDialogViewModel() {
    return std::make_shared<Ulzo::Dialogs::BasicAboutDialogViewModel>("Ulzo", Ulzo::Services::ApplicationVersion::Get(),
                                                                      AboutIconAsset);
}

// Shorthand for the registrations below. It returns a shared_ptr, so a lambda that captures the
// result keeps that service alive by itself.
template <class T>
std::shared_ptr<T> Get(ServiceContainer& c) {
    return c.GetRequired<T>();
}

// A service that keeps a file in the data folders and writes it on the executor.
template <class Interface, class Service>
void AddFileService(ServiceContainer& c, const char* loggerCategory) {
    // Captures the pointer, not the text, and reads it when the service is built, after this
    // function has returned. Callers must therefore pass a string literal or something else that
    // lives as long. The parameter c of the lambda deliberately hides the outer one: the container
    // is the one handed in at resolve time, not a captured reference.
    c.AddSingleton<Interface>([loggerCategory](ServiceContainer& c) {
        return std::make_shared<Service>(*Get<IAppDataService>(c), Get<Ulzo::Services::BackgroundExecutor>(c),
                                         Core::GetLogger(loggerCategory));
    });
}

// A container is held by the services that resolve from it later; they keep
// it weakly, so the container still ends with the application.
std::weak_ptr<ServiceContainer> Weak(ServiceContainer& c) { return c.weak_from_this(); }

// Must register the data-folder service before the log is set up, since both use the same appData
// object. The remaining Add functions rely on IAppDataService being there when their lambdas run.
void AddPlatformServices(ServiceContainer& c, const CompositionOptions& options) {
    // With LocalApplicationData set, the folders are placed under that path; without it, the
    // two-argument constructor chooses the place itself. The product and shared folder names are
    // the same either way.
    auto appData = options.LocalApplicationData
                       ? std::make_shared<Ulzo::Services::AppDataService>(*options.LocalApplicationData,
                                                                          ProductFolderName, SharedFolderName)
                       : std::make_shared<Ulzo::Services::AppDataService>(ProductFolderName, SharedFolderName);
    c.AddInstance<Ulzo::Services::IAppDataService>(appData);

    // Changes the process-wide LoggerFactory, not something owned by this container. For a product
    // folder P the log file is P/Logs/Ulzo.log.
    if (options.ConfigureFileLogging) {
        // The product folder must exist before the first line is logged.
        const std::filesystem::path logPath = appData->ProductFolder() / "Logs" / "Ulzo.log";
        auto& factory = Core::LoggerFactory::Instance();
        // The threshold is given twice, once to the factory and once to the provider. To log more
        // detail, for instance informational lines, both need to be lowered.
        factory.SetMinimumLevel(Core::LogLevel::Warning);
        factory.AddProvider(
            std::make_shared<Ulzo::Services::FileLoggerProvider>(logPath, Core::LogLevel::Warning, LogSizeLimit));
    }
    // The factory is a process-wide instance that the container must not destroy, so the
    // shared_ptr gets a deleter that does nothing. With the default deleter, releasing the last
    // reference would delete an object that was never handed over.
    c.AddInstance<Core::LoggerFactory>(
        std::shared_ptr<Core::LoggerFactory>(&Core::LoggerFactory::Instance(), [](Core::LoggerFactory*) {}));
    c.AddSingleton<EphemerisEngine::EphemerisLifetime>(
        [](ServiceContainer&) { return std::make_shared<EphemerisEngine::EphemerisLifetime>(); });
}

void AddDialogServices(ServiceContainer& c, const CompositionOptions& options) {
    using FailureReporting::IOperationFailureReporter;
    using FailureReporting::IShowMessageDialogService;
    using FailureReporting::OperationFailureReporter;
    // Copies the function, not the window it returns. The lambdas below outlive this call, so they
    // capture this copy rather than the options reference.
    const auto owner = options.MainWindow;

    c.AddSingleton<IShowMessageDialogService>(
        [](ServiceContainer&) { return std::make_shared<Ulzo::MessageDialogs::ShowMessageDialogService>(); });
    c.AddSingleton<OperationFailureReporter>([](ServiceContainer& c) {
        return std::make_shared<OperationFailureReporter>(Get<IShowMessageDialogService>(c),
                                                          Core::GetLogger(OperationFailureReporter::LoggerCategory));
    });
    // Forwards to the registration above instead of building a second reporter. Code asking for
    // the interface and code asking for the class, such as the preset save notifier, thus share
    // one object.
    c.AddSingleton<IOperationFailureReporter>([](ServiceContainer& c) { return Get<OperationFailureReporter>(c); });
    c.AddSingleton<Ulzo::Presets::IConfirmationPrompt>([owner](ServiceContainer& c) {
        return std::make_shared<Ulzo::Dialogs::DialogConfirmationPrompt>(Get<IShowMessageDialogService>(c), owner);
    });
    c.AddSingleton<Ulzo::Presets::IPresetSaveErrorNotifier>([owner](ServiceContainer& c) {
        return std::make_shared<Ulzo::Dialogs::DialogPresetSaveErrorNotifier>(Get<OperationFailureReporter>(c), owner);
    });
}

// Registers what opens windows and file pickers. The lambda for IShowWindowService needs the
// locations services, the about factory, the executor and EditorFactory, all of which are added by
// later functions.
void AddWindowServices(ServiceContainer& c, const CompositionOptions& options) {
    const auto mainWindow = options.MainWindow;
    // Stored as a shared_ptr to a std::function because the container hands out shared pointers;
    // users dereference it to get the function. The main window is looked up on each call, so a
    // provider is made for the window that exists then. An empty function or a null window gives a
    // null provider.
    c.AddInstance<StorageProviderFactory>(
        std::make_shared<StorageProviderFactory>([mainWindow]() -> std::shared_ptr<Ulzo::Services::IStorageProvider> {
            QWidget* window = mainWindow ? mainWindow() : nullptr;
            if (!window) return nullptr;
            return std::make_shared<ServicesQt::QtStorageProvider>(window);
        }));
    const auto editorWindowFactory = options.EditorWindowFactory;
    c.AddSingleton<AppViewModels::IShowWindowService>([mainWindow, editorWindowFactory](ServiceContainer& c) {
        using LocationsView = EditorWindows::LocationsEditorView;
        // These services are resolved once, when the window service is built, and held by the
        // lambda, so opening the editor later needs no access to the container. The lambda takes
        // the owner as an argument because the main window is known only at that time.
        auto locationsEditor = [locations = Get<LocationsView::ViewModel::ILocationsDataService>(c),
                                dialogs = Get<LocationsView::ViewModel::IShowMessageDialogService>(c),
                                exchange = Get<LocationsView::ViewModel::ILocationsExchangeService>(c),
                                reporter = Get<LocationsView::ViewModel::IOperationFailureReporter>(c),
                                executor = Get<LocationsView::ViewModel::BackgroundExecutor>(c)](QWidget* owner) -> QWidget* {
            // Returned as a raw pointer on purpose: ShowWindowService::ShowModal marks the window
            // to delete itself when closed.
            return new LocationsView(locations, dialogs, exchange, reporter, executor, owner);
        };
        // Both std::function objects are copied into the service by the dereference. Resolving
        // EditorFactory builds only the function, not the editor's view model. That matters
        // because the view model needs MainViewModel, which itself needs this window service.
        return std::make_shared<ShowWindowService>(
            *Get<StorageProviderFactory>(c), *Get<EditorFactory>(c), std::move(locationsEditor),
            Get<AppViewModels::IAboutDialogFactory>(c), mainWindow, editorWindowFactory);
    });
    // The study view models ask for the narrower interface and get the same window service as the
    // shell, converted to its base.
    c.AddSingleton<Ulzo::Presets::IStudyDialogService>(
        [](ServiceContainer& c) { return Get<AppViewModels::IShowWindowService>(c); });
}

// Registers the settings, recent files, locations, update check, about dialog and preset services.
// The logger categories are plain strings and need not match the namespaces of the classes;
// anything that filters by category depends on their exact text.
void AddReferenceData(ServiceContainer& c) {
    using Ulzo::Services::IAppDataService;
    c.AddSingleton<Ulzo::Presets::ILocationsDataService>([](ServiceContainer& c) {
        return std::make_shared<Ulzo::Presets::LocationsDataService>(
            *Get<IAppDataService>(c),
            Core::GetLogger("Vantel.AppServices.SwissEph.ReferenceData.LocationsDataService"));
    });
    c.AddSingleton<Ulzo::Presets::ILocationsExchangeService>(
        [](ServiceContainer&) { return std::make_shared<Ulzo::Presets::LocationsExchangeService>(); });
    // The four file services differ only in their types and category, so they share one helper.
    // Each gets the same BackgroundExecutor singleton, which AddStudyServices registers later.
    AddFileService<Ulzo::Services::IRecentFilesManager, Ulzo::Services::RecentFilesManager>(
        c, "Vantel.AppServices.Core.RecentFilesManager");
    AddFileService<Ulzo::Services::IThemeSettingsService, Ulzo::Services::ThemeSettingsService>(
        c, "Vantel.Infrastructure.ThemeSettingsService");
    AddFileService<Ulzo::Services::IExportSettingsService, Ulzo::Services::ExportSettingsService>(
        c, "Vantel.Infrastructure.ExportSettingsService");
    AddFileService<Ulzo::Services::IWindowLayoutService, Ulzo::Services::WindowLayoutService>(
        c, "Vantel.Infrastructure.WindowLayoutService");
    c.AddSingleton<WorkspaceModels::IDefaultSettingsService>([](ServiceContainer& c) {
        return std::make_shared<WorkspaceModels::DefaultSettingsService>(*Get<IAppDataService>(c));
    });
    // The client is given product and version as one string: a version of 1.2.0 would make it
    // Ulzo/1.2.0.
    c.AddSingleton<Ulzo::Services::IHttpClient>([](ServiceContainer&) {
        return std::make_shared<Ulzo::Services::CurlHttpClient>(std::string("Ulzo/") +
                                                                Ulzo::Services::ApplicationVersion::Get());
    });
    c.AddSingleton<Ulzo::Services::IUpdateCheckService>([](ServiceContainer& c) {
        return std::make_shared<Ulzo::Services::UpdateCheckService>(
            Get<Ulzo::Services::IHttpClient>(c), Ulzo::Services::DeploymentSettings::FromBuild(), "ulzo",
            Ulzo::Services::ApplicationVersion::Get(), Core::GetLogger("Vantel.Infrastructure.UpdateCheckService"));
    });
    // Passes the function itself instead of resolving the view model from the container. Replacing
    // the BasicAboutDialogViewModel registration further down would therefore not change what this
    // dialog shows.
    c.AddSingleton<AppViewModels::IAboutDialogFactory>(
        [](ServiceContainer&) { return std::make_shared<BasicAboutDialogFactory>(&NewAboutDialogViewModel); });

    // The two lambdas below keep this reference and use it after the function has returned, so
    // Options() has to return an object that stays alive, not a temporary.
    const auto& presetFormats = Ulzo::Presets::SharedPresetSerialization::Options();
    // The two preset managers differ in their preset type, name and boolean argument. They share
    // the prompt, the save error notifier and the executor.
    c.AddSingleton<Ulzo::Presets::IPresetManager<SelectableBodiesPreset>>([&presetFormats](ServiceContainer& c) {
        return PresetServiceCollectionExtensions::AddPresetManager<SelectableBodiesPreset>(
            *Get<IAppDataService>(c), "SelectableBodiesPresets", presetFormats.ListOf<SelectableBodiesPreset>(), false,
            Get<Ulzo::Presets::IConfirmationPrompt>(c), Get<Ulzo::Presets::IPresetSaveErrorNotifier>(c),
            Get<Ulzo::Services::BackgroundExecutor>(c));
    });
    c.AddSingleton<Ulzo::Presets::IPresetManager<EphemerisPreset>>([&presetFormats](ServiceContainer& c) {
        return PresetServiceCollectionExtensions::AddPresetManager<EphemerisPreset>(
            *Get<IAppDataService>(c), "EphemerisPresets", presetFormats.ListOf<EphemerisPreset>(), true,
            Get<Ulzo::Presets::IConfirmationPrompt>(c), Get<Ulzo::Presets::IPresetSaveErrorNotifier>(c),
            Get<Ulzo::Services::BackgroundExecutor>(c));
    });
}

// Registers the services behind the studies and two bundles of them: ViewModelServices for the
// view models and StudyViewServices for the views. Both bundles draw on the same singletons, so a
// view and its view model report to the same activity service and use the same clipboard service.
void AddStudyServices(ServiceContainer& c, const CompositionOptions& options) {
    using ViewModelServices = Ulzo::StudyViewModels::ViewModelServices;
    c.AddSingleton<WorkspaceViewModels::IWorkspaceRepository>([](ServiceContainer& c) {
        return std::make_shared<WorkspaceViewModels::WorkspaceRepository>(
            Get<WorkspaceModels::IDefaultSettingsService>(c), Get<ViewModelServices>(c));
    });
    // applicationDirPath() needs a running QCoreApplication, so this service must not be resolved
    // before the application object exists.
    c.AddSingleton<Ulzo::Services::IDocumentHandlerService>([](ServiceContainer&) {
        return std::make_shared<ServicesQt::DocumentHandlerService>(ServicesQt::DocumentHandlerService::ForDeployment(
            Ulzo::Services::DeploymentSettings::FromBuild().DocumentationAddress(
                Ulzo::Services::ProductIdentity::ProductSlug),
            QCoreApplication::applicationDirPath().toStdString()));
    });
    c.AddSingleton<Ulzo::Services::IUiDispatcher>(
        [](ServiceContainer&) { return std::make_shared<ServicesQt::QtUiDispatcher>(); });
    c.AddSingleton<Ulzo::Services::BackgroundExecutor>(
        [](ServiceContainer&) { return std::make_shared<Ulzo::Services::BackgroundExecutor>(); });
    c.AddSingleton<Ulzo::Services::IActivityReportingService>([](ServiceContainer& c) {
        return std::make_shared<Ulzo::Services::ActivityReportingService>(Get<Ulzo::Services::IUiDispatcher>(c));
    });
    c.AddSingleton<Ulzo::Records::IRecordsExporterService>(
        [](ServiceContainer&) { return std::make_shared<Ulzo::Records::RecordsExporterService>(); });
    const auto mainWindow = options.MainWindow;
    // The window serves only as a condition here: without a main window the provider yields null,
    // otherwise it returns the clipboard of the whole application. The provider function is tested
    // before it is called, as calling an empty std::function throws.
    c.AddInstance<ClipboardProvider>(std::make_shared<ClipboardProvider>([mainWindow]() -> QClipboard* {
        if (!mainWindow || !mainWindow()) return nullptr;
        return QApplication::clipboard();
    }));
    c.AddSingleton<Ulzo::Services::IClipboardService>(
        [](ServiceContainer& c) { return std::make_shared<ServicesQt::ClipboardService>(*Get<ClipboardProvider>(c)); });
    c.AddInstance<Ulzo::Presets::RecordStudyCapabilities>(
        std::make_shared<Ulzo::Presets::RecordStudyCapabilities>(Ulzo::Presets::RecordStudyCapabilities{false, false}));
    // The arguments are matched by position, so a new dependency must go in at the same place here
    // and in the constructor.
    c.AddSingleton<ViewModelServices>([mainWindow](ServiceContainer& c) {
        auto services = std::make_shared<ViewModelServices>(
            Get<FailureReporting::IShowMessageDialogService>(c), Get<Ulzo::Presets::IStudyDialogService>(c),
            Get<Ulzo::Services::IActivityReportingService>(c), Get<Ulzo::Records::IRecordsExporterService>(c),
            Get<Ulzo::Services::IClipboardService>(c), Get<Ulzo::Presets::ILocationsDataService>(c),
            Get<Ulzo::Presets::IPresetManager<EphemerisPreset>>(c),
            Get<Ulzo::Presets::IPresetManager<SelectableBodiesPreset>>(c),
            *Get<Ulzo::Presets::RecordStudyCapabilities>(c), Get<Core::LoggerFactory>(c),
            Get<FailureReporting::IOperationFailureReporter>(c), Get<Ulzo::Services::IUiDispatcher>(c),
            Get<Ulzo::Services::BackgroundExecutor>(c), Ulzo::StudyViewModels::DialogOwner(mainWindow));
        // Export settings come in through a setter rather than the constructor. Setting them
        // before the return means that nobody can get the shared object from the container without
        // them.
        services->SetExportSettings(Get<Ulzo::Services::IExportSettingsService>(c));
        return services;
    });
    // The values are filled in by position. DefaultGridLayoutFiles is registered only after this,
    // which works because the lambda runs later.
    c.AddSingleton<StudyViews::StudyViewServices>([mainWindow](ServiceContainer& c) {
        return std::make_shared<StudyViews::StudyViewServices>(StudyViews::StudyViewServices{
            Get<Ulzo::Services::IActivityReportingService>(c), Get<Ulzo::Services::IClipboardService>(c),
            Get<FailureReporting::IOperationFailureReporter>(c), Get<FailureReporting::IShowMessageDialogService>(c),
            Get<Ulzo::Services::IAppDataService>(c), Ulzo::StudyViewModels::DialogOwner(mainWindow),
            Get<Ulzo::StudyLayouts::DefaultGridLayoutFiles>(c), Get<Ulzo::Services::BackgroundExecutor>(c),
            Get<Ulzo::Services::IExportSettingsService>(c)});
    });
    c.AddSingleton<Ulzo::StudyLayouts::DefaultGridLayoutFiles>([](ServiceContainer& c) {
        return std::make_shared<Ulzo::StudyLayouts::DefaultGridLayoutFiles>(
            Get<Ulzo::Services::IAppDataService>(c), Get<Ulzo::Services::BackgroundExecutor>(c),
            Core::GetLogger("Vantel.Controls.SwissEph.Services.DataGridLayoutManager"));
    });
    // Registered under the class and, below, under its interface. The second registration forwards
    // to the first, so code opening the gate and code waiting on it deal with one object; building
    // another there would separate them.
    c.AddSingleton<Ulzo::Services::StartupDataGate>(
        [](ServiceContainer&) { return std::make_shared<Ulzo::Services::StartupDataGate>(); });
    c.AddSingleton<Ulzo::Services::IStartupDataGate>(
        [](ServiceContainer& c) { return Get<Ulzo::Services::StartupDataGate>(c); });
}

// What the main view model asks of the desktop.
AppViewModels::ShellPlatform DesktopPlatform(const CompositionOptions& options) {
    // Each member is a plain function, which keeps direct Qt desktop calls on this side.
    AppViewModels::ShellPlatform platform;
    // The function defined below the unnamed namespace and declared in the header, so the view
    // model and outside callers switch the theme the same way.
    platform.ApplyThemeVariant = ApplyThemeVariant;
    // Asks Qt for the active modal widget, so it also covers the windows opened by
    // ShowWindowService, which are application-modal while shown.
    platform.IsAnyModalDialogOpen = [] { return QApplication::activeModalWidget() != nullptr; };
    // fromStdString reads the bytes as UTF-8, so the address must be given in that encoding.
    platform.OpenUrl = [](const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); };
    platform.DialogOwner = Ulzo::StudyViewModels::DialogOwner(options.MainWindow);
    return platform;
}

void AddShellViewModels(ServiceContainer& c, const CompositionOptions& options) {
    // The platform is assembled at registration and kept in the lambda. It holds functions, so no
    // main window has to exist yet.
    c.AddSingleton<AppViewModels::MainViewModel>([platform = DesktopPlatform(options)](ServiceContainer& c) {
        return std::make_shared<AppViewModels::MainViewModel>(
            Get<FailureReporting::IShowMessageDialogService>(c), Get<AppViewModels::IShowWindowService>(c),
            Get<WorkspaceViewModels::IWorkspaceRepository>(c), Get<Ulzo::Services::IRecentFilesManager>(c),
            Get<Ulzo::Services::IDocumentHandlerService>(c), Get<Ulzo::Services::IActivityReportingService>(c),
            Get<Ulzo::Services::IThemeSettingsService>(c),
            Core::GetLogger(AppViewModels::MainViewModel::LoggerCategory),
            Get<FailureReporting::IOperationFailureReporter>(c), Get<Ulzo::Services::IStartupDataGate>(c),
            Get<Ulzo::Services::BackgroundExecutor>(c), platform);
    });
    // Transient, so each opening of the editor starts with a fresh view model instead of the state
    // left by the last one. It works on the workspace of the single MainViewModel, read when the
    // editor is created.
    c.AddTransient<AppViewModels::DefaultSettingsEditorViewModel>([](ServiceContainer& c) {
        return std::make_shared<AppViewModels::DefaultSettingsEditorViewModel>(
            Get<WorkspaceModels::IDefaultSettingsService>(c),
            Get<AppViewModels::MainViewModel>(c)->WorkspaceViewModel(),
            Get<FailureReporting::IShowMessageDialogService>(c), Get<FailureReporting::IOperationFailureReporter>(c),
            Get<Ulzo::Services::BackgroundExecutor>(c));
    });
    c.AddSingleton<EditorFactory>([](ServiceContainer& c) {
        // Resolves the view model on each call, not when the function is built; this breaks the
        // circle from MainViewModel through the window service and the editor back to
        // MainViewModel. The container stores this function, so a strong pointer to the container
        // inside it would keep both alive forever. Once the container is gone, lock() returns null
        // and the call throws.
        return std::make_shared<EditorFactory>([weak = Weak(c)] {
            auto container = weak.lock();
            if (!container) throw InvalidOperationException("The service container has been released.");
            return Get<AppViewModels::DefaultSettingsEditorViewModel>(*container);
        });
    });
    c.AddTransient<Ulzo::Dialogs::BasicAboutDialogViewModel>(
        [](ServiceContainer&) { return NewAboutDialogViewModel(); });
}

}  // namespace

// Acts on the single ApplicationResources instance, so the change applies to the process and not
// to one container. True selects Dark, false Light.
void ApplyThemeVariant(bool dark) {
    DialogServices::ApplicationResources::Instance().SetActualThemeVariant(dark ? DialogServices::ThemeVariant::Dark
                                                                                : DialogServices::ThemeVariant::Light);
}

std::shared_ptr<ServiceContainer> BuildServices(const CompositionOptions& options) {
    // Has to be owned by a shared_ptr before the Add functions run: Weak uses weak_from_this,
    // which gives an empty pointer for an object without such an owner, and the editor function
    // would then throw on every call.
    auto container = std::make_shared<ServiceContainer>();
    AddPlatformServices(*container, options);
    AddDialogServices(*container, options);
    AddWindowServices(*container, options);
    AddReferenceData(*container);
    AddStudyServices(*container, options);
    AddShellViewModels(*container, options);
    return container;
}

}  // namespace Ulzo::Composition
