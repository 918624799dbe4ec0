#pragma once

#include <memory>

#include "presets/LocationsDataService.h"
#include "presets/LocationsExchangeService.h"
#include "dialogs/Dialogs/SwissEph/ObservableLocation.h"
#include "dialogs/Dialogs/SwissEph/ReferenceDataEditorViewModel.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

// The locations editor: the shared locations list as rows, saved through the
// locations data service and exchanged as CSV through the exchange service.
class LocationsEditorViewModel final : public ReferenceDataEditorViewModel {
public:
    using ILocationsDataService = AppServices::SwissEph::ReferenceData::ILocationsDataService;
    using ILocationsExchangeService = AppServices::SwissEph::ReferenceData::ILocationsExchangeService;

    static const ReferenceDataNouns LocationNouns;

    // The rows start as the data service's current list. Saves, imports and
    // exports run on the executor and report back on the UI thread.
    LocationsEditorViewModel(QWidget* owner, std::shared_ptr<ILocationsDataService> dataService,
                             std::shared_ptr<IShowMessageDialogService> dialogs,
                             std::shared_ptr<ILocationsExchangeService> exchangeService,
                             std::shared_ptr<IOperationFailureReporter> failureReporter,
                             std::shared_ptr<BackgroundExecutor> executor,
                             std::shared_ptr<AppServices::Core::IStorageProvider> storageProvider = nullptr);

    Rows& Locations() { return Items(); }
    const RowPtr& SelectedLocation() const { return SelectedItem(); }
    void SetSelectedLocation(RowPtr row) { SetSelectedItem(std::move(row)); }
    ObjectModel::AsyncRelayCommand& ImportLocationsCmd() { return ImportItemsCmd(); }
    ObjectModel::AsyncRelayCommand& ExportLocationsCmd() { return ExportItemsCmd(); }

    const ReferenceDataNouns& Nouns() const override { return LocationNouns; }
    std::string_view SelectedItemPropertyName() const override { return "SelectedLocation"; }

protected:
    RowPtr Wrap(const ItemPtr& item) const override;
    RowPtr CreateNew() const override;
    ItemPtr ToDomain(const ObservableLocation& row) const override;
    std::function<ItemList()> ImportFromCsvAsync(const std::string& path) const override;
    std::function<void()> ExportToCsvAsync(const std::string& path, const ItemList& items) const override;
    PersistWork PersistAsync(const ItemList& items) const override;

private:
    std::shared_ptr<ILocationsDataService> dataService_;
    std::shared_ptr<ILocationsExchangeService> exchangeService_;
};

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
