#pragma once
// A small HTTP/1.1 server (plain HTTP; TLS is a reverse proxy's job) over cpp-httplib: routes by
// method and path pattern, each answered by a function from request to response on one of a pool
// of threads, and optionally a folder of files served as they are (with .gz and .br twins for
// clients that take them). A request whose body is over the cap is answered 413 unread, one that
// does not arrive within the read timeout is dropped, and a handler that throws answers 500; the
// server goes on serving in every case.
//
//   HttpServer server({});
//   server.Route("GET", R"(/api/v1/levels/(\d+))", [](const HttpRequest& request) {
//       return HttpResponse{200, "{\"id\":" + request.Captures[0] + "}"};
//   });
//   const int port = server.Bind("127.0.0.1", 0);  // 0: any free port
//   server.Run();                                   // until Stop()
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string Method;
    std::string Path;
    // What the pattern's groups matched, in order.
    std::vector<std::string> Captures;
    std::map<std::string, std::string> Query;
    std::string Body;
    std::string RemoteAddress;
    std::map<std::string, std::string> Headers;

    // A header's value (names are compared ignoring case), or "" when absent.
    std::string Header(std::string_view name) const;
    // A query parameter's value, or fallback when absent.
    std::string QueryValue(const std::string& name, const std::string& fallback = "") const;
};

struct HttpResponse {
    int Status = 200;
    std::string Body;
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers;
};

using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

struct HttpServerLimits {
    // Bodies larger than this are refused with 413.
    size_t MaxBodyBytes = 64 * 1024;
    std::chrono::seconds ReadTimeout{5};
    std::chrono::seconds WriteTimeout{5};
    // Connections kept open between requests and served at once.
    std::chrono::seconds KeepAliveTimeout{5};
    int Threads = 8;
    // Whether other processes may listen on the same port (SO_REUSEPORT): the kernel then spreads
    // new connections among them.
    bool SharePort = false;
};

class HttpServer {
public:
    explicit HttpServer(const HttpServerLimits& limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Answers requests of the method whose whole path matches the pattern (ECMAScript regex).
    void Route(const std::string& method, const std::string& pattern, HttpHandler handler);
    // Serves the files of the folder below "/" for paths no route takes; false when it is no
    // folder.
    bool ServeFolder(const std::string& folder);
    // Binds to the address; port 0 takes any free one. Returns the port, or -1 when it cannot.
    int Bind(const std::string& host, int port);
    // Serves until Stop (from any thread); false when it could not.
    bool Run();
    void Stop();

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
