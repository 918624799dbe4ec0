/*
 * In-memory fakes for the services that the locations editor works with: the stored list, CSV
 * exchange and file pickers. Each records its calls and answers from public members that a test
 * fills in beforehand. Saving comes in two halves, a write that yields the stored list and a
 * publication that puts it into Items, and the thread of each is kept so that a test can tell
 * where it ran.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "FakeMessageDialogService.h"
#include "SettledBackground.h"
#include "services/AppServices/ShowWindowServiceBase.h"
#include "editors/LocationsEditorViewModel.h"

using Vantel::SwissEphemeris::Location;
using LocationPtr = std::shared_ptr<Location>;
using LocationList = std::vector<LocationPtr>;

// Each call makes a new object, so two locations with equal values still differ as pointers.
inline LocationPtr MakeLocation(const std::string& name, double latitude = 10, double longitude = 20) {
    return std::make_shared<Location>(name, "Etc/UTC", latitude, longitude, 100);
}

// The locations list: Items as loaded; a write returns what the test says the
// store now holds (by default exactly what was saved), and its publication
// makes Items that list. Remembers the threads each half ran on.
class FakeLocationsDataService : public Vantel::AppServices::SwissEph::ReferenceData::ILocationsDataService {
public:
    explicit FakeLocationsDataService(const LocationList& locations = {}) {
        for (const auto& location : locations) items_.Add(location);
    }

    Vantel::AppServices::SwissEph::ReferenceData::ReferenceListModel<Location>& Items() override { return items_; }
    void LoadAsync() override {}
    // Runs both halves in order on the calling thread. What is published and returned is the list
    // the write gave back, which OnSave can make different from the input.
    LocationList SaveAsync(const LocationList& locations) override {
        LocationList written = WriteAsync(locations);
        PublishWritten(written);
        return written;
    }
    LocationList WriteAsync(const LocationList& locations) override {
        WriteThread = std::this_thread::get_id();
        // Recorded before OnSave runs, so an attempt that throws is still listed. The copied list
        // shares its Location objects with the caller: later edits to one show up here too.
        Saves.push_back(locations);
        if (OnSave) return OnSave(locations);
        return locations;
    }
    // Replaces the whole content of Items, so a location missing from the written list disappears
    // from it.
    void PublishWritten(const LocationList& written) override {
        PublishThread = std::this_thread::get_id();
        Published.push_back(written);
        items_.Clear();
        for (const auto& location : written) items_.Add(location);
    }

    std::vector<LocationList> Saves;
    std::vector<LocationList> Published;
    std::function<LocationList(const LocationList&)> OnSave;
    // Holds the default id, which belongs to no thread, until the first write. There is no lock,
    // so read it after the work has ended.
    std::thread::id WriteThread;
    std::thread::id PublishThread;

private:
    Vantel::AppServices::SwissEph::ReferenceData::ReferenceListModel<Location> items_;
};

class FakeLocationsExchangeService : public Vantel::AppServices::SwissEph::ReferenceData::ILocationsExchangeService {
public:
    LocationList ReadCsvAsync(const std::filesystem::path& path) const override {
        WorkThread = std::this_thread::get_id();
        // The path is noted before the failure is thrown, so failed reads are listed as well.
        ReadPaths.push_back(path.string());
        if (Failure) throw std::runtime_error(Failure);
        return ToRead;
    }
    void WriteCsvAsync(const std::filesystem::path& path, const LocationList& items) const override {
        WorkThread = std::this_thread::get_id();
        if (Failure) throw std::runtime_error(Failure);
        // Reached only without a failure: a failed write leaves no entry, unlike a failed read.
        Written.emplace_back(path.string(), items);
    }

    LocationList ToRead;
    // Null means success; otherwise it is the message of the exception thrown. Only the pointer is
    // kept, so the text must stay alive, as a literal does.
    const char* Failure = nullptr;
    // Mutable because the interface declares both methods const.
    mutable std::vector<std::string> ReadPaths;
    mutable std::vector<std::pair<std::string, LocationList>> Written;
    mutable std::thread::id WorkThread;
};

// File pickers that answer from the test and remember what they were asked.
class FakeStorageProvider : public Vantel::AppServices::Core::IStorageProvider {
public:
    QFuture<std::vector<Vantel::AppServices::Core::PickedFile>> OpenFilePicker(
        const Vantel::AppServices::Core::FilePickerOpenOptions& options) override {
        OpenRequests.push_back(options);
        std::vector<Vantel::AppServices::Core::PickedFile> picked;
        if (OpenPath) picked.push_back({*OpenPath});
        // The future is finished when returned, so no event loop is needed to obtain the answer.
        return QtFuture::makeReadyFuture(std::move(picked));
    }
    QFuture<std::optional<Vantel::AppServices::Core::PickedFile>> SaveFilePicker(
        const Vantel::AppServices::Core::FilePickerSaveOptions& options) override {
        SaveRequests.push_back(options);
        std::optional<Vantel::AppServices::Core::PickedFile> picked;
        if (SavePath) picked = Vantel::AppServices::Core::PickedFile{*SavePath};
        return QtFuture::makeReadyFuture(std::move(picked));
    }

    // Left unset, the picker answers with an empty list, as if the user had chosen nothing. For
    // the save picker an unset path gives an empty optional.
    std::optional<std::string> OpenPath;
    std::optional<std::string> SavePath;
    std::vector<Vantel::AppServices::Core::FilePickerOpenOptions> OpenRequests;
    std::vector<Vantel::AppServices::Core::FilePickerSaveOptions> SaveRequests;
};

// The editor's workers, whose completions run when the test says: the test
// sees the editor between starting its work and hearing back.
using EditorBackground = SettledBackground;
