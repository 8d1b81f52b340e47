/*
 * Sends one request at a time through an httplib client and copies the outcome into a plain
 * HttpReply, so callers never see httplib's types. The constructor fixes the server and applies
 * one timeout separately to connecting, reading and writing, so a whole call may last longer than
 * that value.
 */
#include "engine/net/http_client.h"

#include <httplib.h>
#include <strings.h>

namespace Engine {

// When a name occurs more than once, the first entry wins.
std::string HttpReply::Header(const std::string& name) const {
    for (const auto& [key, value] : Headers) {
        if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return "";
}

class HttpClient::Impl {
public:
    Impl(const std::string& host, int port) : Client(host, port) {}
    httplib::Client Client;
};

HttpClient::HttpClient(const std::string& host, int port, std::chrono::seconds timeout)
    : _impl(std::make_unique<Impl>(host, port)) {
    _impl->Client.set_connection_timeout(timeout);
    _impl->Client.set_read_timeout(timeout);
    _impl->Client.set_write_timeout(timeout);
}

// Defined here, where Impl is a complete type, because unique_ptr needs that to delete it.
HttpClient::~HttpClient() = default;

HttpReply HttpClient::Send(const std::string& method, const std::string& path,
                           const std::string& body,
                           const std::vector<std::pair<std::string, std::string>>& headers) {
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    for (const auto& [name, value] : headers) request.set_header(name, value);
    if (!body.empty()) request.set_header("Content-Type", "application/json");
    httplib::Result result = _impl->Client.send(request);
    HttpReply reply;
    // False only when no response was obtained. A 404 or 500 is still a result, so it goes on
    // below with its status and an empty Error.
    if (!result) {
        reply.Error = httplib::to_string(result.error());
        return reply;
    }
    reply.Status = result->status;
    reply.Body = result->body;
    for (const auto& [name, value] : result->headers) reply.Headers.emplace_back(name, value);
    return reply;
}

}  // namespace Engine
