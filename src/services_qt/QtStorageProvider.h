#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "services/ShowWindowServiceBase.h"

class QFileDialog;

namespace Ulzo::ServicesQt {

// The Qt file dialogs, modal over the main window; each answers once it has
// closed. Each opens in the folder a file was last picked in (this session),
// and a save dialog proposes a name a file can have, whatever the suggestion
// holds.
class QtStorageProvider final : public Ulzo::Services::IStorageProvider {
public:
    explicit QtStorageProvider(QWidget* parent);

    QFuture<std::vector<Ulzo::Services::PickedFile>> OpenFilePicker(
        const Ulzo::Services::FilePickerOpenOptions& options) override;
    QFuture<std::optional<Ulzo::Services::PickedFile>> SaveFilePicker(
        const Ulzo::Services::FilePickerSaveOptions& options) override;

    // "CSV Files (*.csv)" per file type; MIME types stand in when a type has no patterns.
    static QStringList NameFilters(const std::vector<Ulzo::Services::FilePickerFileType>& fileTypes);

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

}  // namespace Ulzo::ServicesQt
