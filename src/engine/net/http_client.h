#pragma once
// A blocking HTTP/1.1 client for one server (plain HTTP), over cpp-httplib: for tools and tests
// that talk to a server of ours on this machine. A request that cannot be made answers status 0
// with the reason in Error.
//
//   HttpClient client("127.0.0.1", 8080);
//   HttpReply reply = client.Send("POST", "/api/v1/levels", body, {{"X-Device-Token", token}});
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct HttpReply {
    int Status = 0;
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Error;

    // A header's value (names compared ignoring case), or "" when absent.
    std::string Header(const std::string& name) const;
};

class HttpClient {
public:
    HttpClient(const std::string& host, int port,
               std::chrono::seconds timeout = std::chrono::seconds(10));
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    HttpReply Send(const std::string& method, const std::string& path, const std::string& body = "",
                   const std::vector<std::pair<std::string, std::string>>& headers = {});

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
