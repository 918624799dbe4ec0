/*
 * Checks what the study view model tells its listeners through Qt signals. The first test looks
 * each property up by name in the meta-object, spies on the NOTIFY signal found there and writes
 * the same value twice through the setter. The second connects to named signals and compares the
 * order in which they arrive, then disposes the view model and writes once more.
 */
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "StudyViewModelTestSupport.h"

using namespace StudyTest;

namespace {

int NotifyCount(QSignalSpy& spy) { return static_cast<int>(spy.count()); }

}  // namespace

// Each property's NOTIFY signal is the one its setter raises: once for a
// change, never for a write of the value it already holds. The views behind
// the settings and run interfaces hear of the change too.
TEST(StudyPropertySignals, EachWriteRaisesItsPropertysSignalOnceAndARepeatNone) {
    // The property is the name known to the meta-object. The write must set a value the fresh
    // study does not already hold, or the first write would raise nothing and the count would stay
    // 0.
    struct Case {
        const char* property;
        std::function<void(TestStudyViewModel&)> write;
    };
    // Both writes of the location case must pass this one object. Locations are compared by
    // object, so one made inside the lambda would count as a change each time.
    const auto place = std::make_shared<SE::Location>("Elsewhere", "UTC", 1, 2, 3);
    const std::vector<Case> cases = {
        {"StartDateTime", [](TestStudyViewModel& vm) { vm.SetStartDateTime(SE::MakeLocalDateTime(2024, 1, 2)); }},
        {"EndDateTime", [](TestStudyViewModel& vm) { vm.SetEndDateTime(SE::MakeLocalDateTime(2030, 1, 2)); }},
        {"StartTime", [](TestStudyViewModel& vm) { vm.SetStartTime(SE::Ticks(36'000'000'000)); }},
        {"Interval", [](TestStudyViewModel& vm) { vm.SetInterval(7); }},
        {"TimeUnit", [](TestStudyViewModel& vm) { vm.SetTimeUnit(SE::TimeUnit::Months); }},
        {"TimeScale", [](TestStudyViewModel& vm) { vm.SetTimeScale(SE::TimeScale::Tt); }},
        {"KeepClockTime", [](TestStudyViewModel& vm) { vm.SetKeepClockTime(true); }},
        {"ZodiacSystem", [](TestStudyViewModel& vm) { vm.SetZodiacSystem(SE::ZodiacSystem::Sidereal); }},
        {"ReferencePlane", [](TestStudyViewModel& vm) { vm.SetReferencePlane(SE::ReferencePlane::Equatorial); }},
        {"SelectedLocation", [place](TestStudyViewModel& vm) { vm.SetSelectedLocation(place); }},
        {"IsLocked", [](TestStudyViewModel& vm) { vm.SetIsLocked(true); }},
        {"IsRunComplete", [](TestStudyViewModel& vm) { vm.SetIsRunComplete(true); }},
        {"PercentComplete", [](TestStudyViewModel& vm) { vm.SetPercentComplete(40); }},
        {"RecordCount", [](TestStudyViewModel& vm) { vm.SetRecordCount("12"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        Harness h;
        auto vm = h.Make();
        const QMetaObject& meta = *vm->metaObject();
        const int index = meta.indexOfProperty(c.property);
        // indexOfProperty gives -1 for an unknown name. The fatal assertion leaves the whole test,
        // so the cases after it do not run.
        ASSERT_GE(index, 0);
        const QMetaProperty property = meta.property(index);
        ASSERT_TRUE(property.hasNotifySignal());
        EXPECT_EQ(property.notifySignal().name(), QByteArray(c.property) + "Changed");
        QSignalSpy changed(vm.get(), property.notifySignal());
        // Views are only required to hear at least once, as one write may notify them of more than
        // the property itself.
        QSignalSpy viewsHeard(&vm->Notifier(), &VM::ChangeNotifier::Changed);
        c.write(*vm);
        EXPECT_EQ(NotifyCount(changed), 1);
        EXPECT_GT(NotifyCount(viewsHeard), 0);
        c.write(*vm);
        EXPECT_EQ(NotifyCount(changed), 1);
    }
}

// What the workspace and the studies list watch arrives as signals, in the
// order of the changes, and a disposed study tells nobody of its plane any more.
TEST(StudyPropertySignals, WorkspaceFlagsArriveInOrderAndDisposalEndsThePlaneSignal) {
    Harness h;
    auto vm = h.Make();
    std::vector<std::string> named;
    // Makes a slot for each signal. It keeps the name as a pointer, which is sound because the
    // callers pass string literals.
    const auto record = [&](const char* name) { return [&named, name] { named.emplace_back(name); }; };
    QObject::connect(vm.get(), &TestStudyViewModel::NameChanged, record("Name"));
    QObject::connect(vm.get(), &TestStudyViewModel::IsDirtyChanged, record("IsDirty"));
    QObject::connect(vm.get(), &TestStudyViewModel::IsLockedChanged, record("IsLocked"));
    QObject::connect(vm.get(), &TestStudyViewModel::IsRunningChanged, record("IsRunning"));
    vm->SetName("Renamed");
    vm->SetIsLocked(true);
    vm->SetIsRunning(true);
    vm->SetIsRunning(false);
    // IsDirty arrives once, with the rename: the study is already dirty when the later writes
    // come. IsRunning arrives twice, for true and for false.
    EXPECT_EQ(named, (std::vector<std::string>{"Name", "IsDirty", "IsLocked", "IsRunning", "IsRunning"}));

    // The spy is connected before Dispose, so a count of 0 covers both the disposal and the write
    // after it.
    QSignalSpy plane(vm.get(), &TestStudyViewModel::ReferencePlaneChanged);
    vm->Dispose();
    vm->SetReferencePlane(SE::ReferencePlane::Equatorial);
    EXPECT_EQ(NotifyCount(plane), 0);
}
