/*
 * Holds the about box's texts and icon path, passing each new value to AssignProperty together
 * with the signal that announces it. HasIconAsset is worked out from the path whenever it is asked
 * for.
 */
#include "dialogs/BasicAboutDialogViewModel.h"

#include "dialog_services/BlankText.h"
#include "objectmodel/PropertyChange.h"

namespace Ulzo::Dialogs {

using ObjectModel::AssignProperty;

BasicAboutDialogViewModel::BasicAboutDialogViewModel(std::string applicationName, std::string versionNumber,
                                                     std::string iconAssetPath)
    : applicationName_(std::move(applicationName)),
      versionNumber_(std::move(versionNumber)),
      iconAssetPath_(std::move(iconAssetPath)) {}

void BasicAboutDialogViewModel::SetApplicationName(std::string value) {
    AssignProperty(this, applicationName_, std::move(value), &BasicAboutDialogViewModel::ApplicationNameChanged);
}

void BasicAboutDialogViewModel::SetVersionNumber(std::string value) {
    AssignProperty(this, versionNumber_, std::move(value), &BasicAboutDialogViewModel::VersionNumberChanged);
}

void BasicAboutDialogViewModel::SetIconAssetPath(std::string value) {
    // HasIconAsset has no setter, so its signal is sent from here. The old and new answers are not
    // compared: going from one usable path to another announces it although it stays true.
    if (AssignProperty(this, iconAssetPath_, std::move(value), &BasicAboutDialogViewModel::IconAssetPathChanged))
        emit HasIconAssetChanged();
}

bool BasicAboutDialogViewModel::HasIconAsset() const { return !DialogServices::IsBlank(iconAssetPath_); }

}  // namespace Ulzo::Dialogs
