// The fetcher against a real HTTP server on a loopback port: answers come through Poll with their
// status and body, and each way a request can fail answers status 0 with the reason, while the
// other requests go on.
#include "engine/fetch/http_fetch.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/net/http_server.h"

namespace {

using namespace std::chrono_literals;

class FetchTest : public ::testing::Test {
protected:
    // Routes and port are set before the thread starts. Port 0 lets the system pick a free one,
    // and Bind returns it, so Url is right from the first request on.
    FetchTest() : _server({}) {
        _server.Route("POST", "/echo", [](const Engine::HttpRequest& request) {
            return Engine::HttpResponse{
                201, request.Header("X-Word") + ":" + request.Body, "text/plain", {}};
        });
        _server.Route("GET", "/slow", [](const Engine::HttpRequest&) {
            std::this_thread::sleep_for(1500ms);
            return Engine::HttpResponse{200, "late", "text/plain", {}};
        });
        _server.Route("GET", "/big", [](const Engine::HttpRequest&) {
            return Engine::HttpResponse{200, std::string(5000, 'x'), "text/plain", {}};
        });
        _port = _server.Bind("127.0.0.1", 0);
        _serving = std::thread([this] { _server.Run(); });
    }
    // Stop makes Run return, which join waits for. A std::thread destroyed while still joinable
    // would end the whole program.
    ~FetchTest() override {
        _server.Stop();
        _serving.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    Engine::HttpServer _server;
    int _port = 0;
    std::thread _serving;
};

Engine::FetchRequest Get(std::string url, std::chrono::milliseconds timeout = 10000ms,
                         size_t maxReplyBytes = 4096 * 1024) {
    Engine::FetchRequest request;
    request.Url = std::move(url);
    request.Timeout = timeout;
    request.MaxReplyBytes = maxReplyBytes;
    return request;
}

// Every request to its end, by polling as a tool does.
void Settle(Engine::HttpFetcher& fetcher) {
    // At most 100 polls of up to 100 ms, about 10 seconds. A request that does not finish then
    // shows up in the caller's checks instead of hanging the test.
    for (int i = 0; i < 100 && fetcher.Pending() > 0; ++i) fetcher.Poll(100ms);
}

TEST_F(FetchTest, AnAnswerComesThroughPollWithItsStatusAndBody) {
    auto fetcher = Engine::MakeHttpFetcher();
    Engine::FetchReply reply;
    fetcher->Start({"POST", Url("/echo"), "{\"a\":1}", {{"X-Word", "hello"}}},
                   [&](const Engine::FetchReply& r) { reply = r; });
    EXPECT_EQ(fetcher->Pending(), 1u);
    Settle(*fetcher);
    EXPECT_EQ(reply.Status, 201) << reply.Error;
    EXPECT_EQ(reply.Body, "hello:{\"a\":1}");
}

TEST_F(FetchTest, EachFailureAnswersStatusZeroWithItsReasonAndTheOthersGoOn) {
    struct Case {
        Engine::FetchRequest Request;
        std::string Says;
    };
    // The words leave out their first letter so that either case matches. The slow route sleeps
    // 1500 ms against a limit of 300, and the big one sends 5000 bytes against 1000.
    const std::vector<Case> cases = {
        {Get(Url("/slow"), 300ms), "imeout"},
        {Get(Url("/big"), 10000ms, 1000), "too large"},
        {Get("http://127.0.0.1:1/nothing"), "onnect"},
        {Get("file:///etc/hostname"), "rotocol"},
    };
    auto fetcher = Engine::MakeHttpFetcher();
    // Sized up front, since the callbacks write into it by index. They take i by value because the
    // loop has moved on by the time they run.
    std::vector<Engine::FetchReply> replies(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        fetcher->Start(cases[i].Request, [&, i](const Engine::FetchReply& r) { replies[i] = r; });
    }
    Engine::FetchReply fine;
    // The same route that fails above under a limit of 1000 bytes fits the default of 4 MiB, so
    // the difference lies in the request and not in the server.
    fetcher->Start(Get(Url("/big")), [&](const Engine::FetchReply& r) { fine = r; });
    Settle(*fetcher);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(replies[i].Status, 0) << cases[i].Request.Url;
        EXPECT_NE(replies[i].Error.find(cases[i].Says), std::string::npos) << replies[i].Error;
        EXPECT_TRUE(replies[i].Body.empty());
    }
    EXPECT_EQ(fine.Status, 200);
    EXPECT_EQ(fine.Body.size(), 5000u);
}

}  // namespace
