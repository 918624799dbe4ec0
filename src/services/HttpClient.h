#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

#include "core/Cancellation.h"

namespace Ulzo::Services {

// A request that failed: no connection, a TLS failure, a response that was
// not a success, or a body beyond the caller's limit.
class HttpRequestException : public std::runtime_error {
public:
    explicit HttpRequestException(const std::string& message, long statusCode = 0)
        : std::runtime_error(message), statusCode_(statusCode) {}
    // The HTTP status when the server answered, else 0.
    long StatusCode() const { return statusCode_; }

private:
    long statusCode_;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    // One HTTPS GET; returns the body of a successful response. Throws
    // HttpRequestException, or OperationCanceledException once cancelled.
    virtual std::string GetString(const std::string& url, const Core::CancellationToken& cancellation,
                                  std::size_t maxResponseBytes) = 0;
};

// libcurl. Only HTTPS, also for redirects; certificates are verified; the
// system's proxy variables apply.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(std::string userAgent);
    std::string GetString(const std::string& url, const Core::CancellationToken& cancellation,
                          std::size_t maxResponseBytes) override;

private:
    std::string userAgent_;
};

}  // namespace Ulzo::Services
