#include "dialogs/Dialogs/SwissEph/LocationsEditorViewModel.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

namespace {

// Copies the list, so later changes to the service's list do not alter what is being loaded.
LocationsEditorViewModel::ItemList CurrentLocations(AppServices::SwissEph::ReferenceData::ILocationsDataService& service) {
    const auto& items = service.Items();
    return LocationsEditorViewModel::ItemList(items.begin(), items.end());
}

}  // namespace

const ReferenceDataNouns LocationsEditorViewModel::LocationNouns{
    "location", "locations", "location", "locations", "Locations", "Locations", "Locations"};

LocationsEditorViewModel::LocationsEditorViewModel(QWidget* owner, std::shared_ptr<ILocationsDataService> dataService,
                                                   std::shared_ptr<IShowMessageDialogService> dialogs,
                                                   std::shared_ptr<ILocationsExchangeService> exchangeService,
                                                   std::shared_ptr<IOperationFailureReporter> failureReporter,
                                                   std::shared_ptr<BackgroundExecutor> executor,
                                                   std::shared_ptr<AppServices::Core::IStorageProvider> storageProvider)
    : ReferenceDataEditorViewModel(owner, std::move(dialogs), std::move(failureReporter), std::move(executor),
                                   std::move(storageProvider)),
      dataService_(std::move(dataService)),
      exchangeService_(std::move(exchangeService)) {
    if (!dataService_) throw ArgumentException("dataService");
    if (!exchangeService_) throw ArgumentException("exchangeService");
    // Comes after the null checks because it uses the data service. It also has to wait for the
    // base constructor to finish, since virtual calls made in there would not reach this class's
    // overrides.
    LoadItems(CurrentLocations(*dataService_));
}

// Builds a separate row from the item's value, so the row does not hold the shared pointer.
LocationsEditorViewModel::RowPtr LocationsEditorViewModel::Wrap(const ItemPtr& item) const {
    return std::make_shared<ObservableLocation>(*item);
}

LocationsEditorViewModel::RowPtr LocationsEditorViewModel::CreateNew() const {
    return std::make_shared<ObservableLocation>();
}

LocationsEditorViewModel::ItemPtr LocationsEditorViewModel::ToDomain(const ObservableLocation& row) const {
    // The arguments go by position, and latitude, longitude and height come in that order;
    // swapping them would still compile.
    return std::make_shared<SwissEphemeris::Location>(row.Name(), row.TimeZoneId(), row.Latitude(), row.Longitude(),
                                                      row.Height());
}

std::function<LocationsEditorViewModel::ItemList()> LocationsEditorViewModel::ImportFromCsvAsync(
    const std::string& path) const {
    // Nothing is read until the returned function is called.
    return [exchange = exchangeService_, path] { return exchange->ReadCsvAsync(path); };
}

std::function<void()> LocationsEditorViewModel::ExportToCsvAsync(const std::string& path, const ItemList& items) const {
    // The item list is captured by value, so the export writes the items as they were when it was
    // asked for.
    return [exchange = exchangeService_, path, items] { exchange->WriteCsvAsync(path, items); };
}

LocationsEditorViewModel::PersistWork LocationsEditorViewModel::PersistAsync(const ItemList& items) const {
    // The shared list changes on the UI thread only, where views observe it.
    return {[data = dataService_, items] { return data->WriteAsync(items); },
            [data = dataService_](const ItemList& stored) { data->PublishWritten(stored); }};
}

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
