/*
 * Turns the events the store has recorded into a wait: each limit is checked against the token's
 * and the address's recent use, and the longest wait wins.
 */
#include "catalogue/catalogue_limits.h"

#include <algorithm>

namespace Skipmoor::Catalogue {

namespace {

// Seconds until the first use in the window leaves it, once the window is full.
int64_t WaitFor(const RecentUse& use, int64_t cap, const RateLimit& limit, int64_t now) {
    if (use.Count < cap) return 0;
    return std::max<int64_t>(1, use.First + limit.WindowSeconds - now);
}

}  // namespace

int64_t SecondsToWait(CatalogueStore& store, const std::vector<RateLimit>& limits,
                      const std::string& kind, const std::string& tokenHash,
                      const std::string& address, int64_t now) {
    int64_t wait = 0;
    for (const RateLimit& limit : limits) {
        // The + 1 makes the window exactly WindowSeconds whole seconds with now among them: at
        // 100, a window of 60 starts at 41, and a first use at 41 waits 1.
        const int64_t since = now - limit.WindowSeconds + 1;
        wait = std::max(wait,
                        WaitFor(store.ByToken(kind, tokenHash, since), limit.PerToken, limit, now));
        wait = std::max(
            wait, WaitFor(store.ByAddress(kind, address, since), limit.PerAddress, limit, now));
    }
    return wait;
}

}  // namespace Skipmoor::Catalogue
