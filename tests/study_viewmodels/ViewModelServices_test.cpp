/*
 * Checks the bundle of services that study view models are built with: what it supplies when a
 * collaborator is missing, what it refuses, and that the ephemeris bundle inside it shares its
 * services. The tests wire it from a Harness of fakes, so a service that comes back can be
 * compared by pointer with the one put in. The last test sets two bundles side by side and drives
 * a study on one of them, to show that its dialog reaches its own fakes and window and not the
 * other's.
 */
#include <gtest/gtest.h>

#include "StudyViewModelTestSupport.h"
#include "study_viewmodels/DialogOwner.h"

using namespace StudyTest;
using Ulzo::StudyViewModels::DialogOwner;

namespace {

// Passing false leaves the reporter null. The executor and the dialog owner are left to their
// defaults here; the two-bundle test passes both itself.
std::shared_ptr<VM::ViewModelServices> MakeServices(Harness& h, bool withReporter) {
    return std::make_shared<VM::ViewModelServices>(
        h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations, h.ephemerisPresets, h.bodyPresets,
        Ulzo::Presets::RecordStudyCapabilities{}, nullptr,
        withReporter ? std::shared_ptr<Ulzo::FailureReporting::IOperationFailureReporter>(h.reporter) : nullptr,
        h.dispatcher);
}

// A window only by address: the owner is handed on, never used, and these
// tests run without an application object to build a real one.
QWidget* SomeWindow() {
    // Four static ints give four distinct non-null addresses. The index wraps, so a fifth call
    // returns the first address again, but two calls in a row differ, which the two-bundle test
    // needs.
    static int places[4];
    static int next = 0;
    return reinterpret_cast<QWidget*>(&places[next++ % 4]);
}

}  // namespace

TEST(ViewModelServices, WithoutReporterOrLoggerStillShowsFailureDialogs) {
    Harness h;
    auto services = MakeServices(h, false);
    ASSERT_NE(services->FailureReporter(), nullptr);
    // The dialog is expected as soon as this returns: nothing pumps the dispatcher before the
    // checks.
    services->FailureReporter()->ReportAsync(std::make_exception_ptr(std::runtime_error("boom")), "saving the workspace",
                                             nullptr);
    ASSERT_EQ(h.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(h.dialogs->Dialogs[0].Title, "Error");
    EXPECT_EQ(h.dialogs->Dialogs[0].Message, "The following error occurred while saving the workspace:\r\nboom");
}

TEST(ViewModelServices, EphemerisBundleIsBuiltOnceAndCarriesTheSameServices) {
    Harness h;
    auto services = MakeServices(h, true);
    const auto& first = services->EphemerisServices();
    EXPECT_EQ(first.get(), services->EphemerisServices().get());
    EXPECT_EQ(first->FailureReporter(), services->FailureReporter());
    EXPECT_EQ(first->LocationsDataService(), services->LocationsDataService());
    EXPECT_EQ(first->UiDispatcher(), services->UiDispatcher());
}

TEST(ViewModelServices, CapabilitiesAreRequired) {
    Harness h;
    // The first test builds a bundle with the same two null arguments, so the missing capabilities
    // alone account for the exception.
    EXPECT_THROW(VM::ViewModelServices(h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations,
                                       h.ephemerisPresets, h.bodyPresets, std::nullopt, nullptr, nullptr, h.dispatcher),
                 Ulzo::Core::ArgumentException);
}

TEST(DialogOwner, IsNoneUntilAMainWindowIsKnown) {
    // The three cases are no lookup at all, a lookup that finds nothing yet, and one that finds a
    // window.
    EXPECT_EQ(DialogOwner().MainWindow(), nullptr);
    EXPECT_EQ(DialogOwner([] { return static_cast<QWidget*>(nullptr); }).MainWindow(), nullptr);
    QWidget* const window = SomeWindow();
    EXPECT_EQ(DialogOwner([window] { return window; }).MainWindow(), window);
}

// Two compositions in one process: each study sees only the bundle it was
// built with, its dialogs, its clipboard and its window.
TEST(ViewModelServices, TwoBundlesInOneProcessKeepTheirOwnServices) {
    Harness first, second;
    QWidget* const firstWindow = SomeWindow();
    QWidget* const secondWindow = SomeWindow();
    const auto bundle = [](Harness& h, QWidget* window) {
        return std::make_shared<VM::ViewModelServices>(
            h.dialogs, h.studyDialogs, h.activity, h.exporter, h.clipboard, h.locations, h.ephemerisPresets,
            h.bodyPresets, Ulzo::Presets::RecordStudyCapabilities{}, nullptr, h.reporter, h.dispatcher, h.executor,
            DialogOwner([window] { return window; }));
    };
    first.services = bundle(first, firstWindow);
    second.services = bundle(second, secondWindow);
    // Both bundles exist by now, so a window kept once for the process would show here as
    // secondWindow.
    EXPECT_EQ(first.services->EphemerisServices()->DialogOwner().MainWindow(), firstWindow);
    EXPECT_EQ(second.services->EphemerisServices()->ClipboardService(), second.clipboard);

    // The record is there before the study is made, and the pending work is run before unlocking,
    // so that the unlock has a loaded record to ask about.
    second.study->Records.push_back(ScriptedStudy::MakeRecord(1));
    auto study = second.Make();
    second.dispatcher->RunPending();
    study->UnlockStudyCmd().Execute();
    EXPECT_TRUE(first.dialogs->Dialogs.empty());
    ASSERT_EQ(second.dialogs->Dialogs.size(), 1u);
    EXPECT_EQ(second.dialogs->Dialogs[0].Title, "Confirmation Request");
    EXPECT_EQ(second.dialogs->Owners[0], secondWindow);
}
