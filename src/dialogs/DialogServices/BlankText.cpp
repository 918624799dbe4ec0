/*
 * Decodes the text as UTF-8 first, so Unicode white space counts as blank.
 */
#include "dialogs/DialogServices/BlankText.h"

#include <QString>

namespace Vantel::DialogServices {

bool IsBlank(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().isEmpty();
}

}  // namespace Vantel::DialogServices
