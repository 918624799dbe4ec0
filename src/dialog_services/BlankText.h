#pragma once

#include <string_view>

namespace Ulzo::DialogServices {

// True for empty text and text of white space only, Unicode spaces included
// (no-break and ideographic spaces count as blank too).
bool IsBlank(std::string_view text);

}  // namespace Ulzo::DialogServices
