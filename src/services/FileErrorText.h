#pragma once

#include <string>
#include <system_error>

namespace Ulzo::Services {

// What went wrong with a file, in words a user can act on ("the disk is
// full"), for messages that name the file themselves. Codes without words of
// their own fall back to the system's description.
std::string DescribeFileError(const std::error_code& code);

}  // namespace Ulzo::Services
