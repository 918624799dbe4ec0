#include "services/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "services/HttpClient.h"

namespace Ulzo::Services {
namespace {

// The soname of the libcurl 7 and 8 series, whose calls used here are stable.
constexpr const char* LibraryName = "libcurl.so.4";

template <typename Function>
void Bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function) throw HttpRequestException(std::string("libcurl lacks ") + name);
}

CurlLibrary Load() {
    // Never closed: libcurl keeps global state until the process ends.
    void* library = ::dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw HttpRequestException("libcurl could not be loaded");
    CurlLibrary curl{};
    Bind(library, "curl_global_init", curl.GlobalInit);
    Bind(library, "curl_easy_init", curl.EasyInit);
    Bind(library, "curl_easy_cleanup", curl.EasyCleanup);
    Bind(library, "curl_easy_setopt", curl.EasySetopt);
    Bind(library, "curl_easy_getinfo", curl.EasyGetinfo);
    Bind(library, "curl_easy_strerror", curl.EasyStrerror);
    Bind(library, "curl_multi_init", curl.MultiInit);
    Bind(library, "curl_multi_cleanup", curl.MultiCleanup);
    Bind(library, "curl_multi_add_handle", curl.MultiAddHandle);
    Bind(library, "curl_multi_remove_handle", curl.MultiRemoveHandle);
    Bind(library, "curl_multi_perform", curl.MultiPerform);
    Bind(library, "curl_multi_poll", curl.MultiPoll);
    Bind(library, "curl_multi_info_read", curl.MultiInfoRead);
    if (curl.GlobalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw HttpRequestException("libcurl could not start");
    return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
    // A failed load throws out of the initialisation, so the next request tries again.
    static const CurlLibrary curl = Load();
    return curl;
}

}  // namespace Ulzo::Services
