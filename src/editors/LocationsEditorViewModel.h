#pragma once

#include <memory>

#include "presets/LocationsDataService.h"
#include "presets/LocationsExchangeService.h"
#include "editors/ObservableLocation.h"
#include "editors/ReferenceDataEditorViewModel.h"

namespace Ulzo::Editors {

// The locations editor: the shared locations list as rows, saved through the
// locations data service and exchanged as CSV through the exchange service.
class LocationsEditorViewModel final : public ReferenceDataEditorViewModel {
public:
    using ILocationsDataService = Ulzo::Presets::ILocationsDataService;
    using ILocationsExchangeService = Ulzo::Presets::ILocationsExchangeService;

    static const ReferenceDataNouns LocationNouns;

    // The table's columns: name, latitude, longitude and height, typed into
    // (numbers as the user's culture or the invariant one writes them; a value
    // out of range is refused), and the time zone the coordinates lie in.
    enum Column { NameColumn, LatitudeColumn, LongitudeColumn, HeightColumn, TimeZoneColumn };

    // The rows start as the data service's current list. Saves, imports and
    // exports run on the executor and report back on the UI thread; the
    // storage provider shows the import and export file pickers.
    LocationsEditorViewModel(QWidget* owner, std::shared_ptr<ILocationsDataService> dataService,
                             std::shared_ptr<IShowMessageDialogService> dialogs,
                             std::shared_ptr<ILocationsExchangeService> exchangeService,
                             std::shared_ptr<IOperationFailureReporter> failureReporter,
                             std::shared_ptr<BackgroundExecutor> executor,
                             std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider);

    Rows& Locations() { return Items(); }
    const RowPtr& SelectedLocation() const { return SelectedItem(); }
    void SetSelectedLocation(RowPtr row) { SetSelectedItem(std::move(row)); }
    ObjectModel::AsyncRelayCommand& ImportLocationsCmd() { return ImportItemsCmd(); }
    ObjectModel::AsyncRelayCommand& ExportLocationsCmd() { return ExportItemsCmd(); }

    const ReferenceDataNouns& Nouns() const override { return LocationNouns; }

protected:
    RowPtr Wrap(const ItemPtr& item) const override;
    RowPtr CreateNew() const override;
    ItemPtr ToDomain(const ObservableLocation& row) const override;
    std::function<ItemList()> ImportFromCsv(const std::string& path) const override;
    std::function<void()> ExportToCsv(const std::string& path, const ItemList& items) const override;
    PersistWork Persist(const ItemList& items) const override;

private:
    std::shared_ptr<ILocationsDataService> dataService_;
    std::shared_ptr<ILocationsExchangeService> exchangeService_;
};

}  // namespace Ulzo::Editors
