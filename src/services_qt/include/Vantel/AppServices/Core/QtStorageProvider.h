#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "Vantel/AppServices/Core/ShowWindowServiceBase.h"

namespace Vantel::AppServices::Core {

// The Qt file dialogs, modal to the main window.
class QtStorageProvider final : public IStorageProvider {
public:
    explicit QtStorageProvider(QWidget* parent);

    std::vector<PickedFile> OpenFilePicker(const FilePickerOpenOptions& options) override;
    std::optional<PickedFile> SaveFilePicker(const FilePickerSaveOptions& options) override;

    // "CSV Files (*.csv)" per file type; MIME types stand in when a type has no patterns.
    static QStringList NameFilters(const std::vector<FilePickerFileType>& fileTypes);

private:
    QPointer<QWidget> parent_;
};

}  // namespace Vantel::AppServices::Core
