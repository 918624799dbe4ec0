#pragma once

#include <filesystem>
#include <string>

namespace ServicesTest {

// While it lives, the system refuses the process one kind of access to one
// path with EACCES, as it refuses a user whom the file's modes shut out. Root
// passes every permission check, so a test that took the modes away would
// have nothing to see there; this holds as root too. Only open and access
// calls that name the path are refused; one refusal at a time.
class DeniedAccess {
public:
    enum class Kind { Reading, Writing };

    DeniedAccess(const std::filesystem::path& path, Kind kind);
    ~DeniedAccess();
    DeniedAccess(const DeniedAccess&) = delete;
    DeniedAccess& operator=(const DeniedAccess&) = delete;

private:
    std::string path_;
};

}  // namespace ServicesTest
