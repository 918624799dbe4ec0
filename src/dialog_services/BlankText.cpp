/*
 * Decodes the UTF-8 first, because QString's trimming recognises Unicode white space.
 */
#include "dialog_services/BlankText.h"

#include <QString>

namespace Ulzo::DialogServices {

bool IsBlank(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().isEmpty();
}

}  // namespace Ulzo::DialogServices
