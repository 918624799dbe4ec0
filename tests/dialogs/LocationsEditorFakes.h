#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "FakeMessageDialogService.h"
#include "Vantel/AppServices/Core/ShowWindowServiceBase.h"
#include "Vantel/Dialogs/SwissEph/ViewModels/LocationsEditorViewModel.h"

using Vantel::SwissEphemeris::Location;
using LocationPtr = std::shared_ptr<Location>;
using LocationList = std::vector<LocationPtr>;

inline LocationPtr MakeLocation(const std::string& name, double latitude = 10, double longitude = 20) {
    return std::make_shared<Location>(name, "Etc/UTC", latitude, longitude, 100);
}

// The locations list: Items as loaded; a save returns what the test says the
// store now holds (by default exactly what was saved).
class FakeLocationsDataService : public Vantel::AppServices::SwissEph::ReferenceData::ILocationsDataService {
public:
    explicit FakeLocationsDataService(const LocationList& locations = {}) {
        for (const auto& location : locations) items_.Add(location);
    }

    Vantel::Library::Collections::ObservableCollection<LocationPtr>& Items() override { return items_; }
    void LoadAsync() override {}
    LocationList SaveAsync(const LocationList& locations) override {
        Saves.push_back(locations);
        if (OnSave) return OnSave(locations);
        return locations;
    }

    std::vector<LocationList> Saves;
    std::function<LocationList(const LocationList&)> OnSave;

private:
    Vantel::Library::Collections::ObservableCollection<LocationPtr> items_;
};

class FakeLocationsExchangeService : public Vantel::AppServices::SwissEph::ReferenceData::ILocationsExchangeService {
public:
    LocationList ReadCsvAsync(const std::filesystem::path& path) const override {
        ReadPaths.push_back(path.string());
        if (Failure) throw std::runtime_error(Failure);
        return ToRead;
    }
    void WriteCsvAsync(const std::filesystem::path& path, const LocationList& items) const override {
        if (Failure) throw std::runtime_error(Failure);
        Written.emplace_back(path.string(), items);
    }

    LocationList ToRead;
    const char* Failure = nullptr;
    mutable std::vector<std::string> ReadPaths;
    mutable std::vector<std::pair<std::string, LocationList>> Written;
};

// File pickers that answer from the test and remember what they were asked.
class FakeStorageProvider : public Vantel::AppServices::Core::IStorageProvider {
public:
    std::vector<Vantel::AppServices::Core::PickedFile> OpenFilePicker(
        const Vantel::AppServices::Core::FilePickerOpenOptions& options) override {
        OpenRequests.push_back(options);
        if (!OpenPath) return {};
        return {{*OpenPath}};
    }
    std::optional<Vantel::AppServices::Core::PickedFile> SaveFilePicker(
        const Vantel::AppServices::Core::FilePickerSaveOptions& options) override {
        SaveRequests.push_back(options);
        if (!SavePath) return std::nullopt;
        return Vantel::AppServices::Core::PickedFile{*SavePath};
    }

    std::optional<std::string> OpenPath;
    std::optional<std::string> SavePath;
    std::vector<Vantel::AppServices::Core::FilePickerOpenOptions> OpenRequests;
    std::vector<Vantel::AppServices::Core::FilePickerSaveOptions> SaveRequests;
};
