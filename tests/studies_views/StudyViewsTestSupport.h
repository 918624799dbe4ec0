#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "services/AppServices/IClipboardService.h"
#include "studies/viewmodels/AmbientServices.h"
#include "studies/layouts/IDataGridLayoutHolder.h"
#include "library/PerformantCollection.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "records/Record.h"

namespace StudyViewsTest {

using Vantel::RecordGenerators::Records::Record;

// A record at a local wall-clock time, with its metric cells.
inline Record RecordAt(int year, unsigned month, unsigned day, int hour, std::vector<std::string> metrics) {
    using namespace std::chrono;
    const auto local = local_days{std::chrono::year{year} / month / day} + hours{hour};
    const Vantel::SwissEphemeris::LocalDateTime ticks{
        duration_cast<Vantel::SwissEphemeris::Ticks>(local.time_since_epoch())};
    return Record(Vantel::SwissEphemeris::DateTimeUTC(year, static_cast<int>(month), static_cast<int>(day), hour, 0, 0),
                  ticks, Vantel::RecordGenerators::Records::RecordType::GeocentricEphemeris, "Geocentric",
                  std::move(metrics));
}

class FakeClipboard : public Vantel::AppServices::Core::IClipboardService {
public:
    void SetTextAsync(const std::string& value) override {
        if (fail) throw std::runtime_error("clipboard busy");
        text = value;
    }
    std::string text;
    bool fail = false;
};

class RecordingReporter : public Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter {
public:
    void ReportAsync(std::exception_ptr, const std::string& operation, QWidget*) override { operations.push_back(operation); }
    void ReportMessageAsync(const std::string& message, const std::string& operation, QWidget*,
                            std::exception_ptr) override {
        messages.push_back(message);
        operations.push_back(operation);
    }
    void Log(const std::string&, const std::string&, std::exception_ptr) override {}
    std::vector<std::string> messages;
    std::vector<std::string> operations;
};

// Services by type for the controls that take theirs from AmbientServices.
class FakeServices : public Vantel::Controls::SwissEph::IServiceProvider {
public:
    std::shared_ptr<void> GetService(std::type_index type) override {
        const auto found = services.find(type);
        return found == services.end() ? nullptr : found->second;
    }
    template <class Interface, class T>
    void Add(std::shared_ptr<T> service) {
        services[std::type_index(typeid(Interface))] = std::static_pointer_cast<Interface>(service);
    }
    std::map<std::type_index, std::shared_ptr<void>> services;
};

// Installs the fake services for one test and removes them after it.
struct AmbientScope {
    AmbientScope() {
        clipboard = std::make_shared<FakeClipboard>();
        reporter = std::make_shared<RecordingReporter>();
        provider = std::make_shared<FakeServices>();
        provider->Add<Vantel::AppServices::Core::IClipboardService>(clipboard);
        provider->Add<Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter>(reporter);
        Vantel::Controls::SwissEph::AmbientServices::Provider = provider;
    }
    ~AmbientScope() { Vantel::Controls::SwissEph::AmbientServices::Provider.reset(); }
    std::shared_ptr<FakeClipboard> clipboard;
    std::shared_ptr<RecordingReporter> reporter;
    std::shared_ptr<FakeServices> provider;
};

class LayoutStudy : public Vantel::Controls::SwissEph::Services::IDataGridLayoutHolder {
public:
    using Layout = Vantel::PresentationServices::Services::DataGridLayout;
    std::shared_ptr<Layout> DataGridLayout() const override { return layout; }
    void SetDataGridLayout(std::shared_ptr<Layout> value) override { layout = std::move(value); }
    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
};

}  // namespace StudyViewsTest
