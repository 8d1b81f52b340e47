// serve --port N --data DIR [--database URL] [--web DIR] [--host ADDRESS] [--workers N]
//       [--threads N] [--assets DIR] [--check-seconds S] [--share-port] [--behind-proxy]: the API
// (and the web build from DIR) on HOST:N (127.0.0.1 by default; port 0 takes a free one), with N
// workers (1 by default) checking uploads; with --share-port, beside other servers on the same
// port; with --behind-proxy, taking the client's address from the proxy's X-Real-IP. Prints
// "skipmoor-catalogue: serving http://HOST:PORT/" once it takes requests. work --data DIR
// [--database URL] [--assets DIR] [--check-seconds S]: a worker alone, for another machine on the
// same PostgreSQL database.
#include <algorithm>
#include <cstdio>

#include "catalogue/catalogue_api.h"
#include "check_setup.h"
#include "commands.h"
#include "engine/process/child_process.h"

namespace CatalogueApp {

namespace {

using Skipmoor::Catalogue::CatalogueStore;

void StartWorkers(int count, const std::string& database,
                  const Skipmoor::Catalogue::WorkerSettings& settings) {
    for (int i = 0; i < count; ++i) {
        Engine::StartChild([&] {
            CatalogueStore store(database, 1);
            Skipmoor::Catalogue::RunWorker(store, settings, [] { return true; });
            return true;
        });
    }
}

// Database connections of one server, whatever its threads.
constexpr int MAX_CONNECTIONS = 16;

const std::vector<std::string> WORKER_OPTIONS = {"--data", "--database", "--assets",
                                                 "--check-seconds"};

}  // namespace

int RunServe(CommandArgs args) {
    std::vector<std::string> known = WORKER_OPTIONS;
    known.insert(known.end(), {"--port", "--web", "--host", "--workers", "--threads"});
    const CatalogueArgs options(args, known, {"--share-port", "--behind-proxy"});
    options.Required("--port");
    const int port = options.GetInt("--port", 0, 65535, 0);
    // httplib gives each open connection a thread of its own while it is kept alive.
    const int threads = options.GetInt("--threads", 1, 1024, 64);
    const std::string database = options.DatabaseAddress();
    CatalogueStore(database, 1).CreateSchema();
    // The workers are copies of this process made before any thread starts.
    StartWorkers(options.GetInt("--workers", 0, 64, 1), database, PrepareChecks(options));

    CatalogueStore store(database, static_cast<size_t>(std::min(threads, MAX_CONNECTIONS)));
    Engine::HttpServer server({Skipmoor::Catalogue::MAX_BODY_BYTES, std::chrono::seconds(5),
                               std::chrono::seconds(5), std::chrono::seconds(5), threads,
                               options.Has("--share-port")});
    Skipmoor::Catalogue::AddCatalogueRoutes(server, store,
                                            {{}, &WallSeconds, options.Has("--behind-proxy")});
    if (options.Has("--web") && !server.ServeFolder(options.Get("--web"))) {
        throw UsageError("--web " + options.Get("--web") + " is not a folder");
    }
    const std::string host = options.Get("--host", "127.0.0.1");
    const int bound = server.Bind(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "skipmoor-catalogue: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::printf("skipmoor-catalogue: serving http://%s:%d/\n", host.c_str(), bound);
    std::fflush(stdout);
    return server.Run() ? 0 : 1;
}

int RunWork(CommandArgs args) {
    const CatalogueArgs options(args, WORKER_OPTIONS);
    const std::string database = options.DatabaseAddress();
    CatalogueStore store(database, 1);
    store.CreateSchema();
    Skipmoor::Catalogue::RunWorker(store, PrepareChecks(options), [] { return true; });
    return 0;
}

}  // namespace CatalogueApp
