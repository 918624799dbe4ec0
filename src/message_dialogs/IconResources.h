#pragma once

#include <memory>

#include "dialog_services/ResourceDictionary.h"

namespace Ulzo::MessageDialogs {

// The message dialogs' icons: "ErrorDialogGeometry", "InformationDialogGeometry"
// and "QuestionDialogGeometry", a ring with a cross, an "i" or a question mark.
class IconResources {
public:
    // The application defines its own "InformationDialogGeometry" with this path.
    static const char* const InformationDialogPathData;

    static std::shared_ptr<const DialogServices::ResourceDictionary> Dictionary();
};

}  // namespace Ulzo::MessageDialogs
