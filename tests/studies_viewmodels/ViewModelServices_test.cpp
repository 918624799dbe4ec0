/*
 * Checks how the study view models get their services: from a bundle built by hand, or through
 * static providers that the host assigns. The bundle fills in a failure reporter when given none,
 * refuses to be built without capabilities, and hands its own services on to a nested bundle. The
 * providers are process-wide state, so each test that sets one puts it back to null before it
 * ends.
 */
#include <gtest/gtest.h>

#include <typeindex>

#include "StudyViewModelTestSupport.h"
#include "studies/viewmodels/AmbientServices.h"
#include "studies/viewmodels/DialogOwner.h"

using namespace StudyTest;
using Vantel::Controls::SwissEph::AmbientServices;
using Vantel::Controls::SwissEph::DialogOwner;

namespace {

std::shared_ptr<VM::ViewModelServices> MakeServices(Harness& h, bool withReporter) {
    return std::make_shared<VM::ViewModelServices>(
        h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations, h.ephemerisPresets, h.bodyPresets,
        Vantel::AppServices::SwissEph::RecordStudyCapabilities{}, nullptr,
        withReporter ? std::shared_ptr<Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter>(h.reporter)
                     : nullptr,
        h.dispatcher);
}

}  // namespace

TEST(ViewModelServices, WithoutReporterOrLoggerStillShowsFailureDialogs) {
    Harness h;
    auto services = MakeServices(h, false);
    ASSERT_NE(services->FailureReporter(), nullptr);
    services->FailureReporter()->ReportAsync(std::make_exception_ptr(std::runtime_error("boom")), "saving the workspace",
                                             nullptr);
    ASSERT_EQ(h.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(h.dialogs->Dialogs[0].Title, "Error");
    EXPECT_EQ(h.dialogs->Dialogs[0].Message, "The following error occurred while saving the workspace:\r\nboom");
}

TEST(ViewModelServices, EphemerisBundleIsBuiltOnceAndCarriesTheSameServices) {
    Harness h;
    auto services = MakeServices(h, true);
    // The addresses are compared, so a bundle rebuilt with equal contents on the second call would
    // fail.
    const auto& first = services->EphemerisServices();
    EXPECT_EQ(first.get(), services->EphemerisServices().get());
    EXPECT_EQ(first->FailureReporter(), services->FailureReporter());
    EXPECT_EQ(first->LocationsDataService(), services->LocationsDataService());
    EXPECT_EQ(first->UiDispatcher(), services->UiDispatcher());
}

TEST(ViewModelServices, CapabilitiesAreRequired) {
    Harness h;
    // MakeServices also passes null for the logger slot and, on request, for the reporter, and
    // that succeeds; the empty capabilities are what makes this call throw.
    EXPECT_THROW(VM::ViewModelServices(h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations,
                                       h.ephemerisPresets, h.bodyPresets, std::nullopt, nullptr, nullptr, h.dispatcher),
                 Vantel::ArgumentException);
}

TEST(ViewModelServices, ResolveFailsUntilTheProviderGivesABundle) {
    const std::string expected =
        "ViewModelServices.AmbientProvider has not been assigned. The hosting application's composition root must "
        "assign it when it builds the service container.";
    // No provider and a provider that returns null must fail with the same message. ADD_FAILURE
    // does not end the test, so the second case runs even if the first one fails.
    for (const bool assignedButEmpty : {false, true}) {
        VM::ViewModelServices::AmbientProvider = nullptr;
        if (assignedButEmpty) VM::ViewModelServices::AmbientProvider = [] { return std::shared_ptr<VM::ViewModelServices>{}; };
        try {
            VM::ViewModelServices::Resolve();
            ADD_FAILURE() << "Resolve should have failed";
        } catch (const Vantel::InvalidOperationException& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }
    Harness h;
    auto services = MakeServices(h, true);
    VM::ViewModelServices::AmbientProvider = [services] { return services; };
    EXPECT_EQ(VM::ViewModelServices::Resolve(), services);
    // The lambda owns a reference to the services, so leaving it assigned would keep them alive
    // after the test and let a later Resolve find them.
    VM::ViewModelServices::AmbientProvider = nullptr;
}

namespace {
struct OneServiceProvider final : Vantel::Controls::SwissEph::IServiceProvider {
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    // The pointer comes back untyped, so the type key alone says what it points to. A key other
    // than FakeClipboard gets null, which serves below as the service that is not registered.
    std::shared_ptr<void> GetService(std::type_index type) override {
        if (type == std::type_index(typeid(FakeClipboard))) return clipboard;
        return nullptr;
    }
};
}  // namespace

TEST(AmbientServices, AnswersFromTheAssignedProviderOnly) {
    AmbientServices::Provider = nullptr;
    EXPECT_THROW(AmbientServices::GetService<FakeClipboard>(), Vantel::InvalidOperationException);

    auto provider = std::make_shared<OneServiceProvider>();
    AmbientServices::Provider = provider;
    EXPECT_EQ(AmbientServices::GetService<FakeClipboard>(), provider->clipboard);
    // With a provider assigned, an unknown type is null for the optional lookup and an exception
    // for the required one; without a provider even the optional lookup throws.
    EXPECT_EQ(AmbientServices::GetService<FakeDialogs>(), nullptr);
    EXPECT_THROW(AmbientServices::GetRequiredService<FakeDialogs>(), Vantel::InvalidOperationException);
    AmbientServices::Provider = nullptr;
}

TEST(DialogOwner, IsNoneUntilAMainWindowIsKnown) {
    DialogOwner::MainWindowProvider = nullptr;
    EXPECT_EQ(DialogOwner::MainWindow(), nullptr);
    // A provider that answers null counts the same as no provider.
    DialogOwner::MainWindowProvider = [] { return static_cast<QWidget*>(nullptr); };
    EXPECT_EQ(DialogOwner::MainWindow(), nullptr);
    DialogOwner::MainWindowProvider = nullptr;
}
