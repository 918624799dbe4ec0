/*
 * Keeps editable rows over stored items and runs add, delete, import, export, save and close on
 * them as commands. Row edits and collection changes both end in SetIsDirty(true), which raises
 * editVersion_; a save compares that counter around PersistAsync to learn whether the dirty flag
 * may be cleared. Saving converts the named rows to items, sorts and persists them, then matches
 * the rows against the returned list by object identity. LoadItems has to run once before editing
 * starts, because it sets up the subscriptions that all of this depends on.
 */
#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Vantel/AppServices/Core/QtStorageProvider.h"
#include "Vantel/AppServices/Core/ShowWindowServiceBase.h"
#include "Vantel/Controls/Contracts/ViewModels/IEditorViewModel.h"
#include "Vantel/DialogServices/BlankText.h"
#include "Vantel/DialogServices/ExceptionMessage.h"
#include "Vantel/DialogServices/ICloseRequester.h"
#include "Vantel/Dialogs/SwissEph/ViewModels/EditorRowCollection.h"
#include "Vantel/Dialogs/SwissEph/ViewModels/ObservableGeoItem.h"
#include "Vantel/Dialogs/SwissEph/ViewModels/ReferenceDataEditorTexts.h"
#include "Vantel/Dialogs/SwissEph/ViewModels/ReferenceDataNouns.h"
#include "Vantel/Exceptions.h"
#include "Vantel/Library/Commands/AsyncRelayCommand.h"
#include "Vantel/Library/Commands/RelayCommand.h"
#include "Vantel/Library/ObservableObject.h"
#include "Vantel/MessageDialogs/Services/OperationFailureReporter.h"

