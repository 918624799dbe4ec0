/*
 * Test doubles for a location list, message dialogs, failure reports and saved settings. A test
 * fills public fields beforehand to steer a fake, runs the code under test, then reads what the
 * dialog, reporter and settings fakes recorded. The asynchronous methods do their work before they
 * return and hand back a finished future, so a caller's continuation needs no real dialog to
 * close. A whileShowing hook lets a test act in the middle of a dialog or of a reported exception.
 */
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ephemeris/Location.h"
#include "failure_reporting/IOperationFailureReporter.h"
#include "failure_reporting/IShowMessageDialogService.h"
#include "presets/ICollectionDataService.h"
#include "presets/RecordStudyCapabilities.h"
#include "workspace_models/IDefaultSettingsService.h"

namespace ShellAppTests {

using Ulzo::FailureReporting::MessageDialogResponse;

// Load leaves items as the test filled it, and Save returns its argument without touching items,
// so a saved list does not appear in Items() by itself.
struct FakeLocations final : Ulzo::Presets::ICollectionDataService<Ulzo::EphemerisEngine::Location> {
    Ulzo::Presets::ReferenceListModel<Ulzo::EphemerisEngine::Location> items;
    Ulzo::Presets::ReferenceListModel<Ulzo::EphemerisEngine::Location>& Items() override { return items; }
    void Load() override {}
    ItemList Save(const ItemList& list) override { return list; }
};

// One shown dialog, as the view model asked for it.
struct ShownDialog {
    // One of "error", "info", "yesno" or "yesnocancel", by the method that was called.
    std::string kind;
    std::string title;
    std::string message;
    // Kept as passed and not owned, so compare it with a widget that is still alive.
    QWidget* owner = nullptr;
};

struct FakeDialogs final : Ulzo::FailureReporting::IShowMessageDialogService {
    std::vector<ShownDialog> shown;
    std::deque<MessageDialogResponse> answers;  // for the questions, in order
    std::function<void()> whileShowing;         // runs inside a dialog, as its event loop would

    QFuture<void> ShowErrorDialogAsync(const std::string& t, const std::string& m, QWidget* o) override {
        Show("error", t, m, o);
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ShowInfoDialogAsync(const std::string& t, const std::string& m, QWidget* o) override {
        Show("info", t, m, o);
        return QtFuture::makeReadyFuture();
    }
    QFuture<MessageDialogResponse> ShowYesNoDialogAsync(const std::string& t, const std::string& m,
                                                        QWidget* o) override {
        // An empty queue reads as No here, because a yes/no question has no Cancel to fall back
        // on.
        return QtFuture::makeReadyFuture(Ask("yesno", t, m, o, MessageDialogResponse::No));
    }
    QFuture<MessageDialogResponse> ShowYesNoCancelDialogAsync(const std::string& t, const std::string& m,
                                                              QWidget* o) override {
        return QtFuture::makeReadyFuture(Ask("yesnocancel", t, m, o, MessageDialogResponse::Cancel));
    }

private:
    void Show(const char* kind, const std::string& t, const std::string& m, QWidget* o) {
        // Recorded before the hook runs, so the action can already find its own dialog at the back
        // of shown.
        shown.push_back({kind, t, m, o});
        // The hook is cleared before it is called: it serves one dialog, and a dialog opened from
        // inside the action does not start it again.
        if (auto action = std::exchange(whileShowing, nullptr)) action();
    }
    MessageDialogResponse Ask(const char* kind, const std::string& t, const std::string& m, QWidget* o,
                              MessageDialogResponse closed) {
        // The hook runs before the queue is read, so an action may still add the answer to this
        // very question.
        Show(kind, t, m, o);
        // With answers holding just Yes, the first question gets Yes and a following yes/no/cancel
        // question gets Cancel. Error and info dialogs take nothing from the queue.
        if (answers.empty()) return closed;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

struct Report {
    std::string operation;
    std::string message;
    QWidget* owner = nullptr;
};

struct FakeReporter final : Ulzo::FailureReporting::IOperationFailureReporter {
    std::vector<Report> reports;
    std::function<void()> whileShowing;
    QFuture<void> ReportAsync(std::exception_ptr e, const std::string& operation, QWidget* owner) override {
        std::string message;
        try {
            // Rethrowing is how the text is got out of an exception_ptr, so e must hold an
            // exception. One not derived from std::exception is not caught here and leaves the
            // method.
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            message = ex.what();
        }
        reports.push_back({operation, message, owner});
        if (auto action = std::exchange(whileShowing, nullptr)) action();
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> ReportMessageAsync(const std::string& message, const std::string& operation, QWidget* owner,
                                     std::exception_ptr) override {
        // Unlike ReportAsync, this does not run whileShowing, which stays set for the next
        // reported exception.
        reports.push_back({operation, message, owner});
        return QtFuture::makeReadyFuture();
    }
    void Log(const std::string& operation, const std::string& message, std::exception_ptr) override {
        // Logged entries share the list with shown reports, so reports.size() counts both; a null
        // owner is stored because Log is given none.
        reports.push_back({operation, message, nullptr});
    }
};

template <class TSettings>
struct FakeSettingsService final : Ulzo::WorkspaceModels::IDefaultSettingsServiceOf<TSettings> {
    // GetSettings returns this same object on each call, so a test sees the changes made by the
    // code under test without a save.
    std::shared_ptr<TSettings> settings = std::make_shared<TSettings>();
    int saves = 0;
    bool failSave = false;
    std::shared_ptr<TSettings> GetSettings() override { return settings; }
    void Save() override {
        // Counted before the throw, so a failed attempt counts too: one Save with failSave set
        // leaves saves at 1.
        ++saves;
        if (failSave) throw std::runtime_error("Access to the path is denied.");
    }
};

}  // namespace ShellAppTests
