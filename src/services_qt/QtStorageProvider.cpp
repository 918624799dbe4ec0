#include "Vantel/AppServices/Core/QtStorageProvider.h"

#include <QFileDialog>
#include <QMimeDatabase>
#include <QUrl>

namespace Vantel::AppServices::Core {

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

PickedFile ToPickedFile(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    return {url.toLocalFile().toStdString()};
}

QStringList PatternsOf(const FilePickerFileType& fileType) {
    QStringList patterns;
    for (const auto& pattern : fileType.Patterns) patterns << ToQString(pattern);
    if (patterns.isEmpty()) {
        const QMimeDatabase mimeDatabase;
        for (const auto& mimeType : fileType.MimeTypes) patterns << mimeDatabase.mimeTypeForName(ToQString(mimeType)).globPatterns();
    }
    return patterns;
}

}  // namespace

QtStorageProvider::QtStorageProvider(QWidget* parent) : parent_(parent) {}

QStringList QtStorageProvider::NameFilters(const std::vector<FilePickerFileType>& fileTypes) {
    QStringList filters;
    for (const auto& fileType : fileTypes) {
        const QStringList patterns = PatternsOf(fileType);
        filters << (patterns.isEmpty() ? ToQString(fileType.Name)
                                       : ToQString(fileType.Name) + QStringLiteral(" (") + patterns.join(' ') + ')');
    }
    return filters;
}

std::vector<PickedFile> QtStorageProvider::OpenFilePicker(const FilePickerOpenOptions& options) {
    QFileDialog dialog(parent_, ToQString(options.Title));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(options.AllowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog.setNameFilters(NameFilters(options.FileTypeFilter));
    std::vector<PickedFile> picked;
    if (dialog.exec() != QDialog::Accepted) return picked;
    for (const QUrl& url : dialog.selectedUrls()) picked.push_back(ToPickedFile(url));
    return picked;
}

std::optional<PickedFile> QtStorageProvider::SaveFilePicker(const FilePickerSaveOptions& options) {
    QFileDialog dialog(parent_, ToQString(options.Title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(NameFilters(options.FileTypeChoices));
    QString extension = ToQString(options.DefaultExtension);
    if (extension.startsWith('.')) extension.remove(0, 1);
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(ToQString(options.SuggestedFileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty()) return std::nullopt;
    return ToPickedFile(dialog.selectedUrls().constFirst());
}

}  // namespace Vantel::AppServices::Core
