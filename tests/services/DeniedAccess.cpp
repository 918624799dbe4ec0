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

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int access(const char* path, int mode) noexcept {
    if (Refuses(path, (mode & R_OK) != 0, (mode & W_OK) != 0)) {
        errno = EACCES;
        return -1;
    }
    static const auto next = Next<int (*)(const char*, int)>("access");
    return next(path, mode);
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
    static const auto next = Next<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

namespace ServicesTest {

DeniedAccess::DeniedAccess(const std::filesystem::path& path, Kind kind) : path_(path.string()) {
    if (deniedPath.load()) throw std::logic_error("one refusal at a time");
    deniesWriting = kind == Kind::Writing;
    deniedPath = path_.c_str();
}

DeniedAccess::~DeniedAccess() { deniedPath = nullptr; }

}  // namespace ServicesTest
