#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Exceptions.h"
#include "editors/EditorRowsTableModel.h"
#include "editors/EditorViewModel.h"
#include "editors/ObservableLocation.h"
#include "editors/ReferenceDataEditorTexts.h"
#include "editors/ReferenceDataNouns.h"
#include "ephemeris/Location.h"
#include "failure_reporting/ExceptionMessage.h"
#include "failure_reporting/OperationFailureReporter.h"
#include "objectmodel/AsyncRelayCommand.h"
#include "objectmodel/PropertyChange.h"
#include "objectmodel/RelayCommand.h"
#include "services/BackgroundExecutor.h"
#include "services/ShowWindowServiceBase.h"
#include "services/WhenReady.h"

namespace Ulzo::Editors {

// The editing logic of a window for a list of shared reference data, the
// locations. Rows (TObservable) wrap stored items (TItem); only named rows are
// saved, sorted by the items' own order, and an unnamed row that holds data is
// reported and keeps the editor dirty. How the stored items are worded, read,
// written and persisted is the derived editor's.
//
// Saving, importing and exporting read and write files, so they run on a
// worker of the background executor and finish on the UI thread as its
// completions; the window stays usable meanwhile. Every edit raises an edit
// version, so an edit made while a save runs keeps the editor dirty after it.
// Each of these commands refuses a second run while one is underway. An editor
// that goes (its window closed) before its work ends drops what was left to
// do with its rows; a save's stored list still reaches the storage.
//
// The rows are a table model the editor owns (Items), which the window's grid
// shows; only the editor adds and removes rows, and the grid's edits reach
// the rows through the model. A derived editor calls LoadItems at the end of
// its constructor: the rows are made by its Wrap, which the base constructor
// cannot call yet.
class ReferenceDataEditorViewModel : public EditorViewModel {
    Q_OBJECT
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(std::shared_ptr<ObservableLocation> SelectedItem READ SelectedItem WRITE SetSelectedItem NOTIFY
                   SelectedItemChanged)

public:
    using TItem = EphemerisEngine::Location;
    using TObservable = ObservableLocation;
    using ItemPtr = std::shared_ptr<TItem>;
    using ItemList = std::vector<ItemPtr>;
    using RowPtr = std::shared_ptr<TObservable>;
    using RowList = std::vector<RowPtr>;
    using Rows = EditorRowsTableModel<TObservable>;
    using IShowMessageDialogService = FailureReporting::IShowMessageDialogService;
    using IOperationFailureReporter = FailureReporting::IOperationFailureReporter;
    using Texts = ReferenceDataEditorTexts;
    using BackgroundExecutor = Ulzo::Services::BackgroundExecutor;

    // A save's storage work: Write runs on a worker and returns the list now
    // stored; Publish then runs on the UI thread with that list, also when the
    // editor has gone by then. Both must hold what they need themselves.
    struct PersistWork {
        std::function<ItemList()> Write;
        std::function<void(const ItemList& stored)> Publish;
    };

    Rows& Items() { return items_; }
    const Rows& Items() const { return items_; }

    const RowPtr& SelectedItem() const { return selectedItem_; }
    void SetSelectedItem(RowPtr row) {
        if (!ObjectModel::AssignProperty(this, selectedItem_, std::move(row),
                                         &ReferenceDataEditorViewModel::SelectedItemChanged))
            return;
    }

    bool IsDirty() const override { return isDirty_; }

    ObjectModel::RelayCommand& AddItemCmd() override { return *addItemCmd_; }
    // Its parameter: the rows to delete, as positions in Items.
    DeleteItemsCommand& DeleteItemCmd() override { return *deleteItemCmd_; }
    ObjectModel::AsyncRelayCommand& ImportItemsCmd() { return *importItemsCmd_; }
    ObjectModel::AsyncRelayCommand& ExportItemsCmd() { return *exportItemsCmd_; }
    ObjectModel::AsyncRelayCommand& SaveItemsCmd() override { return *saveItemsCmd_; }
    ObjectModel::AsyncRelayCommand& CloseWindowCmd() override { return *closeWindowCmd_; }

