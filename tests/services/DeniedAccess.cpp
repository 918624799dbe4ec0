#include "DeniedAccess.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <stdexcept>

// The process's own open and access come before the C library's, so every
// call passes through here first; all but the refused ones go on to the next
// definition (the C library's, or a sanitizer's that wraps it). The state is
// plain atomics, usable from the first open of the process on.
namespace {

std::atomic<const char*> deniedPath{nullptr};
std::atomic<bool> deniesWriting{false};

bool Refuses(const char* path, bool reads, bool writes) {
    const char* denied = deniedPath.load();
    return denied && path && (deniesWriting.load() ? writes : reads) && std::strcmp(path, denied) == 0;
}

using AccessFunction = int (*)(const char*, int);
using OpenFunction = int (*)(const char*, int, ...);

std::atomic<AccessFunction> nextAccess{nullptr};
std::atomic<OpenFunction> nextOpen{nullptr};

template <class Function>
Function Next(std::atomic<Function>& slot, const char* name) {
    Function found = slot.load();
    if (!found) {
        found = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
        slot = found;
    }
    return found;
}

// Looked up as the program loads: a sanitizer opens files while it writes a
// report, and a dlsym then, inside its own allocator's lock, brings it down.
__attribute__((constructor)) void FindTheNextDefinitions() {
    Next(nextAccess, "access");
    Next(nextOpen, "open");
}

}  // namespace

extern "C" int access(const char* path, int mode) noexcept {
    if (Refuses(path, (mode & R_OK) != 0, (mode & W_OK) != 0)) {
        errno = EACCES;
        return -1;
    }
    return Next(nextAccess, "access")(path, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    const int accessMode = flags & O_ACCMODE;
    if (Refuses(path, accessMode != O_WRONLY, accessMode != O_RDONLY)) {
        errno = EACCES;
        return -1;
    }
    return Next(nextOpen, "open")(path, flags, mode);
}

namespace ServicesTest {

DeniedAccess::DeniedAccess(const std::filesystem::path& path, Kind kind) : path_(path.string()) {
    if (deniedPath.load()) throw std::logic_error("one refusal at a time");
    deniesWriting = kind == Kind::Writing;
    deniedPath = path_.c_str();
}

DeniedAccess::~DeniedAccess() { deniedPath = nullptr; }

}  // namespace ServicesTest
