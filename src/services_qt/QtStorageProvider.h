#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "services/AppServices/ShowWindowServiceBase.h"

class QFileDialog;

namespace Vantel::AppServices::Core {

// The Qt file dialogs, modal over the main window; each answers once it has
// closed. Each opens in the folder a file was last picked in (this session),
// and a save dialog proposes a name a file can have, whatever the suggestion
// holds.
class QtStorageProvider final : public IStorageProvider {
public:
    explicit QtStorageProvider(QWidget* parent);

    QFuture<std::vector<PickedFile>> OpenFilePicker(const FilePickerOpenOptions& options) override;
    QFuture<std::optional<PickedFile>> SaveFilePicker(const FilePickerSaveOptions& options) override;

    // "CSV Files (*.csv)" per file type; MIME types stand in when a type has no patterns.
    static QStringList NameFilters(const std::vector<FilePickerFileType>& fileTypes);

    // The suggestion with the characters a file name cannot hold (path
    // separators, : * ? " < > | and control characters) turned into '-', and
    // without leading or trailing blanks, dots and dashes; "Records" when
    // nothing is left. "Moon/Sun: 2000?" becomes "Moon-Sun- 2000".
    static QString SafeFileName(const QString& suggested);
    static void RememberFolderOf(const QString& pickedPath);

private:
    static void ShowModal(QFileDialog* dialog);

    QPointer<QWidget> parent_;
};

}  // namespace Vantel::AppServices::Core
