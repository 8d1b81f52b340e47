#pragma once
// What the community catalogue's API reads and writes, for the server (src/catalogue) and its
// clients alike: one record per body, each with the field list its JSON is read and written by
// (engine/json). Times are seconds; a time that is not known (the route of a level still pending
// or rejected, the best clear of a level nobody has cleared) is left out.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json_format.h"

namespace Skipmoor::Catalogue {

inline constexpr Engine::JsonNumberFormat SECONDS_FORMAT = Engine::JsonDecimals(2);

// POST /api/v1/levels
struct UploadRequest {
    std::string Code;
    std::string Name;
    std::string Author;

    template <class F>
    void Fields(F& f) {
        f("code", Code);
        f("name", Name);
        f("author", Author);
    }
};

struct UploadAnswer {
    int64_t Id = 0;
    std::string State;

    template <class F>
    void Fields(F& f) {
        f("id", Id);
        f("state", State);
    }
};

// GET /api/v1/levels/ID
struct LevelDetail {
    int64_t Id = 0;
    std::string Name;
    std::string Author;
    std::string Code;
    // "pending", "published" or "rejected"
    std::string State;
    // Why a level was rejected, for its uploader; empty otherwise.
    std::string Reason;
    double RouteSeconds = 0.0;
    int64_t Plays = 0;
    int64_t Clears = 0;
    int64_t Likes = 0;
    double BestSeconds = 0.0;
    bool RouteKnown = true;
    bool BestKnown = true;

    template <class F>
    void Fields(F& f) {
        f("id", Id);
        f("name", Name);
        f("author", Author);
        f("code", Code);
        f("state", State);
        f("reason", Reason);
        f.Optional("route_seconds", RouteSeconds, RouteKnown, SECONDS_FORMAT);
        f("plays", Plays);
        f("clears", Clears);
        f("likes", Likes);
        f.Optional("best_seconds", BestSeconds, BestKnown, SECONDS_FORMAT);
    }
};

// GET /api/v1/levels: one page of published levels.
struct LevelPage {
    std::vector<LevelDetail> Levels;
    int32_t Page = 1;
    // Whether a next page has levels.
    bool More = false;

    template <class F>
    void Fields(F& f) {
        f("levels", Levels);
        f("page", Page);
        f("more", More);
    }
};

// POST /api/v1/levels/ID/clears
struct ClearRequest {
    double Seconds = 0.0;

    template <class F>
    void Fields(F& f) {
        f("seconds", Seconds, SECONDS_FORMAT);
    }
};

// POST /api/v1/levels/ID/reports; the reason may be left out.
struct ReportRequest {
    std::string Reason;

    template <class F>
    void Fields(F& f) {
        f.Optional("reason", Reason);
    }
};

// What a play, clear, like or report answers.
struct LevelCounts {
    int64_t Id = 0;
    int64_t Plays = 0;
    int64_t Clears = 0;
    int64_t Likes = 0;

    template <class F>
    void Fields(F& f) {
        f("id", Id);
        f("plays", Plays);
        f("clears", Clears);
        f("likes", Likes);
    }
};

struct ErrorAnswer {
    std::string Error;

    template <class F>
    void Fields(F& f) {
        f("error", Error);
    }
};

}  // namespace Skipmoor::Catalogue
