/*
 * Supplies what is particular to locations for the shared reference-data editor: the table's
 * columns, the conversion between stored items and editable rows, and the work of importing,
 * exporting and saving. Typed text passes through a column's SetValue into the row, and the row's
 * signals bring the new value back to the grid. Import, export and save do nothing when asked for
 * here; they return functions that hold all they need, to be run later.
 */
#include "editors/LocationsEditorViewModel.h"

#include <QLocale>
#include <optional>

namespace Ulzo::Editors {

namespace {

// Numbers as the user's culture writes them, shortest exact form, no grouping.
QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The shortest form still reads back as the same double, so committing an unchanged cell does not
// alter the value: 51.5 is shown with one decimal, not with padding digits.
QVariant NumberText(double value) { return NumberLocale().toString(value, 'g', QLocale::FloatingPointShortest); }

// Text that is no number does not reach the row; the culture's form and the
// invariant one are both read.
std::optional<double> ReadNumber(const QVariant& value) {
    const QString text = value.toString().trimmed();
    bool ok = false;
    double number = NumberLocale().toDouble(text, &ok);
    // The culture's form is tried first and wins where both could apply. With German settings
    // "1,5" is read at once and "1.5" only here, as 1.5, while "1.500" has already been read as
    // 1500. Empty text fails both and gives no value.
    if (!ok) number = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Setter and check are template arguments, so each column gets a plain function that fits SetValue
// without a lambda of its own.
template <void (ObservableGeoItem::*Setter)(double), bool (*IsValid)(double)>
bool SetNumber(ObservableLocation& row, const QVariant& value) {
    const auto number = ReadNumber(value);
    // The check comes before the setter, so a refused number leaves the row as it was and the
    // table's setData returns false.
    if (!number || !IsValid(*number)) return false;
    (row.*Setter)(*number);
    // True says only that the value was handed over. The table model sends dataChanged when the
    // row emits the column's Changed signal, not on this result.
    return true;
}

// In the order of LocationsEditorViewModel::Column.
LocationsEditorViewModel::Rows::Columns LocationColumns() {
    // The table model finds an entry by its position, so moving one moves the column in the grid.
    // An entry with a null SetValue is not editable, and setData refuses it.
    return {
        {QStringLiteral("Name"),
         [](const ObservableLocation& row) { return QVariant(QString::fromStdString(row.Name())); },
         [](ObservableLocation& row, const QVariant& value) {
             // Any text is accepted as a name, even an empty one; nothing is checked or trimmed
             // here.
             row.SetName(value.toString().toStdString());
             return true;
         },
         &ObservableLocation::NameChanged},
        {QStringLiteral("Latitude"), [](const ObservableLocation& row) { return NumberText(row.Latitude()); },
         SetNumber<&ObservableLocation::SetLatitude, &ObservableLocation::IsValidLatitude>,
         &ObservableLocation::LatitudeChanged},
        {QStringLiteral("Longitude"), [](const ObservableLocation& row) { return NumberText(row.Longitude()); },
         SetNumber<&ObservableLocation::SetLongitude, &ObservableLocation::IsValidLongitude>,
         &ObservableLocation::LongitudeChanged},
        {QStringLiteral("Height (feet)"), [](const ObservableLocation& row) { return NumberText(row.Height()); },
         SetNumber<&ObservableLocation::SetHeight, &ObservableLocation::IsValidHeight>,
         &ObservableLocation::HeightChanged},
        // Worked out from the coordinates, so it follows them and is not typed.
        {QStringLiteral("Time Zone"),
         [](const ObservableLocation& row) { return QVariant(QString::fromStdString(row.TimeZoneId())); }, nullptr,
         &ObservableLocation::TimeZoneIdChanged},
    };
}

// Builds a separate list, so items later added to or removed from the service's list do not change
// this one.
LocationsEditorViewModel::ItemList CurrentLocations(Ulzo::Presets::ILocationsDataService& service) {
    const auto& items = service.Items();
    return LocationsEditorViewModel::ItemList(items.begin(), items.end());
}

}  // namespace

// Filled by position: the texts are all strings, so two in the wrong order would still compile.
const ReferenceDataNouns LocationsEditorViewModel::LocationNouns{
    "location", "locations", "location", "locations", "Locations", "Locations", "Locations"};

LocationsEditorViewModel::LocationsEditorViewModel(QWidget* owner, std::shared_ptr<ILocationsDataService> dataService,
                                                   std::shared_ptr<IShowMessageDialogService> dialogs,
                                                   std::shared_ptr<ILocationsExchangeService> exchangeService,
                                                   std::shared_ptr<IOperationFailureReporter> failureReporter,
                                                   std::shared_ptr<BackgroundExecutor> executor,
                                                   std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider)
    : ReferenceDataEditorViewModel(owner, std::move(dialogs), std::move(failureReporter), std::move(executor),
                                   std::move(storageProvider), LocationColumns()),
      dataService_(std::move(dataService)),
      exchangeService_(std::move(exchangeService)) {
    // The members are tested, not the parameters, which were emptied by the moves above.
    if (!dataService_) throw Core::ArgumentException("dataService");
    if (!exchangeService_) throw Core::ArgumentException("exchangeService");
    // Has to follow the checks, because the service is dereferenced here.
    LoadItems(CurrentLocations(*dataService_));
}

// The item must not be null, as it is dereferenced. Each call makes a new row object.
LocationsEditorViewModel::RowPtr LocationsEditorViewModel::Wrap(const ItemPtr& item) const {
    return std::make_shared<ObservableLocation>(*item);
}

LocationsEditorViewModel::RowPtr LocationsEditorViewModel::CreateNew() const {
    return std::make_shared<ObservableLocation>();
}

// Makes a new item from the row's present values on each call and leaves the row untouched.
// Latitude, longitude and height are neighbouring numbers, so the compiler would not notice a
// swap.
LocationsEditorViewModel::ItemPtr LocationsEditorViewModel::ToDomain(const ObservableLocation& row) const {
    return std::make_shared<EphemerisEngine::Location>(row.Name(), row.TimeZoneId(), row.Latitude(), row.Longitude(),
                                                       row.Height());
}

// Captures the service and a copy of the path rather than this, so the function stays valid if the
// view model is gone when it runs. The file is read only then, and a failure to read it appears
// there too.
std::function<LocationsEditorViewModel::ItemList()> LocationsEditorViewModel::ImportFromCsv(
    const std::string& path) const {
    return [exchange = exchangeService_, path] { return exchange->ReadCsv(path); };
}

// The list is copied into the function, so rows added or deleted before it runs do not change
// which items are written.
std::function<void()> LocationsEditorViewModel::ExportToCsv(const std::string& path, const ItemList& items) const {
    return [exchange = exchangeService_, path, items] { exchange->WriteCsv(path, items); };
}

// Two steps: the first writes the captured items and returns what Write gives back; the second
// publishes the list it is passed, not the captured one. Both keep the service alive through their
// own shared pointer.
LocationsEditorViewModel::PersistWork LocationsEditorViewModel::Persist(const ItemList& items) const {
    // The shared list changes on the UI thread only, where views observe it.
    return {[data = dataService_, items] { return data->Write(items); },
            [data = dataService_](const ItemList& stored) { data->PublishWritten(stored); }};
}

}  // namespace Ulzo::Editors
