/*
 * Builds records and in-memory fakes for tests of study views and grids. FakeViewServices creates
 * one clipboard and one reporter and shares both with each Views result, so a test can hand the
 * services to a view and afterwards read from the same fakes what the view did. LayoutStudy holds
 * a replaceable layout in the same spirit.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "failure_reporting/IOperationFailureReporter.h"
#include "records/Record.h"
#include "services/IClipboardService.h"
#include "study_layouts/IDataGridLayoutHolder.h"
#include "study_views/StudyViewServices.h"

namespace StudyViewsTest {

using Ulzo::Records::Record;

// A record at a local wall-clock time, with its metric cells.
inline Record RecordAt(int year, unsigned month, unsigned day, int hour, std::vector<std::string> metrics) {
    using namespace std::chrono;
    const auto local = local_days{std::chrono::year{year} / month / day} + hours{hour};
    const Ulzo::EphemerisEngine::LocalDateTime ticks{
        duration_cast<Ulzo::EphemerisEngine::Ticks>(local.time_since_epoch())};
    // The same calendar fields serve as UTC and as local time, with no zone conversion: hour 6
    // gives 06:00 in both.
    return Record(Ulzo::EphemerisEngine::DateTimeUTC(year, static_cast<int>(month), static_cast<int>(day), hour, 0, 0),
                  ticks, Ulzo::Records::RecordType::GeocentricEphemeris, "Geocentric", std::move(metrics));
}

class FakeClipboard : public Ulzo::Services::IClipboardService {
public:
    void SetText(const std::string& value) override {
        // Throws before the assignment, so a failed copy leaves the earlier text in place.
        if (fail) throw std::runtime_error("clipboard busy");
        text = value;
    }
    std::string text;
    bool fail = false;
};

// Keeps reports in lists and returns finished futures, so callers never wait. ReportAsync adds
// only an operation while ReportMessageAsync adds to both lists, so their indexes can drift: after
// one call of each, messages[0] belongs to operations[1].
class RecordingReporter : public Ulzo::FailureReporting::IOperationFailureReporter {
public:
    QFuture<void> ReportAsync(std::exception_ptr, const std::string& operation, QWidget*) override {
        operations.push_back(operation);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation, QWidget*,
                                     std::exception_ptr) override {
        messages.push_back(message);
        operations.push_back(operation);
        return QtFuture::makeReadyFuture();
    }
    void Log(const std::string&, const std::string&, std::exception_ptr) override {}
    std::vector<std::string> messages;
    std::vector<std::string> operations;
};

// The fake services a study view or records grid is built with.
struct FakeViewServices {
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<RecordingReporter> reporter = std::make_shared<RecordingReporter>();
    Ulzo::StudyViews::StudyViewServices Views() const {
        Ulzo::StudyViews::StudyViewServices views;
        views.Clipboard = clipboard;
        views.FailureReporter = reporter;
        return views;
    }
};

class LayoutStudy : public Ulzo::StudyLayouts::IDataGridLayoutHolder {
public:
    using Layout = Ulzo::StudyLayouts::DataGridLayout;
    std::shared_ptr<Layout> DataGridLayout() const override { return layout; }
    void SetDataGridLayout(std::shared_ptr<Layout> value) override { layout = std::move(value); }
    // Starts with a default layout, so the getter returns null only after a test has set null.
    std::shared_ptr<Layout> layout = std::make_shared<Layout>();
};

}  // namespace StudyViewsTest
