/*
 * Fetches one HTTPS address per call and returns its body as text, blocking the calling thread.
 * GetString configures an easy handle, Perform drives it through a multi handle in short polls,
 * and libcurl calls AppendBody on that same thread as data arrives. The handles, body and error
 * text belong to a single call; calls share just the loaded library and the user agent. Failures
 * of the request leave as HttpRequestException, a cancellation as whatever the token throws.
 */
#include <memory>

#include "core/Exceptions.h"
#include "services/CurlLibrary.h"
#include "services/HttpClient.h"

namespace Ulzo::Services {
namespace {

constexpr long MaxRedirects = 5;
constexpr int PollMilliseconds = 50;

struct EasyDeleter {
    void operator()(CURL* easy) const { CurlLibrary::Get().EasyCleanup(easy); }
};
struct MultiDeleter {
    void operator()(CURLM* multi) const { CurlLibrary::Get().MultiCleanup(multi); }
};

struct ResponseBody {
    std::string text;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<ResponseBody*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the text never exceeds the limit: with a limit of 10 and 8
    // bytes held, 2 more are taken, while 3 more abort the transfer with the 8 left as they were.
    if (body->text.size() + bytes > body->limit) {
        body->tooLarge = true;
        return 0;  // aborts the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

// The easy handle stays attached to the multi handle only while the transfer
// runs; removing it first is what libcurl requires before either is freed.
class Transfer {
public:
    Transfer(CURLM* multi, CURL* easy) : multi_(multi), easy_(easy) {
        CurlLibrary::Get().MultiAddHandle(multi_, easy_);
    }
    ~Transfer() { CurlLibrary::Get().MultiRemoveHandle(multi_, easy_); }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

private:
    CURLM* multi_;
    CURL* easy_;
};

// Drives the transfer in short polls, so that cancellation ends it within a
// poll even while the server says nothing.
CURLcode Perform(CURLM* multi, CURL* easy, const Core::CancellationToken& cancellation) {
    const CurlLibrary& curl = CurlLibrary::Get();
    // Detaches the handle on each way out, including a cancellation's throw, before GetString's
    // owners free both handles.
    Transfer transfer(multi, easy);
    for (;;) {
        int running = 0;
        if (curl.MultiPerform(multi, &running) != CURLM_OK) throw HttpRequestException("libcurl failed");
        // Tested before the token, so a transfer that has just finished still yields its result
        // when cancellation arrives at the same moment.
        if (running == 0) break;
        cancellation.ThrowIfCancellationRequested();
        // Returns early when the transfer's sockets have activity; the timeout only bounds how
        // long a cancellation goes unnoticed.
        if (curl.MultiPoll(multi, nullptr, 0, PollMilliseconds, nullptr) != CURLM_OK)
            throw HttpRequestException("libcurl failed");
    }
    int queued = 0;
    while (CURLMsg* message = curl.MultiInfoRead(multi, &queued)) {
        // The message belongs to libcurl and is invalid once the handle is removed; the result is
        // copied out before the destructor of `transfer` does that.
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy) return message->data.result;
    }
    throw HttpRequestException("libcurl reported no result");
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::string userAgent) : userAgent_(std::move(userAgent)) {}

std::string CurlHttpClient::GetString(const std::string& url, const Core::CancellationToken& cancellation,
                                      std::size_t maxResponseBytes) {
    if (!url.starts_with("https://")) throw HttpRequestException("Only HTTPS addresses are requested: " + url);
    cancellation.ThrowIfCancellationRequested();
    const CurlLibrary& curl = CurlLibrary::Get();

    std::unique_ptr<CURL, EasyDeleter> easy(curl.EasyInit());
    std::unique_ptr<CURLM, MultiDeleter> multi(curl.MultiInit());
    if (!easy || !multi) throw HttpRequestException("libcurl could not start a request");

    ResponseBody body;
    body.limit = maxResponseBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl.EasySetopt(handle, CURLOPT_URL, url.c_str());
    curl.EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    // The check on `url` covers the first address only; this keeps a redirect from leading to
    // another protocol.
    curl.EasySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl.EasySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.EasySetopt(handle, CURLOPT_MAXREDIRS, MaxRedirects);
    // Keeps libcurl from using signals, which affect the whole process, since requests may run on
    // worker threads.
    curl.EasySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl.EasySetopt(handle, CURLOPT_USERAGENT, userAgent_.c_str());
    curl.EasySetopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl.EasySetopt(handle, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl.EasySetopt(handle, CURLOPT_WRITEDATA, &body);
    curl.EasySetopt(handle, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode result = Perform(multi.get(), handle, cancellation);
    // Comes before the general check because AppendBody's abort also makes `result` an error,
    // whose text would not mention the size.
    if (body.tooLarge) throw HttpRequestException("The response is larger than " + std::to_string(maxResponseBytes) + " bytes");
    if (result != CURLE_OK)
        throw HttpRequestException(std::string("The request failed: ") +
                                   (*errorText ? errorText : curl.EasyStrerror(result)));

    // An HTTP error such as 404 is still CURLE_OK to libcurl, so the status needs its own check.
    long status = 0;
    curl.EasyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299)
        throw HttpRequestException("Response status code does not indicate success: " + std::to_string(status), status);
    return std::move(body.text);
}

}  // namespace Ulzo::Services
