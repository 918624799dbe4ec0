/*
 * Plays the part of what the locations editor calls on: the stored list, the CSV reading and
 * writing, and the file pickers. A test sets what each one answers before it runs a command, then
 * reads back what was asked and on which thread. Saving has two halves, Write for the store and
 * PublishWritten for the shared list, so that worker work can be told from UI work. The thread ids
 * and recorded lists are plain fields without a lock, so they are to be read once the background
 * work has settled.
 */
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "FakeMessageDialogService.h"
#include "SettledBackground.h"
#include "editors/LocationsEditorViewModel.h"
#include "services/ShowWindowServiceBase.h"

using Ulzo::EphemerisEngine::Location;
using LocationPtr = std::shared_ptr<Location>;
using LocationList = std::vector<LocationPtr>;

// The zone is "Etc/UTC" whatever the coordinates; nothing here looks it up.
inline LocationPtr MakeLocation(const std::string& name, double latitude = 10, double longitude = 20) {
    return std::make_shared<Location>(name, "Etc/UTC", latitude, longitude, 100);
}

// The locations list: Items as loaded; a write returns what the test says the
// store now holds (by default exactly what was saved), and its publication
// makes Items that list. Remembers the threads each half ran on.
class FakeLocationsDataService : public Ulzo::Presets::ILocationsDataService {
public:
    explicit FakeLocationsDataService(const LocationList& locations = {}) {
        for (const auto& location : locations) items_.Add(location);
    }

    Ulzo::Presets::ReferenceListModel<Location>& Items() override { return items_; }
    void Load() override {}
    LocationList Save(const LocationList& locations) override {
        LocationList written = Write(locations);
        PublishWritten(written);
        return written;
    }
    LocationList Write(const LocationList& locations) override {
        WriteThread = std::this_thread::get_id();
        // Recorded ahead of OnSave, so that a save that throws still counts as an attempt in
        // Saves, while nothing is added to Published.
        Saves.push_back(locations);
        if (OnSave) return OnSave(locations);
        return locations;
    }
    void PublishWritten(const LocationList& written) override {
        PublishThread = std::this_thread::get_id();
        Published.push_back(written);
        // Clearing first makes Items exactly the written list, so a location the store has dropped
        // goes from it too.
        items_.Clear();
        for (const auto& location : written) items_.Add(location);
    }

    std::vector<LocationList> Saves;
    std::vector<LocationList> Published;
    std::function<LocationList(const LocationList&)> OnSave;
    std::thread::id WriteThread;
    std::thread::id PublishThread;

private:
    Ulzo::Presets::ReferenceListModel<Location> items_;
};

class FakeLocationsExchangeService : public Ulzo::Presets::ILocationsExchangeService {
public:
    LocationList ReadCsv(const std::filesystem::path& path) const override {
        WorkThread = std::this_thread::get_id();
        ReadPaths.push_back(path.string());
        // The path is recorded before the throw, so a failed read still shows in ReadPaths; a
        // failed write leaves no entry in Written.
        if (Failure) throw std::runtime_error(Failure);
        return ToRead;
    }
    void WriteCsv(const std::filesystem::path& path, const LocationList& items) const override {
        WorkThread = std::this_thread::get_id();
        if (Failure) throw std::runtime_error(Failure);
        Written.emplace_back(path.string(), items);
    }

    LocationList ToRead;
    const char* Failure = nullptr;
    // Mutable because the two methods are const and still have to record their calls.
    mutable std::vector<std::string> ReadPaths;
    mutable std::vector<std::pair<std::string, LocationList>> Written;
    mutable std::thread::id WorkThread;
};

// File pickers that answer from the test and remember what they were asked.
class FakeStorageProvider : public Ulzo::Services::IStorageProvider {
public:
    QFuture<std::vector<Ulzo::Services::PickedFile>> OpenFilePicker(
        const Ulzo::Services::FilePickerOpenOptions& options) override {
        OpenRequests.push_back(options);
        std::vector<Ulzo::Services::PickedFile> picked;
        // An unset path is a cancelled picker: the future is ready, but its list is empty.
        if (OpenPath) picked.push_back({*OpenPath});
        return QtFuture::makeReadyFuture(std::move(picked));
    }
    QFuture<std::optional<Ulzo::Services::PickedFile>> SaveFilePicker(
        const Ulzo::Services::FilePickerSaveOptions& options) override {
        SaveRequests.push_back(options);
        std::optional<Ulzo::Services::PickedFile> picked;
        if (SavePath) picked = Ulzo::Services::PickedFile{*SavePath};
        return QtFuture::makeReadyFuture(std::move(picked));
    }

    std::optional<std::string> OpenPath;
    std::optional<std::string> SavePath;
    std::vector<Ulzo::Services::FilePickerOpenOptions> OpenRequests;
    std::vector<Ulzo::Services::FilePickerSaveOptions> SaveRequests;
};

// The editor's workers, whose completions run when the test says: the test
// sees the editor between starting its work and hearing back.
using EditorBackground = SettledBackground;