    virtual const ReferenceDataNouns& Nouns() const = 0;

signals:
    void SelectedItemChanged();
    void IsDirtyChanged();

protected:
    // The owner owns every dialog; the storage provider shows the file
    // pickers. The file work runs on the executor and reports back on the UI
    // thread. The columns are those of the rows' table.
    ReferenceDataEditorViewModel(QWidget* owner, std::shared_ptr<IShowMessageDialogService> dialogs,
                                 std::shared_ptr<IOperationFailureReporter> failureReporter,
                                 std::shared_ptr<BackgroundExecutor> executor,
                                 std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider,
                                 Rows::Columns columns)
        : owner_(owner),
          dialogs_(std::move(dialogs)),
          failureReporter_(std::move(failureReporter)),
          executor_(std::move(executor)),
          storageProvider_(std::move(storageProvider)),
          items_(std::move(columns)) {
        if (!dialogs_) throw Core::ArgumentException("dialogs");
        if (!executor_) throw Core::ArgumentException("executor");
        if (!storageProvider_) throw Core::ArgumentException("storageProvider");
        if (!failureReporter_) failureReporter_ = FailureReporting::OperationFailureReporter::CreateFrom(dialogs_);
        CreateCommands();
    }

    // The stored items become the first rows; only after them are edits heard,
    // so loading marks nothing dirty.
    void LoadItems(const ItemList& items) {
        RowList rows;
        rows.reserve(items.size());
        for (const ItemPtr& item : items) rows.push_back(Wrap(item));
        items_.AddRange(rows);
        connect(this, &ReferenceDataEditorViewModel::IsDirtyChanged, this,
                [this] { saveItemsCmd_->NotifyCanExecuteChanged(); });
        connect(this, &ReferenceDataEditorViewModel::SelectedItemChanged, this,
                [this] { deleteItemCmd_->NotifyCanExecuteChanged(); });
        connect(&items_, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) Item_PropertyChanged(row);
                });
        // Rows that leave are no longer untouched.
        connect(&items_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row) untouchedNewRows_.erase(items_[static_cast<std::size_t>(row)].get());
        });
        connect(&items_, &QAbstractItemModel::rowsInserted, this, [this] { Items_CollectionChanged(); });
        connect(&items_, &QAbstractItemModel::rowsRemoved, this, [this] { Items_CollectionChanged(); });
    }

    virtual RowPtr Wrap(const ItemPtr& item) const = 0;
    virtual RowPtr CreateNew() const = 0;
    virtual ItemPtr ToDomain(const TObservable& row) const = 0;
    // The storage operations, as work for a worker: each holds what it needs
    // (the services, the path, the items) and touches nothing of this editor.
    // Import returns the items read from a CSV file; export writes them.
    virtual std::function<ItemList()> ImportFromCsv(const std::string& path) const = 0;
    virtual std::function<void()> ExportToCsv(const std::string& path, const ItemList& items) const = 0;
    // Saves the items; the stored list is merged with changes made elsewhere,
    // and saved items that survive the merge come back as the same objects.
    virtual PersistWork Persist(const ItemList& items) const = 0;

    QWidget* Owner() const { return owner_; }

