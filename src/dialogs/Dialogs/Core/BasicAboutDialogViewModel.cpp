/*
 * Holds the name, version and icon path an about dialog shows and announces changes to them by
 * property name. The constructor fills the fields without announcements, while the setters go
 * through SetProperty.
 */
#include "dialogs/Dialogs/Core/BasicAboutDialogViewModel.h"

#include "dialogs/DialogServices/BlankText.h"

namespace Vantel::Dialogs::Core {

BasicAboutDialogViewModel::BasicAboutDialogViewModel(std::string applicationName, std::string versionNumber,
                                                     std::string iconAssetPath)
    : applicationName_(std::move(applicationName)),
      versionNumber_(std::move(versionNumber)),
      iconAssetPath_(std::move(iconAssetPath)) {}

void BasicAboutDialogViewModel::SetApplicationName(std::string value) {
    SetProperty(applicationName_, std::move(value), "ApplicationName");
}

void BasicAboutDialogViewModel::SetVersionNumber(std::string value) {
    SetProperty(versionNumber_, std::move(value), "VersionNumber");
}

void BasicAboutDialogViewModel::SetIconAssetPath(std::string value) {
    // HasIconAsset is worked out from the path, so it has to be announced along with it. It is
    // announced for any changed path, even from one non-blank path to another, where its value
    // stays true.
    if (SetProperty(iconAssetPath_, std::move(value), "IconAssetPath")) OnPropertyChanged("HasIconAsset");
}

bool BasicAboutDialogViewModel::HasIconAsset() const { return !DialogServices::IsBlank(iconAssetPath_); }

}  // namespace Vantel::Dialogs::Core
