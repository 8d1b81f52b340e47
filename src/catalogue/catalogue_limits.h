#pragma once
// How often a device token and an address may do a kind of thing: at most PerToken times per
// token and PerAddress times per address within any window of WindowSeconds. Several devices
// may share an address (a school, a phone network), so an address gets more than a token.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue_store.h"

namespace Skipmoor::Catalogue {

struct RateLimit {
    int64_t WindowSeconds = 60;
    int64_t PerToken = 0;
    int64_t PerAddress = 0;
};

struct Limits {
    // Uploads: 3 a minute and 20 a day for a token.
    std::vector<RateLimit> Uploads{{60, 3, 10}, {86400, 20, 100}};
    // Plays, clears, likes and reports together.
    std::vector<RateLimit> Actions{{60, 60, 240}};
    // Searches, by address alone (a list needs no token): a text found nowhere reads every
    // published level's name and author.
    std::vector<RateLimit> Searches{{60, INT64_MAX, 60}};
};

inline constexpr std::string_view UPLOAD_EVENT = "upload";
inline constexpr std::string_view ACTION_EVENT = "action";
inline constexpr std::string_view SEARCH_EVENT = "search";
// Events older than the longest window are forgotten.
inline constexpr int64_t EVENT_MEMORY_SECONDS = 86400;

// Seconds until the token and address may do the kind of thing again under the limits, 0 when
// they may now.
int64_t SecondsToWait(CatalogueStore& store, const std::vector<RateLimit>& limits,
                      const std::string& kind, const std::string& tokenHash,
                      const std::string& address, int64_t now);

}  // namespace Skipmoor::Catalogue
