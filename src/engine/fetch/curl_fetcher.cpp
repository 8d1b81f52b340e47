// HttpFetcher on libcurl's multi interface (http_fetch.h).
#include <curl/curl.h>

#include <map>
#include <mutex>

#include "engine/fetch/http_fetch.h"

namespace Engine {

namespace {

// Everything one request needs until it ends. It lives on the heap and must not move, since
// libcurl holds pointers to it and to its Body.
struct Transfer {
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::string Body;  // the request's, which libcurl reads in place
    size_t MaxReplyBytes = 0;
    bool TooLarge = false;
    FetchReply Reply;
    HttpFetcher::Done Done;
};

// Called by libcurl for each piece of the body. A body of exactly MaxReplyBytes passes; with a cap
// of 1000 and 900 bytes held, a piece of 101 stops the transfer and a piece of 100 does not.
size_t Received(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.Reply.Body.size() + bytes > transfer.MaxReplyBytes) {
        transfer.TooLarge = true;
        return 0;  // ends the transfer with CURLE_WRITE_ERROR
    }
    transfer.Reply.Body.append(data, bytes);
    return bytes;
}

// Expects Easy and Body to be set already. libcurl copies the address and method strings, but not
// the body or the header list, which therefore stay in the transfer.
void Configure(Transfer& transfer, const FetchRequest& request) {
    CURL* easy = transfer.Easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    // Other schemes fail inside libcurl and come back through Finish as an error, like a lost
    // connection.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    // A POST without a body still goes through here, so that it is sent with a length of 0.
    // Setting the fields alone would make any request a POST; the method set above keeps its name.
    if (request.Method == "POST" || !request.Body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.Body.c_str());
        // With the size given, a body containing zero bytes is sent whole.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.Body.size()));
    }
    for (const auto& [name, value] : request.Headers) {
        std::string line = name;
        line.append(": ").append(value);
        transfer.Headers = curl_slist_append(transfer.Headers, line.c_str());
    }
    if (!request.Body.empty()) {
        // Replaces the form type libcurl would otherwise announce for posted fields.
        transfer.Headers = curl_slist_append(transfer.Headers, "Content-Type: application/json");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.Headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Received);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
}

class CurlFetcher final : public HttpFetcher {
public:
    CurlFetcher() {
        // Not thread-safe in libcurl's own words: done once, before any handle is made.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        _multi = curl_multi_init();
    }
    ~CurlFetcher() override {
        // Each handle leaves the multi handle before that is cleaned up; the callbacks are not
        // called.
        for (auto& [easy, transfer] : _transfers) Free(*transfer);
        curl_multi_cleanup(_multi);
    }

    void Start(const FetchRequest& request, Done done) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->Easy = curl_easy_init();
        transfer->Body = request.Body;
        transfer->MaxReplyBytes = request.MaxReplyBytes;
        transfer->Done = std::move(done);
        Configure(*transfer, request);
        // Only registers the request; the transfer moves on in Poll.
        curl_multi_add_handle(_multi, transfer->Easy);
        _transfers.emplace(transfer->Easy, std::move(transfer));
    }

    void Poll(std::chrono::milliseconds wait) override {
        int running = 0;
        curl_multi_perform(_multi, &running);
        // The first perform may already have ended everything, and then there is nothing to wait
        // for. The wait ends early on network activity, so Poll can return before its time is up.
        if (wait.count() > 0 && running > 0) {
            curl_multi_poll(_multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
            curl_multi_perform(_multi, &running);
        }
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            // Finish removes the handle, which makes the message invalid, so both values are
            // passed on before that and the message is not read again.
            if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
        }
    }

    size_t Pending() const override { return _transfers.size(); }

private:
    void Finish(CURL* easy, CURLcode result) {
        auto found = _transfers.find(easy);
        if (found == _transfers.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        // Out of the map before the callback runs, so Pending no longer counts it and the callback
        // can start another request.
        _transfers.erase(found);
        // CURLE_OK means an HTTP answer came, whatever its status: a 404 arrives with Status 404
        // and its body.
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->Reply.Status = static_cast<int>(status);
        } else {
            // A partial body is dropped, and Status keeps its 0. Stopping in Received shows up
            // only as a write error, so TooLarge supplies the real reason.
            transfer->Reply.Body.clear();
            transfer->Reply.Error =
                transfer->TooLarge ? "the answer is too large" : curl_easy_strerror(result);
        }
        Free(*transfer);
        transfer->Done(transfer->Reply);
    }

    // The order matters: the easy handle leaves the multi handle before its cleanup, and the
    // header list is freed once nothing uses it.
    void Free(Transfer& transfer) {
        curl_multi_remove_handle(_multi, transfer.Easy);
        curl_easy_cleanup(transfer.Easy);
        curl_slist_free_all(transfer.Headers);
    }

    CURLM* _multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

std::unique_ptr<HttpFetcher> MakeHttpFetcher() { return std::make_unique<CurlFetcher>(); }

}  // namespace Engine
