/*
 * Checks that the HTTP client refuses addresses that are not https, and that cancelling ends a
 * request whose server stays silent. The second test needs a server that can be reached but does
 * not answer, which a listening local socket provides.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "core/Exceptions.h"
#include "services/HttpClient.h"

using Ulzo::Core::CancellationSource;
using Ulzo::Core::CancellationToken;
using namespace Ulzo::Services;
using namespace std::chrono_literals;

namespace {

// A local port that accepts connections and never says a word.
class SilentServer {
public:
    // The port is left at zero, so the system picks a free one and getsockname reads back which.
    // Nothing calls accept: the kernel completes connections from the listen queue by itself, so a
    // client connects and then waits for a TLS reply that does not come.
    SilentServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { ::close(socket_); }
    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

}  // namespace

TEST(CurlHttpClientTest, OnlyHttpsIsRequested) {
    CurlHttpClient client("Ulzo-test");
    for (const char* url : {"http://127.0.0.1/", "file:///etc/passwd", "ftp://example.com/"})
        EXPECT_THROW(client.GetString(url, {}, 1024), HttpRequestException) << url;
}

TEST(CurlHttpClientTest, CancellationEndsARequestThatGetsNoAnswer) {
    SilentServer server;
    CurlHttpClient client("Ulzo-test");
    CancellationSource timeout;
    timeout.CancelAfter(300ms);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.GetString("https://127.0.0.1:" + std::to_string(server.Port()) + "/latest-version.json",
                                  timeout.Token(), 1024),
                 Ulzo::Core::OperationCanceledException);
    // The token fires after 300 ms, which leaves the client about 1.7 s to notice it while it
    // waits for the server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}