private:
    using RowItemPairs = std::vector<std::pair<RowPtr, ItemPtr>>;
    using Done = ObjectModel::AsyncRelayCommand::Completion;
    using Continuation = std::function<void(std::exception_ptr error)>;

    // Background work -------------------------------------------------------

    // Runs the work on a worker; the continuation runs on the UI thread once it
    // has ended, with its error or null, unless this editor has gone by then.
    void RunInBackground(std::function<void()> work, Continuation then) {
        executor_->Run(std::move(work), &awaiting_, std::move(then));
    }

    void CreateCommands() {
        using ObjectModel::AsyncRelayCommand;
        addItemCmd_ = std::make_unique<ObjectModel::RelayCommand>([this] { ExecuteAddItemCmd(); });
        // Runs until the question is answered, so it is not asked twice.
        deleteItemCmd_ = DeleteItemsCommand::WithCompletion(
            [this](const EditorRowIndexes& rows, Done done) { ExecuteDeleteItemCmd(rows, std::move(done)); },
            [this](const EditorRowIndexes& rows) { return CanExecuteDeleteItemCmd(rows); });
        importItemsCmd_ =
            AsyncRelayCommand::WithCompletion([this](Done done) { ExecuteImportItemsCmd(std::move(done)); });
        exportItemsCmd_ = AsyncRelayCommand::WithCompletion(
            [this](Done done) { ExecuteExportItemsCmd(std::move(done)); }, [this] { return !items_.Empty(); });
        saveItemsCmd_ = AsyncRelayCommand::WithCompletion([this](Done done) { ExecuteSaveItemsCmd(std::move(done)); },
                                                          [this] { return isDirty_; });
        closeWindowCmd_ =
            AsyncRelayCommand::WithCompletion([this](Done done) { ExecuteCloseWindowCmd(std::move(done)); });
    }

    // Dirtiness --------------------------------------------------------------

    void SetIsDirty(bool value) {
        if (value) ++editVersion_;
        ObjectModel::AssignProperty(this, isDirty_, value, &ReferenceDataEditorViewModel::IsDirtyChanged);
    }

    void MarkDirty() { SetIsDirty(true); }

    void Item_PropertyChanged(int row) {
        untouchedNewRows_.erase(items_[static_cast<std::size_t>(row)].get());
        MarkDirty();
    }

    void Items_CollectionChanged() {
        MarkDirty();
        exportItemsCmd_->NotifyCanExecuteChanged();
    }

    // Add and delete ---------------------------------------------------------

    void AddNewItem() {
        RowPtr row = CreateNew();
        untouchedNewRows_.insert(row.get());
        items_.Add(row);
        SetSelectedItem(row);
    }

    void ExecuteAddItemCmd() {
        AddNewItem();
        MarkDirty();
        emit itemAdded();
    }

    RowList RowsOf(const EditorRowIndexes& indexes) const {
        RowList rows;
        for (const int index : indexes)
            if (index >= 0 && static_cast<std::size_t>(index) < items_.Count()) rows.push_back(items_[index]);
        return rows;
    }

    bool CanExecuteDeleteItemCmd(const EditorRowIndexes& indexes) const { return !RowsOf(indexes).empty(); }

    void ExecuteDeleteItemCmd(const EditorRowIndexes& indexes, Done done) {
        const RowList rows = RowsOf(indexes);
        Ulzo::Services::WhenReady(
            dialogs_->ShowYesNoDialogAsync(Texts::DeleteTitle, Texts::DeleteMessage(Nouns(), rows.size()), owner_),
            &awaiting_, [this, rows, done = std::move(done)](FailureReporting::MessageDialogResponse answer) {
                if (answer == FailureReporting::MessageDialogResponse::Yes) {
                    const int anchor =
                        selectedItem_ ? items_.IndexOf(selectedItem_) : static_cast<int>(items_.Count()) - 1;
                    items_.RemoveRange(rows);
                    SelectAt(std::min(anchor, static_cast<int>(items_.Count()) - 1));
                    MarkDirty();
                }
                done();
            });
    }

    void SelectAt(int index) { SetSelectedItem(index >= 0 ? items_[static_cast<std::size_t>(index)] : nullptr); }

    // Import and export ------------------------------------------------------

    void ExecuteImportItemsCmd(Done done) {
        try {
            Ulzo::Services::WhenReady(
                storageProvider_->OpenFilePicker({Texts::ImportPickerTitle,
                                                  {{"CSV Files", {"*.csv"}, {}, {}}, {"All Files", {"*.*"}, {}, {}}},
                                                  false}),
                &awaiting_,
                [this, done](const std::vector<Ulzo::Services::PickedFile>& files) { ImportPickedFile(files, done); });
        } catch (...) {
            ReportFailure(Texts::ImportOperation(Nouns()), std::current_exception());
            done();
        }
    }

    void ImportPickedFile(const std::vector<Ulzo::Services::PickedFile>& files, const Done& done) {
        try {
            if (files.empty() || !files.front().LocalPath) return done();
            auto imported = std::make_shared<ItemList>();
            RunInBackground([read = ImportFromCsv(*files.front().LocalPath), imported] { *imported = read(); },
                            [this, imported, done](std::exception_ptr error) {
                                Finish(Texts::ImportOperation(Nouns()), error, done,
                                       [this, imported] { AddImportedRows(*imported); });
                            });
        } catch (...) {
            ReportFailure(Texts::ImportOperation(Nouns()), std::current_exception());
            done();
        }
    }

    void AddImportedRows(const ItemList& imported) {
        RowList rows;
        for (const ItemPtr& item : imported) rows.push_back(Wrap(item));
        items_.AddRange(rows);
        dialogs_->ShowInfoDialogAsync(Texts::ImportDoneTitle, Texts::ImportDoneMessage(Nouns(), imported.size()),
                                      owner_);
    }

    void ExecuteExportItemsCmd(Done done) {
        try {
            const ItemList items = NamedItemsToDomain();
            if (items.empty()) {
                dialogs_->ShowInfoDialogAsync(Texts::NothingToExportTitle(Nouns()), Texts::NothingToExportMessage(Nouns()),
                                              owner_);
                return done();
            }
            Ulzo::Services::WhenReady(storageProvider_->SaveFilePicker({Texts::ExportPickerTitle(Nouns()),
                                                                        Texts::SuggestedExportFileName(Nouns()),
                                                                        "csv",
                                                                        {{"CSV Files", {"*.csv"}, {}, {}}}}),
                                      &awaiting_,
                                      [this, items, done](const std::optional<Ulzo::Services::PickedFile>& file) {
                                          ExportToPickedFile(file, items, done);
                                      });
        } catch (...) {
            ReportFailure(Texts::ExportOperation(Nouns()), std::current_exception());
            done();
        }
    }

    void ExportToPickedFile(const std::optional<Ulzo::Services::PickedFile>& file, const ItemList& items,
                            const Done& done) {
        try {
            if (!file || !file->LocalPath) return done();
            const std::string path = *file->LocalPath;
            RunInBackground(ExportToCsv(path, items),
                            [this, path, count = items.size(), done](std::exception_ptr error) {
                                Finish(Texts::ExportOperation(Nouns()), error, done, [this, path, count] {
                                    dialogs_->ShowInfoDialogAsync(
                                        Texts::ExportDoneTitle, Texts::ExportDoneMessage(Nouns(), count, path), owner_);
                                });
                            });
        } catch (...) {
            ReportFailure(Texts::ExportOperation(Nouns()), std::current_exception());
            done();
        }
    }

    // Ends a command's run on the UI thread: its work's error, or a failure of
    // what follows it, is reported as a failure of the operation.
    void Finish(const std::string& operation, std::exception_ptr error, const Done& done,
                const std::function<void()>& onSuccess) {
        try {
            if (error) std::rethrow_exception(error);
            onSuccess();
        } catch (...) {
            ReportFailure(operation, std::current_exception());
        }
        done();
    }

    void ReportFailure(const std::string& operation, std::exception_ptr error) {
        failureReporter_->ReportMessageAsync(
            Texts::FailureMessage(operation, FailureReporting::ExceptionMessage(error)), operation, owner_, error);
    }

    // Save -------------------------------------------------------------------

    // White space alone, Unicode spaces included, is no name.
    static bool HasName(const TObservable& row) { return !QString::fromStdString(row.Name()).trimmed().isEmpty(); }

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

    std::size_t CountUnnamedRowsHoldingData() const {
        return static_cast<std::size_t>(std::count_if(items_.begin(), items_.end(), [this](const RowPtr& row) {
            return !HasName(*row) && !untouchedNewRows_.count(row.get());
        }));
    }

    void ExecuteSaveItemsCmd(Done done) {
        TrySaveItems([done](bool) { done(); });
    }

    // Tells `then` whether the save completed with nothing left out and
    // nothing edited meanwhile; `then` runs on the UI thread, and not at all
    // when the editor goes first.
    void TrySaveItems(std::function<void(bool saved)> then) {
        const int startVersion = editVersion_;
        auto pairs = std::make_shared<const RowItemPairs>(NamedRowsToDomain());
        const std::size_t unnamedWithData = CountUnnamedRowsHoldingData();
        ItemList sorted;
        for (const auto& [row, item] : *pairs) sorted.push_back(item);
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const ItemPtr& a, const ItemPtr& b) { return a->CompareTo(*b) < 0; });

        try {
            PersistWork persist = Persist(sorted);
            auto stored = std::make_shared<ItemList>();
            // The stored list reaches the storage even when this editor has
            // gone, so the application awaits the write, not the editor.
            executor_->Run([write = std::move(persist.Write), stored] { *stored = write(); },
                           QCoreApplication::instance(),
                           [awaiting = QPointer<QObject>(&awaiting_), publish = std::move(persist.Publish), stored, pairs, startVersion, unnamedWithData,
                            then, this](std::exception_ptr error) {
                               if (!error) {
                                   try {
                                       publish(*stored);
                                   } catch (...) {
                                       error = std::current_exception();
                                   }
                               }
                               if (!awaiting) return;
                               if (error) {
                                   ReportFailure(Texts::SaveOperation(Nouns()), error);
                                   return then(false);
                               }
                               then(CompleteSave(*pairs, *stored, startVersion, unnamedWithData));
                           });
        } catch (...) {
            ReportFailure(Texts::SaveOperation(Nouns()), std::current_exception());
            then(false);
        }
    }

    bool CompleteSave(const RowItemPairs& pairs, const ItemList& stored, int startVersion,
                      std::size_t unnamedWithData) {
        const bool editedMeanwhile = editVersion_ != startVersion;
        ReconcileRows(pairs, stored);
        SetIsDirty(unnamedWithData > 0 || editedMeanwhile);
        if (unnamedWithData > 0) {
            ReportRowsLeftOut(unnamedWithData);
            return false;
        }
        return !editedMeanwhile;
    }

    void ReportRowsLeftOut(std::size_t count) {
        dialogs_->ShowInfoDialogAsync(Texts::RowsLeftOutTitle(count), Texts::RowsLeftOutMessage(Nouns(), count), owner_);
    }

    // By identity: a saved item missing from the store was deleted elsewhere,
    // a stored item this editor did not save was added elsewhere.
    void ReconcileRows(const RowItemPairs& pairs, const ItemList& stored) {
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
        if (!addedElsewhere.empty()) items_.AddRange(addedElsewhere);
    }

    static std::set<const TItem*> Identities(const ItemList& items) {
        std::set<const TItem*> identities;
        for (const ItemPtr& item : items) identities.insert(item.get());
        return identities;
    }

    void RemoveRowsDeletedElsewhere(const RowList& rows) {
        const bool selectedGoes = std::find(rows.begin(), rows.end(), selectedItem_) != rows.end();
        const int anchor = selectedGoes ? items_.IndexOf(selectedItem_) : -1;
        items_.RemoveRange(rows);
        if (!selectedGoes) return;
        if (items_.Empty()) SetSelectedItem(nullptr);
        else SelectAt(std::min(anchor, static_cast<int>(items_.Count()) - 1));
    }

    // Close ------------------------------------------------------------------

    void ExecuteCloseWindowCmd(Done done) {
        using FailureReporting::MessageDialogResponse;
        try {
            if (!isDirty_) {
                emit closeRequested();
                return done();
            }
            Ulzo::Services::WhenReady(
                dialogs_->ShowYesNoCancelDialogAsync(Texts::UnsavedChangesTitle, Texts::UnsavedChangesMessage, owner_),
                &awaiting_, [this, done](MessageDialogResponse answer) { CloseAfterAnswer(answer, done); });
        } catch (...) {
            ReportCloseFailure(std::current_exception());
            done();
        }
    }

    void CloseAfterAnswer(FailureReporting::MessageDialogResponse answer, const Done& done) {
        using FailureReporting::MessageDialogResponse;
        try {
            if (answer == MessageDialogResponse::Cancel) return done();
            if (answer != MessageDialogResponse::Yes) {
                emit closeRequested();
                return done();
            }
            TrySaveItems([this, done](bool saved) {
                try {
                    if (saved) emit closeRequested();
                } catch (...) {
                    ReportCloseFailure(std::current_exception());
                }
                done();
            });
        } catch (...) {
            ReportCloseFailure(std::current_exception());
            done();
        }
    }

    void ReportCloseFailure(std::exception_ptr error) {
        failureReporter_->ReportAsync(error, Texts::CloseOperation(Nouns()), owner_);
    }

    QWidget* owner_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<IOperationFailureReporter> failureReporter_;
    std::shared_ptr<BackgroundExecutor> executor_;
    std::shared_ptr<Ulzo::Services::IStorageProvider> storageProvider_;
    // Awaits the file work: what ends after the editor has gone is dropped.
    QObject awaiting_;
    Rows items_;
    std::set<TObservable*> untouchedNewRows_;
    RowPtr selectedItem_;
    std::unique_ptr<ObjectModel::RelayCommand> addItemCmd_;
    std::unique_ptr<DeleteItemsCommand> deleteItemCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> importItemsCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> exportItemsCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> saveItemsCmd_;
    std::unique_ptr<ObjectModel::AsyncRelayCommand> closeWindowCmd_;
    int editVersion_ = 0;
    bool isDirty_ = false;
};

}  // namespace Ulzo::Editors
