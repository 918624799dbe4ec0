/*
 * Holds the outlines of the dialog icons as path text and gathers them under their keys in one
 * dictionary, built on first use and shared by its callers as read-only.
 */
#include "message_dialogs/IconResources.h"

namespace Ulzo::MessageDialogs {

namespace {

// Two circles around (81.7, 81.9), with radii 64.5 and 54.5, leave a band 10 wide. They run in
// opposite directions, so the inside stays open under the nonzero fill rule as well as the
// even-odd one. It is a macro so that the compiler can join it to the literals that follow.
#define VANTEL_DIALOG_RING                                                                                      \
    "M81.7,17.4 A64.5,64.5 0 1 1 81.7,146.4 A64.5,64.5 0 1 1 81.7,17.4 Z "                                     \
    "M81.7,27.4 A54.5,54.5 0 1 0 81.7,136.4 A54.5,54.5 0 1 0 81.7,27.4 Z "

constexpr const char* ErrorPathData =
    VANTEL_DIALOG_RING
    "M91.6,81.9 L109.28,99.58 L99.38,109.48 L81.7,91.8 L64.02,109.48 L54.12,99.58 L71.8,81.9 L54.12,64.22 "
    "L64.02,54.32 L81.7,72 L99.38,54.32 L109.28,64.22 Z";

constexpr const char* QuestionPathData =
    VANTEL_DIALOG_RING
    "M59.7,60 A22,22 0 1 1 96.2,76.4 C92.6,79.6 90.5,82 90.5,86.5 L90.5,96 L72.9,96 L72.9,84.5 "
    "C72.9,77.3 77,73 82.4,68.4 C85.8,65.5 92.7,63.3 92.7,60 A11,11 0 1 0 70.7,60 Z "
    "M81.7,101.3 A9.5,9.5 0 1 1 81.7,120.3 A9.5,9.5 0 1 1 81.7,101.3 Z";

}  // namespace

// Set from a literal at compile time, so other files can read it even during their own static
// initialization.
const char* const IconResources::InformationDialogPathData =
    VANTEL_DIALOG_RING
    "M72.1,67.6 L91.3,67.6 L91.3,119.4 L72.1,119.4 Z "
    "M81.7,40.4 A10.2,10.2 0 1 1 81.7,60.8 A10.2,10.2 0 1 1 81.7,40.4 Z";

#undef VANTEL_DIALOG_RING

std::shared_ptr<const DialogServices::ResourceDictionary> IconResources::Dictionary() {
    static const auto dictionary = [] {
        auto resources = std::make_shared<DialogServices::ResourceDictionary>();
        resources->AddGeometry("ErrorDialogGeometry", ErrorPathData);
        resources->AddGeometry("InformationDialogGeometry", InformationDialogPathData);
        resources->AddGeometry("QuestionDialogGeometry", QuestionPathData);
        return std::shared_ptr<const DialogServices::ResourceDictionary>(std::move(resources));
    }();
    return dictionary;
}

}  // namespace Ulzo::MessageDialogs