namespace Vantel::Dialogs::SwissEph::ViewModels {

// Stored items are sorted by their own order before they are saved.
template <class T>
concept SelfComparable = requires(const T& a, const T& b) {
    { a.CompareTo(b) } -> std::convertible_to<int>;
};

// The editing logic of a window for a list of shared reference data. Rows
// (TObservable) wrap stored items (TItem); only named rows are saved, and an
// unnamed row that holds data is reported and keeps the editor dirty. Every
// edit raises an edit version, so an edit made while a save runs keeps the
// editor dirty after the save. What the stored items are, how they are
// worded, read, written and persisted is the derived editor's.
//
// A derived editor calls LoadItems at the end of its constructor: the rows are
// made by its Wrap, which the base constructor cannot call yet.
template <SelfComparable TItem, std::derived_from<ObservableGeoItem> TObservable>
class ReferenceDataEditorViewModel : public Library::ObservableObject,
                                     public Controls::Contracts::ViewModels::IEditorViewModel,
                                     public DialogServices::ICloseRequester {
public:
    using ItemPtr = std::shared_ptr<TItem>;
    using ItemList = std::vector<ItemPtr>;
    using RowPtr = std::shared_ptr<TObservable>;
    using RowList = std::vector<RowPtr>;
    using Rows = EditorRowCollection<RowPtr>;
    using IShowMessageDialogService = MessageDialogs::Services::Interfaces::IShowMessageDialogService;
    using IOperationFailureReporter = MessageDialogs::Services::Interfaces::IOperationFailureReporter;
    using Texts = ReferenceDataEditorTexts;

    ~ReferenceDataEditorViewModel() override {
        // The row handlers capture this, and a row shared with other code may outlive the editor,
        // so the subscriptions are dropped before the editor goes.
        for (const auto& [row, watched] : watchedRows_) watched.first->UnsubscribePropertyChanged(watched.second);
    }

    // Rows added or removed through this reference are noticed as well: the collection
    // subscription made in LoadItems marks the editor dirty and updates the watched rows.
    Rows& Items() { return items_; }
    const Rows& Items() const { return items_; }

    const RowPtr& SelectedItem() const { return selectedItem_; }
    // A real change is announced twice, first as "SelectedItem" and then under the derived
    // editor's own name. Setting the row that is already selected raises neither.
    void SetSelectedItem(RowPtr row) {
        if (!SetProperty(selectedItem_, std::move(row), "SelectedItem")) return;
        OnPropertyChanged(SelectedItemPropertyName());
    }

    bool IsDirty() const override { return isDirty_; }

    Library::Commands::RelayCommand& AddItemCmd() override { return *addItemCmd_; }
    // Its parameter: the rows to delete, as EditorRowIndexes (positions in
    // Items) or as a RowList.
    Library::Commands::AsyncRelayCommand& DeleteItemCmd() override { return *deleteItemCmd_; }
    Library::Commands::AsyncRelayCommand& ImportItemsCmd() { return *importItemsCmd_; }
    Library::Commands::AsyncRelayCommand& ExportItemsCmd() { return *exportItemsCmd_; }
    Library::Commands::AsyncRelayCommand& SaveItemsCmd() override { return *saveItemsCmd_; }
    Library::Commands::AsyncRelayCommand& CloseWindowCmd() override { return *closeWindowCmd_; }

    Library::SubscriptionId SubscribeItemAdded(ItemAddedHandler handler) override {
        return itemAdded_.Subscribe(std::move(handler));
    }
    void UnsubscribeItemAdded(Library::SubscriptionId id) override { itemAdded_.Unsubscribe(id); }
    Library::SubscriptionId SubscribeCloseRequested(CloseRequestedHandler handler) override {
        return closeRequested_.Subscribe(std::move(handler));
    }
    void UnsubscribeCloseRequested(Library::SubscriptionId id) override { closeRequested_.Unsubscribe(id); }

    // One property-changed source serves both the observable object and the
    // editor contract.
    Library::SubscriptionId SubscribePropertyChanged(PropertyChangedHandler handler) override {
        // The qualified call picks the base implementation; an unqualified one would call this
        // override again without end.
        return ObservableObject::SubscribePropertyChanged(std::move(handler));
    }
    void UnsubscribePropertyChanged(Library::SubscriptionId id) override {
        ObservableObject::UnsubscribePropertyChanged(id);
    }

    virtual const ReferenceDataNouns& Nouns() const = 0;
    // The derived editor's name for its selected row, announced with "SelectedItem".
    virtual std::string_view SelectedItemPropertyName() const = 0;

protected:
    // The owner owns every dialog and file picker; the file pickers are the
    // owner's Qt dialogs unless a storage provider is given.
    ReferenceDataEditorViewModel(QWidget* owner, std::shared_ptr<IShowMessageDialogService> dialogs,
                                 std::shared_ptr<IOperationFailureReporter> failureReporter = nullptr,
                                 std::shared_ptr<AppServices::Core::IStorageProvider> storageProvider = nullptr)
        : owner_(owner), dialogs_(std::move(dialogs)), failureReporter_(std::move(failureReporter)),
          storageProvider_(std::move(storageProvider)) {
        // Checked before the next line, which may build the default reporter from these dialogs.
        if (!dialogs_) throw ArgumentException("dialogs");
        if (!failureReporter_) failureReporter_ = MessageDialogs::Services::OperationFailureReporter::CreateFrom(dialogs_);
        if (!storageProvider_) storageProvider_ = std::make_shared<AppServices::Core::QtStorageProvider>(owner_);
        // The commands have to exist before LoadItems subscribes, since the property and
        // collection handlers dereference them without a null check.
        CreateCommands();
    }

    // The stored items become the first rows; only after them are edits watched,
    // so loading marks nothing dirty.
    void LoadItems(const ItemList& items) {
        RowList rows;
        rows.reserve(items.size());
        for (const ItemPtr& item : items) rows.push_back(Wrap(item));
        items_.AddRange(rows);
        WatchRows();
        // Source and handler belong to the same object here and in the next subscription, so their
        // ids are not kept. A second LoadItems call would register both handlers again.
        SubscribePropertyChanged([this](std::string_view name) { OnOwnPropertyChanged(name); });
        items_.SubscribeCollectionChanged([this](const Library::Collections::CollectionChange&) { Items_CollectionChanged(); });
    }

    virtual RowPtr Wrap(const ItemPtr& item) const = 0;
    virtual RowPtr CreateNew() const = 0;
    virtual ItemPtr ToDomain(const TObservable& row) const = 0;
    virtual ItemList ImportFromCsvAsync(const std::string& path) = 0;
    virtual void ExportToCsvAsync(const std::string& path, const ItemList& items) = 0;
    // Saves the items and returns what is stored now, merged with changes made
    // elsewhere; saved items that survive the merge come back as the same objects.
    virtual ItemList PersistAsync(const ItemList& items) = 0;

    QWidget* Owner() const { return owner_; }

private:
    using RowItemPairs = std::vector<std::pair<RowPtr, ItemPtr>>;

    void CreateCommands() {
        using Library::Commands::AsyncRelayCommand;
        // The lambdas hold a plain this pointer. The editor owns the commands through unique_ptr,
        // so code that keeps a reference to a command must also keep the editor alive.
        addItemCmd_ = std::make_unique<Library::Commands::RelayCommand>([this](const std::any&) { ExecuteAddItemCmd(); });
        deleteItemCmd_ = std::make_unique<AsyncRelayCommand>(
            [this](const std::any& parameter) { ExecuteDeleteItemCmd(parameter); },
            [this](const std::any& parameter) { return CanExecuteDeleteItemCmd(parameter); });
        importItemsCmd_ = std::make_unique<AsyncRelayCommand>([this](const std::any&) { ExecuteImportItemsCmd(); });
        // Enabled as soon as there is a row, named or not. ExecuteExportItemsCmd makes the finer
        // check and tells the user when no named row is left to export.
        exportItemsCmd_ = std::make_unique<AsyncRelayCommand>([this](const std::any&) { ExecuteExportItemsCmd(); },
                                                              [this](const std::any&) { return !items_.Empty(); });
        saveItemsCmd_ = std::make_unique<AsyncRelayCommand>([this](const std::any&) { ExecuteSaveItemsCmd(); },
                                                            [this](const std::any&) { return isDirty_; });
        closeWindowCmd_ = std::make_unique<AsyncRelayCommand>([this](const std::any&) { ExecuteCloseWindowCmd(); });
    }

    // Dirtiness --------------------------------------------------------------

    void SetIsDirty(bool value) {
        // Raised even when the flag is already true. If a save starts at version 4 and a row is
        // edited meanwhile, isDirty_ stays true and raises no notification, but version 5 shows
        // that the save did not cover that edit. Clearing the flag leaves the counter alone.
        if (value) ++editVersion_;
        SetProperty(isDirty_, value, "IsDirty");
    }

    void MarkDirty() { SetIsDirty(true); }

    // Turns property changes into command refreshes: the save command depends on the dirty flag,
    // and the delete command is asked again when the selection moves. Without this, bound controls
    // would keep a stale enabled state.
    void OnOwnPropertyChanged(std::string_view name) {
        if (name == "IsDirty") saveItemsCmd_->NotifyCanExecuteChanged();
        else if (name == SelectedItemPropertyName()) deleteItemCmd_->NotifyCanExecuteChanged();
    }

    void Item_PropertyChanged(TObservable* row) {
        // From its first property change on, a new row no longer counts as blank. If it still has
        // no name at the next save, it is reported instead of being passed over.
        untouchedNewRows_.erase(row);
        MarkDirty();
    }

    // Runs for changes made by code as well as by the user, including the rows that ReconcileRows
    // adds or removes after a save. That is why TrySaveItemsAsync sets the final dirty state after
    // reconciling.
    void Items_CollectionChanged() {
        MarkDirty();
        exportItemsCmd_->NotifyCanExecuteChanged();
        WatchRows();
    }

    // The notifications of a range do not name its rows, so the watched rows
    // are brought in line with Items: new rows are watched, rows that left
    // are let go (and are no longer untouched).
    void WatchRows() {
        std::set<TObservable*> present;
        for (const RowPtr& row : items_) {
            present.insert(row.get());
            // A row that is already watched keeps its single subscription; a second one would
            // handle each of its edits twice.
            if (watchedRows_.count(row.get())) continue;
            // The handler captures the plain pointer. A RowPtr captured here would be stored
            // inside the row's own event source, and the row would keep itself alive.
            TObservable* watched = row.get();
            const auto id = row->SubscribePropertyChanged([this, watched](std::string_view) { Item_PropertyChanged(watched); });
            watchedRows_.emplace(watched, std::make_pair(row, id));
        }
        for (auto entry = watchedRows_.begin(); entry != watchedRows_.end();) {
            if (present.count(entry->first)) {
                ++entry;
                continue;
            }
            entry->second.first->UnsubscribePropertyChanged(entry->second.second);
            // Has to go together with the row: once the row is freed, a later one could be
            // allocated at the same address and would pass for an untouched new row.
            untouchedNewRows_.erase(entry->first);
            // erase returns the following entry, which keeps the loop valid while it removes from
            // the map it walks.
            entry = watchedRows_.erase(entry);
        }
    }

    // Add and delete ---------------------------------------------------------

    void AddNewItem() {
        RowPtr row = CreateNew();
        // Registered before Add, so the row already counts as untouched when the collection
        // handlers run. Defaults that CreateNew sets come before the row is watched and do not
        // count as edits.
        untouchedNewRows_.insert(row.get());
        items_.Add(row);
        SetSelectedItem(row);
    }

    void ExecuteAddItemCmd() {
        AddNewItem();
        MarkDirty();
        // Raised last, so a listener finds the new row in Items and already selected.
        itemAdded_.Raise();
    }

    // Turns a command parameter into rows. A RowList is taken as it is; positions are looked up in
    // Items, and those out of range are skipped: with 3 rows, {1, 5, -1} gives the row at 1. An
    // empty parameter or one of another type gives an empty list, which disables the delete
    // command.
    RowList RowsOf(const std::any& parameter) const {
        if (const auto* rows = std::any_cast<RowList>(&parameter)) return *rows;
        RowList rows;
        if (const auto* indexes = std::any_cast<Controls::Contracts::ViewModels::EditorRowIndexes>(&parameter)) {
            for (const int index : *indexes)
                if (index >= 0 && static_cast<std::size_t>(index) < items_.Count()) rows.push_back(items_[index]);
        }
        return rows;
    }

    bool CanExecuteDeleteItemCmd(const std::any& parameter) const { return !RowsOf(parameter).empty(); }

    void ExecuteDeleteItemCmd(const std::any& parameter) {
        // Resolved to row pointers before the question is shown, so the answer applies to the rows
        // the user was asked about even if positions shift while the dialog is open.
        const RowList rows = RowsOf(parameter);
        const auto answer = dialogs_->ShowYesNoDialogAsync(Texts::DeleteTitle, Texts::DeleteMessage(Nouns(), rows.size()), owner_);
        if (answer != MessageDialogs::Services::MessageDialogResponse::Yes) return;
        // Remembered before the removal, because the selected row may be among those deleted.
        // Without a selection the last position is used.
        const int anchor = selectedItem_ ? items_.IndexOf(selectedItem_) : static_cast<int>(items_.Count()) - 1;
        items_.RemoveRange(rows);
        // Keeps the selection near its old place. With 5 rows and row 4 selected, deleting rows 3
        // and 4 leaves 3, and min(4, 2) selects row 2. When nothing is left the index is -1 and
        // SelectAt clears the selection.
        SelectAt(std::min(anchor, static_cast<int>(items_.Count()) - 1));
        MarkDirty();
    }

    void SelectAt(int index) { SetSelectedItem(index >= 0 ? items_[static_cast<std::size_t>(index)] : nullptr); }

    // Import and export ------------------------------------------------------

    void ExecuteImportItemsCmd() {
        try {
            const auto files = storageProvider_->OpenFilePicker(
                {Texts::ImportPickerTitle, {{"CSV Files", {"*.csv"}, {}, {}}, {"All Files", {"*.*"}, {}, {}}}, false});
            // A cancelled picker, or a file that has no local path, ends the import without a
            // message.
            if (files.empty() || !files.front().LocalPath) return;
            const ItemList imported = ImportFromCsvAsync(*files.front().LocalPath);
            // All imported items are wrapped before Items is touched, so a failure while reading
            // or wrapping leaves the rows as they were.
            RowList rows;
            for (const ItemPtr& item : imported) rows.push_back(Wrap(item));
            // Appends to the existing rows without comparing them. The collection notification
            // marks the editor dirty, so imported rows are treated like unsaved edits.
            items_.AddRange(rows);
            dialogs_->ShowInfoDialogAsync(Texts::ImportDoneTitle, Texts::ImportDoneMessage(Nouns(), imported.size()), owner_);
        } catch (...) {
            ReportFailure(Texts::ImportOperation(Nouns()), std::current_exception());
        }
    }

    void ExecuteExportItemsCmd() {
        try {
            // Takes the rows as they stand in the editor, including unsaved edits, and in row
            // order, while a save sorts them. Rows without a name are left out, and this is
            // settled before the user is asked for a file.
            const ItemList items = NamedItemsToDomain();
            if (items.empty()) {
                dialogs_->ShowInfoDialogAsync(Texts::NothingToExportTitle(Nouns()), Texts::NothingToExportMessage(Nouns()),
                                              owner_);
                return;
            }
            const auto file = storageProvider_->SaveFilePicker({Texts::ExportPickerTitle(Nouns()),
                                                                Texts::SuggestedExportFileName(Nouns()),
                                                                "csv",
                                                                {{"CSV Files", {"*.csv"}, {}, {}}}});
            if (!file || !file->LocalPath) return;
            ExportToCsvAsync(*file->LocalPath, items);
            dialogs_->ShowInfoDialogAsync(Texts::ExportDoneTitle,
                                          Texts::ExportDoneMessage(Nouns(), items.size(), *file->LocalPath), owner_);
        } catch (...) {
            ReportFailure(Texts::ExportOperation(Nouns()), std::current_exception());
        }
    }

    // Puts the exception's text into the message for the user and passes the exception itself
    // along with it. The callers obtain it with std::current_exception inside their catch blocks.
    void ReportFailure(const std::string& operation, std::exception_ptr error) {
        failureReporter_->ReportMessageAsync(Texts::FailureMessage(operation, DialogServices::ExceptionMessage(error)),
                                             operation, owner_, error);
    }

    // Save -------------------------------------------------------------------

    static bool HasName(const TObservable& row) { return !DialogServices::IsBlank(row.Name()); }

    // Keeps each named row beside the very object it was converted to. ReconcileRows compares
    // these pointers with the stored ones, so the pairs of one save must be used throughout;
    // converting again could yield different objects.
    RowItemPairs NamedRowsToDomain() const {
        RowItemPairs pairs;
        for (const RowPtr& row : items_)
            if (HasName(*row)) pairs.emplace_back(row, ToDomain(*row));
        return pairs;
    }

    ItemList NamedItemsToDomain() const {
        ItemList items;
        for (const auto& [row, item] : NamedRowsToDomain()) items.push_back(item);
        return items;
    }

    // Counts the rows a save would lose without notice. Of three unnamed rows, one fresh from Add,
    // one with an edited field and one whose name was erased, the last two count. An unnamed row
    // that came from the store or an import counts too, since it was never in untouchedNewRows_.
    std::size_t CountUnnamedRowsHoldingData() const {
        return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [this](const RowPtr& row) {
            return !HasName(*row) && !untouchedNewRows_.count(row.get());
        }));
    }

    void ExecuteSaveItemsCmd() { TrySaveItemsAsync(); }

    // Returns true when nothing is left to save: the store accepted the items, no unnamed row was
    // left out and no edit arrived meanwhile. ExecuteCloseWindowCmd closes after a Yes on that
    // condition alone.
    bool TrySaveItemsAsync() {
        // Taken before the rows are converted, so an edit that comes later makes the versions
        // differ.
        const int startVersion = editVersion_;
        const RowItemPairs pairs = NamedRowsToDomain();
        const std::size_t unnamedWithData = CountUnnamedRowsHoldingData();
        ItemList sorted;
        for (const auto& [row, item] : pairs) sorted.push_back(item);
        // The stable sort leaves items that compare equal in the order of their rows. It sorts the
        // list handed to the store; the rows on screen do not move.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const ItemPtr& a, const ItemPtr& b) { return a->CompareTo(*b) < 0; });

        ItemList stored;
        try {
            stored = PersistAsync(sorted);
        } catch (...) {
            // A failed save returns before reconciling, so the rows and the dirty flag stay as
            // they are and the user can try again.
            ReportFailure(Texts::SaveOperation(Nouns()), std::current_exception());
            return false;
        }
        // Has to be read before ReconcileRows: the rows it adds or removes raise the edit version
        // themselves and would look like edits by the user.
        const bool editedMeanwhile = editVersion_ != startVersion;
        ReconcileRows(pairs, stored);
        // Overrides the dirty mark that reconciling may have left. One unnamed row with data, or
        // one edit during the save, is enough to keep the editor dirty.
        SetIsDirty(unnamedWithData > 0 || editedMeanwhile);
        if (unnamedWithData > 0) {
            // By now the named rows have been stored. The false result says that something
            // remains, which also keeps a closing window open.
            ReportRowsLeftOutAsync(unnamedWithData);
            return false;
        }
        return !editedMeanwhile;
    }

    void ReportRowsLeftOutAsync(std::size_t count) {
        dialogs_->ShowInfoDialogAsync(Texts::RowsLeftOutTitle(count), Texts::RowsLeftOutMessage(Nouns(), count), owner_);
    }

    // By identity: a saved item missing from the store was deleted elsewhere,
    // a stored item this editor did not save was added elsewhere.
    void ReconcileRows(const RowItemPairs& pairs, const ItemList& stored) {
        // If A and B were saved and the store returns A and C, the row of B is removed and C is
        // wrapped in a new row. An equal copy of A under another pointer would not match, and A's
        // row would be replaced.
        const std::set<const TItem*> storedItems = Identities(stored);
        RowList deletedElsewhere;
        for (const auto& [row, item] : pairs)
            if (!storedItems.count(item.get())) deletedElsewhere.push_back(row);
        if (!deletedElsewhere.empty()) RemoveRowsDeletedElsewhere(deletedElsewhere);

        std::set<const TItem*> savedItems;
        for (const auto& [row, item] : pairs) savedItems.insert(item.get());
        RowList addedElsewhere;
        for (const ItemPtr& item : stored)
            if (item && !savedItems.count(item.get())) addedElsewhere.push_back(Wrap(item));
        // New rows go to the end rather than to their sorted place.
        if (!addedElsewhere.empty()) items_.AddRange(addedElsewhere);
    }

    static std::set<const TItem*> Identities(const ItemList& items) {
        std::set<const TItem*> identities;
        for (const ItemPtr& item : items) identities.insert(item.get());
        return identities;
    }

    void RemoveRowsDeletedElsewhere(const RowList& rows) {
        // If the selected row survives, or none is selected, the selection is left alone. The
        // position is read before the removal, while the row can still be found.
        const bool selectedGoes = std::find(rows.begin(), rows.end(), selectedItem_) != rows.end();
        const int anchor = selectedGoes ? items_.IndexOf(selectedItem_) : -1;
        items_.RemoveRange(rows);
        if (!selectedGoes) return;
        // If the selected row at position 2 of 3 is the one removed, min(2, 1) moves the selection
        // to the new last row.
        if (items_.Empty()) SetSelectedItem(nullptr);
        else SelectAt(std::min(anchor, static_cast<int>(items_.Count()) - 1));
    }

    // Close ------------------------------------------------------------------

    void ExecuteCloseWindowCmd() {
        using MessageDialogs::Services::MessageDialogResponse;
        // Covers the question, the save and the close handlers. PersistAsync failures are reported
        // inside TrySaveItemsAsync; an exception from converting a row to its item comes out of it
        // and is reported here.
        try {
            if (!isDirty_) {
                closeRequested_.Raise();
                return;
            }
            const auto answer = dialogs_->ShowYesNoCancelDialogAsync(Texts::UnsavedChangesTitle,
                                                                     Texts::UnsavedChangesMessage, owner_);
            if (answer == MessageDialogResponse::Cancel) return;
            // Yes closes after a complete save, and an incomplete one keeps the window open. No
            // skips this line and closes, discarding the edits.
            if (answer == MessageDialogResponse::Yes && !TrySaveItemsAsync()) return;
            closeRequested_.Raise();
        } catch (...) {
            failureReporter_->ReportAsync(std::current_exception(), Texts::CloseOperation(Nouns()), owner_);
        }
    }

    QWidget* owner_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<IOperationFailureReporter> failureReporter_;
    std::shared_ptr<AppServices::Core::IStorageProvider> storageProvider_;
    Rows items_;
    // Rows made by AddNewItem that have had no property change since. The pointers serve as
    // identities and are not dereferenced.
    std::set<TObservable*> untouchedNewRows_;
    // Each watched row, kept alive until its subscription is dropped.
    std::map<TObservable*, std::pair<RowPtr, Library::SubscriptionId>> watchedRows_;
    // Null when no row is selected.
    RowPtr selectedItem_;
    Library::EventSource<> closeRequested_;
    Library::EventSource<> itemAdded_;
    std::unique_ptr<Library::Commands::RelayCommand> addItemCmd_;
    std::unique_ptr<Library::Commands::AsyncRelayCommand> deleteItemCmd_;
    std::unique_ptr<Library::Commands::AsyncRelayCommand> importItemsCmd_;
    std::unique_ptr<Library::Commands::AsyncRelayCommand> exportItemsCmd_;
    std::unique_ptr<Library::Commands::AsyncRelayCommand> saveItemsCmd_;
    std::unique_ptr<Library::Commands::AsyncRelayCommand> closeWindowCmd_;
    // Counts marks, not separate edits: adding a row raises it through the collection handler and
    // again in ExecuteAddItemCmd. A save tests whether it changed, not by how much.
    int editVersion_ = 0;
    bool isDirty_ = false;
};

}  // namespace Vantel::Dialogs::SwissEph::ViewModels
