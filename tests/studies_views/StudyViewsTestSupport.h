/*
 * Supplies the records and fake services that the view tests build on. The fakes keep what they
 * are given in public members, so a test hands them to a view, acts on the view and then reads the
 * members back.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "services/AppServices/IClipboardService.h"
#include "studies/views/StudyViewServices.h"
#include "studies/layouts/IDataGridLayoutHolder.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "records/Record.h"

namespace StudyViewsTest {

using Vantel::RecordGenerators::Records::Record;

// A record at a local wall-clock time, with its metric cells.
inline Record RecordAt(int year, unsigned month, unsigned day, int hour, std::vector<std::string> metrics) {
    using namespace std::chrono;
    // The same digits are also passed as the UTC time below, so a record's local and UTC times
    // read alike, as if the place had no offset.
    const auto local = local_days{std::chrono::year{year} / month / day} + hours{hour};
    // Ticks count from 1970-01-01 00:00 on the local clock: 2024-01-01 at hour 0 is 19723 days'
    // worth.
    const Vantel::SwissEphemeris::LocalDateTime ticks{
        duration_cast<Vantel::SwissEphemeris::Ticks>(local.time_since_epoch())};
    return Record(Vantel::SwissEphemeris::DateTimeUTC(year, static_cast<int>(month), static_cast<int>(day), hour, 0, 0),
                  ticks, Vantel::RecordGenerators::Records::RecordType::GeocentricEphemeris, "Geocentric",
                  std::move(metrics));
}

class FakeClipboard : public Vantel::AppServices::Core::IClipboardService {
public:
    void SetTextAsync(const std::string& value) override {
        // Throws before storing, so a failed copy leaves the earlier text in place.
        if (fail) throw std::runtime_error("clipboard busy");
        text = value;
    }
    std::string text;
    bool fail = false;
};

class RecordingReporter : public Vantel::MessageDialogs::Services::Interfaces::IOperationFailureReporter {
public:
    QFuture<void> ReportAsync(std::exception_ptr, const std::string& operation, QWidget*) override {
        // The exception and the widget are dropped, and the future is already finished, so a
        // caller need not wait for an event loop.
        operations.push_back(operation);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation, QWidget*,
                                     std::exception_ptr) override {
        messages.push_back(message);
        operations.push_back(operation);
        return QtFuture::makeReadyFuture();
    }
    // Logged entries are not kept, so the two lists hold reports alone.
    void Log(const std::string&, const std::string&, std::exception_ptr) override {}
    std::vector<std::string> messages;
    std::vector<std::string> operations;
};

// The fake services a study view or records grid is built with.
struct FakeViewServices {
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    // The view gets the same objects this struct holds, which is how a test sees what the view did
    // with them. Services not set here keep their defaults.
    Vantel::Controls::SwissEph::StudyViewServices Views() const {
        Vantel::Controls::SwissEph::StudyViewServices views;
        views.Clipboard = clipboard;
        views.FailureReporter = reporter;
        return views;
    }
};

class LayoutStudy : public Vantel::Controls::SwissEph::Services::IDataGridLayoutHolder {
public:
    using Layout = Vantel::PresentationServices::Services::DataGridLayout;
    std::shared_ptr<Layout> DataGridLayout() const override { return layout; }
    void SetDataGridLayout(std::shared_ptr<Layout> value) override { layout = std::move(value); }
    // Starts as a default layout, not null; the setter swaps the pointer, so earlier holders keep
    // the old layout.
    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
};

}  // namespace StudyViewsTest
