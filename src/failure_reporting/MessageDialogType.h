/*
 * Two separate numberings for message dialogs and their answers: Ok is 1 as a type, 0 as a
 * response.
 */
#pragma once

#include <cstdint>

namespace Ulzo::FailureReporting {

enum class MessageDialogType : std::int32_t {
    Error = 0,
    Ok = 1,
    OkCancel = 2,
    YesNo = 3,
    YesNoCancel = 4,
};

enum class MessageDialogResponse : std::int32_t {
    Ok = 0,
    Cancel = 1,
    Yes = 2,
    No = 3,
};

}  // namespace Ulzo::FailureReporting
