#pragma once
// The catalogue's API for a fuzz target: its routes on a real HTTP server on a free loopback
// port, over an SQLite store in a temporary folder, with limits no input reaches; made once per
// process. Send answers the status; a status of 500 or none at all (the server stopped
// answering) is a fault.
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "catalogue/catalogue_api.h"
#include "engine/net/http_client.h"
#include "engine/util/temporary_folder.h"

class CatalogueFuzzServer {
public:
    CatalogueFuzzServer() : _store((_folder.Path() / "catalogue.db").string(), 4), _server({}) {
        _store.CreateSchema();
        Skipmoor::Catalogue::Limits limits;
        limits.Uploads = {{60, INT64_MAX, INT64_MAX}};
        limits.Actions = limits.Uploads;
        limits.Searches = limits.Uploads;
        Skipmoor::Catalogue::AddCatalogueRoutes(_server, _store, {limits, [] { return 1; }});
        const int port = _server.Bind("127.0.0.1", 0);
        if (port < 0) std::abort();
        _thread = std::thread([this] { _server.Run(); });
        _client = std::make_unique<Engine::HttpClient>("127.0.0.1", port);
    }

    int Send(const std::string& method, const std::string& path, const std::string& body) {
        const int status =
            _client->Send(method, path, body, {{"X-Device-Token", "fuzzing-device-token"}}).Status;
        if (status == 0 || status >= 500) std::abort();
        return status;
    }

    static CatalogueFuzzServer& Shared() {
        // Left running when the process ends: its threads end with it.
        static auto* server = new CatalogueFuzzServer();
        return *server;
    }

private:
    Engine::TemporaryFolder _folder;
    Skipmoor::Catalogue::CatalogueStore _store;
    Engine::HttpServer _server;
    std::thread _thread;
    std::unique_ptr<Engine::HttpClient> _client;
};
