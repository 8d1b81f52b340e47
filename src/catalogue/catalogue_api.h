#pragma once
// The catalogue's HTTP API, version 1, JSON in and out (catalogue_records.h):
//
//   POST /api/v1/levels                  {"code", "name", "author"} -> 201 {"id", "state"}
//   GET  /api/v1/levels?sort=new|plays|likes&page=N&q=TEXT          -> {"levels", "page", "more"}
//   GET  /api/v1/levels/ID                                           -> the level
//   POST /api/v1/levels/ID/plays | clears {"seconds"} | likes | reports {"reason"} -> its counts
//
// Every POST carries the device's token in X-Device-Token (16 to 128 letters, digits, '-' and
// '_'); only its SHA-256 is kept. A banned token is answered 403, a token or address over its
// limits 429 with Retry-After. Errors answer {"error": "..."} with a 4xx status.
#include <cstdint>
#include <functional>

#include "catalogue/catalogue_limits.h"
#include "catalogue/catalogue_store.h"
#include "engine/net/http_server.h"

namespace Skipmoor::Catalogue {

inline constexpr size_t MAX_NAME_BYTES = 64;
inline constexpr size_t MAX_AUTHOR_BYTES = 32;
inline constexpr size_t MAX_REASON_BYTES = 500;
inline constexpr size_t MAX_QUERY_BYTES = 64;
inline constexpr int32_t MAX_PAGE = 10000;
// An upload's body: a level code of the biggest level a player draws in the editor fits many
// times over.
inline constexpr size_t MAX_BODY_BYTES = 1024 * 1024;

struct ApiSettings {
    Limits RateLimits;
    // Seconds since 1970.
    std::function<int64_t()> Now;
    // Whether requests come through a reverse proxy on this machine, which names the client's
    // address in X-Real-IP.
    bool BehindProxy = false;
};

void AddCatalogueRoutes(Engine::HttpServer& server, CatalogueStore& store,
                        const ApiSettings& settings);

// The hash kept of a device token.
std::string TokenHash(const std::string& token);

}  // namespace Skipmoor::Catalogue
