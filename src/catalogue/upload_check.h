#pragma once
// The check of one upload: its code read by the game's level reader with all its checks and caps,
// then the playtest bot's search for a route from the start to the flag with every goal met,
// proved by a replay on a fresh build. A level the bot finishes is published with its route's
// time; any other is rejected with the reason its uploader sees.
#include <string>

#include "engine/json/json_format.h"
#include "level_attempt/level_attempt.h"

namespace Skipmoor::Catalogue {

struct CheckOutcome {
    bool Published = false;
    double RouteSeconds = 0.0;
    // Why not, for the uploader; empty when published.
    std::string Reason;
    // SHA-256 of the level's two files, for refusing a second copy of a published level.
    std::string ContentHash;

    template <class F>
    void Fields(F& f) {
        f("published", Published);
        f("route_seconds", RouteSeconds, Engine::JsonDecimals(3));
        f("reason", Reason);
        f("content_hash", ContentHash);
    }
};

struct CheckSettings {
    // The level scene and its services, as a headless game registers them.
    Attempts::AttemptSetup Setup;
    // Wall seconds the bot may search.
    double SearchSeconds = 20.0;
    // Segments it may simulate in all.
    int32_t Segments = 20000;
};

// In this process: the engine's class-wide state is the level's while it runs.
CheckOutcome CheckUpload(const std::string& code, const CheckSettings& settings);

}  // namespace Skipmoor::Catalogue
