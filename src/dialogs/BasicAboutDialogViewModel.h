#pragma once

#include <QObject>
#include <string>

namespace Ulzo::Dialogs {

// What the about box shows: the application's name, its version text and,
// when there is one, the asset path of its icon image.
class BasicAboutDialogViewModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::string ApplicationName READ ApplicationName NOTIFY ApplicationNameChanged)
    Q_PROPERTY(std::string VersionNumber READ VersionNumber NOTIFY VersionNumberChanged)
    Q_PROPERTY(std::string IconAssetPath READ IconAssetPath NOTIFY IconAssetPathChanged)
    Q_PROPERTY(bool HasIconAsset READ HasIconAsset NOTIFY HasIconAssetChanged)

public:
    BasicAboutDialogViewModel(std::string applicationName, std::string versionNumber, std::string iconAssetPath = {});

    const std::string& ApplicationName() const { return applicationName_; }
    void SetApplicationName(std::string value);
    const std::string& VersionNumber() const { return versionNumber_; }
    void SetVersionNumber(std::string value);
    const std::string& IconAssetPath() const { return iconAssetPath_; }
    // Also announces HasIconAsset.
    void SetIconAssetPath(std::string value);

    // False for an empty or blank path.
    bool HasIconAsset() const;

signals:
    void ApplicationNameChanged();
    void VersionNumberChanged();
    void IconAssetPathChanged();
    void HasIconAssetChanged();

private:
    std::string applicationName_;
    std::string versionNumber_;
    std::string iconAssetPath_;
};

}  // namespace Ulzo::Dialogs
