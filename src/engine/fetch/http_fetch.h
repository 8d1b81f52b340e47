#pragma once
// HTTP and HTTPS requests that never hold up their caller: each is started and answered later,
// from Poll, on the caller's own thread, so a game polls once a frame and a tool polls until
// nothing is pending. A request that gets no answer (no connection, a timeout, an answer over its
// size cap, an address that is not http:// or https://) is answered with status 0 and the reason.
// On the desktop it is libcurl; in the browser, emscripten's fetch (the page's own fetch).
//
//   auto fetcher = Engine::MakeHttpFetcher();
//   fetcher->Start({"GET", "https://example.org/api/v1/levels"}, [](const Engine::FetchReply& r) {
//       if (r.Status == 200) Show(r.Body);
//   });
//   while (fetcher->Pending() > 0) fetcher->Poll(std::chrono::milliseconds(100));
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct FetchRequest {
    std::string Method = "GET";
    std::string Url;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    // The whole request, from connecting to the last byte of the answer.
    std::chrono::milliseconds Timeout{10000};
    // An answer whose body would be longer is dropped.
    size_t MaxReplyBytes = 4 * 1024 * 1024;
};

struct FetchReply {
    // The HTTP status; 0 when no answer came, with Error saying why.
    int Status = 0;
    std::string Body;
    std::string Error;
};

class HttpFetcher {
public:
    using Done = std::function<void(const FetchReply&)>;

    virtual ~HttpFetcher() = default;
    // Starts a request; done is called from a later Poll, once. Requests still pending when the
    // fetcher goes are dropped without a call.
    virtual void Start(const FetchRequest& request, Done done) = 0;
    // Moves the requests on, waiting up to `wait` for something to happen (0: not at all), and
    // calls done for each that has ended.
    virtual void Poll(std::chrono::milliseconds wait = std::chrono::milliseconds(0)) = 0;
    virtual size_t Pending() const = 0;
};

std::unique_ptr<HttpFetcher> MakeHttpFetcher();

}  // namespace Engine
