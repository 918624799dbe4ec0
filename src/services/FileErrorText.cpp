/*
 * Turns an error code into a short lower-case phrase that can follow a file's name in a message,
 * first from a fixed table and otherwise from the code's own description.
 */
#include "services/FileErrorText.h"

#include <cctype>
#include <cerrno>

namespace Ulzo::Services {

std::string DescribeFileError(const std::error_code& code) {
    // The errno constants below have their meaning only in these two categories; the same number
    // in another category may stand for something else.
    if (code.category() == std::generic_category() || code.category() == std::system_category()) {
        switch (code.value()) {
            case ENOENT: return "the file or its folder does not exist";
            case ENOTDIR: return "a part of the path is not a folder";
            case EACCES:
            case EPERM: return "permission was denied";
            case EROFS: return "the disk is read-only";
            case ENOSPC: return "the disk is full";
            case EDQUOT: return "the disk quota is used up";
            case EFBIG: return "the file is too large";
            case EISDIR: return "it is a folder, not a file";
            case ENOTSUP: return "it is not a regular file";
            case ENAMETOOLONG: return "the path is too long";
            case EBUSY:
            case ETXTBSY:
            case EAGAIN: return "the file is in use";
            case EIO: return "the disk reported an error";
            case EMFILE:
            case ENFILE: return "too many files are open";
            default: break;
        }
    }
    std::string text = code.message();
    // Lets the fallback read on mid-sentence like the phrases above: "Invalid argument" becomes
    // "invalid argument". The cast matters because tolower is undefined for negative char values.
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace Ulzo::Services
