/*
 * Adapts httplib's server to the plain request and response types of the header. The constructor
 * sets limits and the fallback answers; after that the order is Route and ServeFolder, then Bind,
 * then Run, which blocks its thread until Stop. For a routed request, a pool thread copies the
 * httplib request into an HttpRequest, calls the handler and copies its HttpResponse back. Errors
 * that arrive without a body get a small JSON one, so clients can read failures the same way.
 */
#include "engine/net/http_server.h"

#include <httplib.h>
#include <strings.h>
#include <sys/socket.h>

#include "engine/json/json_writer.h"

namespace Engine {

namespace {

std::string ErrorBody(const std::string& message) {
    JsonWriter json;
    json.BeginObject().Field("error", message).EndObject();
    return json.Text();
}

// Statuses without a case of their own, such as 401 or 503, get the general text.
std::string StatusMessage(int status) {
    switch (status) {
        case 400: return "the request is not one this server reads";
        case 404: return "nothing is here";
        case 405: return "this address does not take that method";
        case 408: return "the request took too long to arrive";
        case 413: return "the request is too large";
        case 414: return "the address is too long";
        default: return "the server could not answer";
    }
}

HttpRequest RequestOf(const httplib::Request& in) {
    HttpRequest request{in.method, in.path, {}, {}, in.body, in.remote_addr, {}};
    // Match 0 is the whole path, so the groups start at 1: for /levels/(\d+) and /levels/42,
    // Captures[0] is "42". An optional group that took no part gives an empty string, which keeps
    // later indexes in place.
    for (size_t i = 1; i < in.matches.size(); ++i) request.Captures.push_back(in.matches[i].str());
    // A parameter given twice keeps its first value.
    for (const auto& [name, value] : in.params) request.Query.emplace(name, value);
    // A repeated header also keeps its first value. The map's keys are case-sensitive, which is
    // why Header searches through them instead of using find.
    for (const auto& [name, value] : in.headers) request.Headers.emplace(name, value);
    return request;
}

void Answer(const HttpResponse& out, httplib::Response& response) {
    response.status = out.Status;
    for (const auto& [name, value] : out.Headers) response.set_header(name, value);
    response.set_content(out.Body, out.ContentType);
}

}  // namespace

std::string HttpRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        // A string_view need not end in NUL, so the lengths are compared first and the comparison
        // is bounded by them.
        if (key.size() == name.size() && strncasecmp(key.c_str(), name.data(), name.size()) == 0) {
            return value;
        }
    }
    return "";
}

// A parameter that is present but empty gives "", not the fallback.
std::string HttpRequest::QueryValue(const std::string& name, const std::string& fallback) const {
    auto found = Query.find(name);
    return found == Query.end() ? fallback : found->second;
}

class HttpServer::Impl {
public:
    httplib::Server Server;
};

HttpServer::HttpServer(const HttpServerLimits& limits) : _impl(std::make_unique<Impl>()) {
    httplib::Server& server = _impl->Server;
    // Zero or a negative count becomes one thread; cast directly, -1 would turn into a huge size.
    const size_t threads = static_cast<size_t>(std::max(1, limits.Threads));
    // httplib calls this when it starts listening and takes ownership of the pool it returns.
    server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    server.set_payload_max_length(limits.MaxBodyBytes);
    server.set_read_timeout(limits.ReadTimeout);
    server.set_write_timeout(limits.WriteTimeout);
    server.set_keep_alive_timeout(limits.KeepAliveTimeout.count());
    if (limits.SharePort) {
        // This replaces httplib's own socket set-up, so both options are set here. They must be in
        // place before the bind, and each process sharing the port needs SO_REUSEPORT.
        server.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        });
    }
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // A handler may answer 404 with a body of its own; only an empty one is filled in.
        if (response.body.empty()) {
            response.set_content(ErrorBody(StatusMessage(response.status)), "application/json");
        }
    });
    server.set_exception_handler(
        [](const httplib::Request&, httplib::Response& response, const std::exception_ptr&) {
            // The exception's own text is left out of the answer, so internal details do not reach
            // the client.
            response.status = 500;
            response.set_content(ErrorBody(StatusMessage(500)), "application/json");
        });
}

HttpServer::~HttpServer() = default;

void HttpServer::Route(const std::string& method, const std::string& pattern, HttpHandler handler) {
    // The one handler is kept for the server's lifetime and may run on several pool threads at
    // once, so state it captures needs its own locking.
    auto serve = [handler = std::move(handler)](const httplib::Request& in,
                                                httplib::Response& response) {
        Answer(handler(RequestOf(in)), response);
    };
    httplib::Server& server = _impl->Server;
    if (method == "GET") {
        server.Get(pattern, serve);
    } else if (method == "POST") {
        server.Post(pattern, serve);
    } else if (method == "PUT") {
        server.Put(pattern, serve);
    } else if (method == "DELETE") {
        server.Delete(pattern, serve);
    } else {
        // Method names are matched exactly: "get" or "PATCH" throws here, at set-up, rather than
        // leaving a route that never answers.
        throw std::invalid_argument("HttpServer: no routes for the method " + method);
    }
}

bool HttpServer::ServeFolder(const std::string& folder) {
    httplib::Server& server = _impl->Server;
    // Beside the types cpp-httplib knows (.wasm among them), those of a web page's manifest.
    server.set_file_extension_and_mimetype_mapping("webmanifest", "application/manifest+json");
    server.set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
    // The browser's own cache asks again each time, so that no file of an older build outlives
    // a new one; the page's service worker decides what is kept offline.
    server.set_file_request_handler([](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "no-cache");
    });
    return server.set_mount_point("/", folder);
}

// With port 0 the system picks the port, so the number has to come from httplib; otherwise the
// requested port itself is returned on success.
int HttpServer::Bind(const std::string& host, int port) {
    if (port == 0) return _impl->Server.bind_to_any_port(host);
    return _impl->Server.bind_to_port(host, port) ? port : -1;
}

// Needs a successful Bind first, since it listens on the socket made there.
bool HttpServer::Run() { return _impl->Server.listen_after_bind(); }

void HttpServer::Stop() { _impl->Server.stop(); }

}  // namespace Engine
