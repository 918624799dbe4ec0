#pragma once

#include <curl/curl.h>

namespace Ulzo::Services {

// The libcurl calls the HTTP client makes, found in libcurl.so.4 when the
// first request is made: the library and the twenty-odd it brings in (TLS,
// HTTP/2, compression, LDAP, Kerberos) then stay off the application's
// start-up, which never makes a request before the window shows.
struct CurlLibrary {
    CURLcode (*GlobalInit)(long flags);
    CURL* (*EasyInit)();
    void (*EasyCleanup)(CURL* easy);
    CURLcode (*EasySetopt)(CURL* easy, CURLoption option, ...);
    CURLcode (*EasyGetinfo)(CURL* easy, CURLINFO info, ...);
    const char* (*EasyStrerror)(CURLcode code);
    CURLM* (*MultiInit)();
    CURLMcode (*MultiCleanup)(CURLM* multi);
    CURLMcode (*MultiAddHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*MultiRemoveHandle)(CURLM* multi, CURL* easy);
    CURLMcode (*MultiPerform)(CURLM* multi, int* running);
    CURLMcode (*MultiPoll)(CURLM* multi, curl_waitfd* extra, unsigned extraCount, int timeoutMs, int* numfds);
    CURLMsg* (*MultiInfoRead)(CURLM* multi, int* queued);

    // Loaded and initialised once for the process; throws
    // HttpRequestException when the library or one of its calls is missing.
    static const CurlLibrary& Get();
};

}  // namespace Ulzo::Services
