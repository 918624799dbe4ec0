/*
 * Shows the file dialogs without blocking. Each picker sets up a dialog, attaches a reader through
 * AnswerOf, shows the dialog and returns a future that finishes when it closes. The reader turns
 * the selected URLs into paths and records the folder of the first, which later dialogs start
 * from. The reader has to be attached before the dialog is shown, or a close could be missed.
 */
#include "services_qt/QtStorageProvider.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUrl>

#include "services_qt/DialogAnswer.h"

namespace Ulzo::ServicesQt {

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

Ulzo::Services::PickedFile ToPickedFile(const QUrl& url) {
    // A URL that is not a local file still gives an entry, a default one, so the result of an open
    // dialog keeps one entry per selected URL.
    if (!url.isLocalFile()) return {};
    return {url.toLocalFile().toStdString()};
}

QStringList PatternsOf(const Ulzo::Services::FilePickerFileType& fileType) {
    QStringList patterns;
    for (const auto& pattern : fileType.Patterns) patterns << ToQString(pattern);
    if (patterns.isEmpty()) {
        const QMimeDatabase mimeDatabase;
        // A MIME type the database does not know has no glob patterns and adds nothing, so the
        // list can still end up empty.
        for (const auto& mimeType : fileType.MimeTypes) patterns << mimeDatabase.mimeTypeForName(ToQString(mimeType)).globPatterns();
    }
    return patterns;
}

// The dialogs run on the UI thread only.
QString& LastFolderUsed() {
    // One string for the whole process, shared by all providers and empty until a folder is first
    // remembered.
    static QString folder;
    return folder;
}

// Where a save dialog starts: the safe name in the last folder used.
QString SaveStartPath(const QString& suggested) {
    // Cleaned before it is joined to the folder: a separator left in the name would lead into a
    // subfolder, and an absolute path would replace the folder altogether.
    const QString name = QtStorageProvider::SafeFileName(suggested);
    return LastFolderUsed().isEmpty() ? name : QDir(LastFolderUsed()).filePath(name);
}

}  // namespace

QString QtStorageProvider::SafeFileName(const QString& suggested) {
    static const QString Forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(suggested.size());
    for (const QChar c : suggested) name += (Forbidden.contains(c) || c.unicode() < 0x20) ? QChar(u'-') : c;
    // Dashes are trimmed as well, so that characters replaced at either end disappear: "../a?"
    // becomes "..-a-" and then "a".
    const auto isTrimmed = [](QChar c) { return c.isSpace() || c == u'.' || c == u'-'; };
    qsizetype first = 0, last = name.size();
    while (first < last && isTrimmed(name[first])) ++first;
    while (last > first && isTrimmed(name[last - 1])) --last;
    name = name.mid(first, last - first);
    return name.isEmpty() ? QStringLiteral("Records") : name;
}

void QtStorageProvider::RememberFolderOf(const QString& pickedPath) {
    if (pickedPath.isEmpty()) return;
    // Takes the path of a file, not of a folder: the last component is dropped. A relative path is
    // resolved against the current directory.
    LastFolderUsed() = QFileInfo(pickedPath).absolutePath();
}

QtStorageProvider::QtStorageProvider(QWidget* parent) : parent_(parent) {}

QStringList QtStorageProvider::NameFilters(const std::vector<Ulzo::Services::FilePickerFileType>& fileTypes) {
    QStringList filters;
    for (const auto& fileType : fileTypes) {
        const QStringList patterns = PatternsOf(fileType);
        // Without patterns the filter is the bare name; otherwise they are joined by spaces, as in
        // "Images (*.png *.jpg)".
        filters << (patterns.isEmpty() ? ToQString(fileType.Name)
                                       : ToQString(fileType.Name) + QStringLiteral(" (") + patterns.join(' ') + ')');
    }
    return filters;
}

QFuture<std::vector<Ulzo::Services::PickedFile>> QtStorageProvider::OpenFilePicker(
    const Ulzo::Services::FilePickerOpenOptions& options) {
    // parent_ reads as null once the window has been destroyed, and the dialog is then created
    // without a parent.
    auto* dialog = new QFileDialog(parent_, ToQString(options.Title));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(options.AllowMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    dialog->setNameFilters(NameFilters(options.FileTypeFilter));
    if (!LastFolderUsed().isEmpty()) dialog->setDirectory(LastFolderUsed());
    auto picked = AnswerOf<std::vector<Ulzo::Services::PickedFile>>(dialog, [dialog](int result) {
        std::vector<Ulzo::Services::PickedFile> files;
        // Dismissing the dialog finishes the future with an empty list; the future is cancelled
        // only when the dialog is destroyed unanswered.
        if (result != QDialog::Accepted) return files;
        for (const QUrl& url : dialog->selectedUrls()) files.push_back(ToPickedFile(url));
        if (!files.empty() && files.front().LocalPath)
            RememberFolderOf(QString::fromStdString(*files.front().LocalPath));
        return files;
    });
    ShowModal(dialog);
    return picked;
}

QFuture<std::optional<Ulzo::Services::PickedFile>> QtStorageProvider::SaveFilePicker(
    const Ulzo::Services::FilePickerSaveOptions& options) {
    auto* dialog = new QFileDialog(parent_, ToQString(options.Title));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(NameFilters(options.FileTypeChoices));
    QString extension = ToQString(options.DefaultExtension);
    // ".csv" and "csv" both give the suffix "csv".
    if (extension.startsWith('.')) extension.remove(0, 1);
    dialog->setDefaultSuffix(extension);
    // A name such as "Moon/Sun: 2000?" would be read as folders and fail to be created.
    if (!LastFolderUsed().isEmpty()) dialog->setDirectory(LastFolderUsed());
    dialog->selectFile(SaveStartPath(ToQString(options.SuggestedFileName)));
    auto picked = AnswerOf<std::optional<Ulzo::Services::PickedFile>>(
        dialog, [dialog](int result) -> std::optional<Ulzo::Services::PickedFile> {
            // No value means that the dialog was dismissed or nothing was selected. A selected URL
            // that is not local still returns a value, but leaves the remembered folder unchanged
            // when it has no path.
            if (result != QDialog::Accepted || dialog->selectedUrls().isEmpty()) return std::nullopt;
            Ulzo::Services::PickedFile file = ToPickedFile(dialog->selectedUrls().constFirst());
            if (file.LocalPath) RememberFolderOf(QString::fromStdString(*file.LocalPath));
            return file;
        });
    ShowModal(dialog);
    return picked;
}

void QtStorageProvider::ShowModal(QFileDialog* dialog) {
    // Modal to the whole application, as the pickers have always been, but
    // without an event loop of its own.
    dialog->setWindowModality(Qt::ApplicationModal);
    // Returns at once, so the picker can hand out its future while the dialog is still open.
    dialog->show();
}

}  // namespace Ulzo::ServicesQt
