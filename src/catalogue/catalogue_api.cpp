/*
 * Serves the catalogue's HTTP API: it checks each request, works on the store and answers in JSON.
 * AddCatalogueRoutes makes one Api and shares it among the handlers, each wrapped in Guarded, so a
 * check deep inside refuses a request just by throwing and the wrapper turns that into a status.
 * Requests that change levels go through Allowed, which yields a hash of the device token; that
 * hash, not the token, is what reaches the store. Rate limits rest on events kept in the store:
 * the limit is checked first, and the event is added once the request has passed its checks.
 */
#include "catalogue/catalogue_api.h"

#include <charconv>
#include <cmath>

#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "engine/md5/sha256.h"
#include "engine/util/log.h"
#include "level_content/level_code.h"

namespace Skipmoor::Catalogue {

namespace {

using Engine::HttpRequest;
using Engine::HttpResponse;

// A request the API refuses, with the status and the message it answers.
struct ApiError {
    int Status;
    std::string Message;
    // In seconds; nought leaves out the Retry-After header, as for every refusal here but the 429
    // of RefuseOver.
    int64_t RetryAfter = 0;
};

template <class Record>
HttpResponse Json(int status, const Record& record) {
    return {status, Engine::ToJson(record), "application/json", {}};
}

HttpResponse ErrorResponse(const ApiError& error) {
    HttpResponse response = Json(error.Status, ErrorAnswer{error.Message});
    if (error.RetryAfter > 0)
        response.Headers.emplace_back("Retry-After", std::to_string(error.RetryAfter));
    return response;
}

// Runs a handler, answering what it throws as an error.
Engine::HttpHandler Guarded(std::function<HttpResponse(const HttpRequest&)> handler) {
    return [handler = std::move(handler)](const HttpRequest& request) {
        try {
            return handler(request);
        } catch (const ApiError& error) {
            return ErrorResponse(error);
        } catch (const Engine::JsonError& error) {
            return ErrorResponse({400, error.what()});
        } catch (const std::exception& error) {
            // The device gets a fixed text, as what went wrong inside the server belongs in the
            // log only.
            Engine::Log::Error(std::string("catalogue: ") + request.Method + " " + request.Path +
                               ": " + error.what());
            return ErrorResponse({500, "the server could not answer; try again later"});
        }
    };
}

template <class Record>
Record Body(const HttpRequest& request) {
    return Engine::FromJson<Record>(request.Body, "the request's body");
}

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

void CheckText(const std::string& text, const char* what, size_t maxBytes, bool required) {
    if (required && text.empty()) throw ApiError{400, std::string("the ") + what + " is missing"};
    if (text.size() > maxBytes) {
        throw ApiError{400, std::string("the ") + what + " is longer than " +
                                std::to_string(maxBytes) + " bytes"};
    }
    // Read as unsigned, or the bytes of UTF-8 text from 0x80 up could count as negative and be
    // refused as below 0x20. Tabs and line breaks are refused too.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            throw ApiError{400, std::string("the ") + what + " holds a control character"};
        }
    }
}

int64_t NumberIn(const std::string& text, int64_t min, int64_t max, const char* what) {
    int64_t value = 0;
    // The end must be the end of the text: "12x" parses as 12 but stops one character early, so it
    // is refused. Empty text, a leading '+' or space, and a number too large for 64 bits come back
    // as an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw ApiError{400, std::string(what) + " must be a whole number from " +
                                std::to_string(min) + " to " + std::to_string(max)};
    }
    return value;
}

ListOrder OrderOf(const std::string& sort) {
    if (sort == "new") return ListOrder::New;
    if (sort == "plays") return ListOrder::Plays;
    if (sort == "likes") return ListOrder::Likes;
    throw ApiError{400, "sort must be new, plays or likes"};
}

class Api {
public:
    Api(CatalogueStore& store, const ApiSettings& settings) : _store(store), _settings(settings) {}

    HttpResponse Upload(const HttpRequest& request) {
        const std::string token = Allowed(request, UPLOAD_EVENT, _settings.RateLimits.Uploads);
        const UploadRequest upload = Body<UploadRequest>(request);
        CheckText(upload.Name, "name", MAX_NAME_BYTES, true);
        CheckText(upload.Author, "author", MAX_AUTHOR_BYTES, true);
        CheckCode(upload.Code);
        const int64_t now = _settings.Now();
        // Counted only now, so an upload refused for its text or code uses up none of the device's
        // limit. It is counted before the level is added, so an AddLevel that throws still leaves
        // the event.
        _store.AddEvent(std::string(UPLOAD_EVENT), token, Address(request), now);
        const int64_t id = _store.AddLevel(
            {upload.Name, upload.Author, upload.Code, token, Address(request), now});
        return Json(201, UploadAnswer{id, "pending"});
    }

    HttpResponse List(const HttpRequest& request) {
        ListQuery query;
        query.Order = OrderOf(request.QueryValue("sort", "new"));
        // NumberIn has held the page to MAX_PAGE before it is narrowed to 32 bits.
        query.Page =
            static_cast<int32_t>(NumberIn(request.QueryValue("page", "1"), 1, MAX_PAGE, "page"));
        query.Text = request.QueryValue("q");
        CheckText(query.Text, "search", MAX_QUERY_BYTES, false);
        // Only a list with search text counts against a limit; plain paging through the list does
        // not.
        if (!query.Text.empty()) Searched(request);
        return Json(200, _store.List(query));
    }

    HttpResponse Fetch(const HttpRequest& request) {
        const std::optional<LevelDetail> level = _store.Find(Id(request));
        if (!level) throw ApiError{404, "there is no such level"};
        return Json(200, *level);
    }

    // A play, clear, like or report on a published level.
    HttpResponse Act(
        const HttpRequest& request,
        const std::function<std::optional<LevelCounts>(int64_t, const std::string&)>& act) {
        const std::string token = Allowed(request, ACTION_EVENT, _settings.RateLimits.Actions);
        const int64_t id = Id(request);
        // The action runs before its event is added, so one on a level that is not there answers
        // 404 and does not count against the limit. It is given the token's hash, not the token.
        const std::optional<LevelCounts> counts = act(id, token);
        if (!counts) throw ApiError{404, "there is no such published level"};
        _store.AddEvent(std::string(ACTION_EVENT), token, Address(request), _settings.Now());
        return Json(200, *counts);
    }

    CatalogueStore& Store() { return _store; }
    int64_t Now() const { return _settings.Now(); }

private:
    // The client's address: the proxy's word for it behind a reverse proxy.
    std::string Address(const HttpRequest& request) const {
        // The header is read only when the settings say a proxy is in front, since otherwise the
        // client itself could write any address there. An empty or absent header falls back to the
        // connection's address.
        const std::string forwarded =
            _settings.BehindProxy ? request.Header("X-Real-IP") : std::string();
        return forwarded.empty() ? request.RemoteAddress : forwarded;
    }

    static int64_t Id(const HttpRequest& request) {
        return NumberIn(request.Captures.at(0), 1, INT64_MAX, "a level's id");
    }

    // A search from the request's address, once the address is within its limit.
    void Searched(const HttpRequest& request) {
        const std::string kind(SEARCH_EVENT);
        const int64_t now = _settings.Now();
        // Lists need no device token, so the token is left empty and the limit goes by address
        // alone.
        RefuseOver(
            SecondsToWait(_store, _settings.RateLimits.Searches, kind, "", Address(request), now));
        _store.AddEvent(kind, "", Address(request), now);
    }

    static void RefuseOver(int64_t wait) {
        // A wait of 30 answers 429 with "try again in 30 s" and Retry-After: 30; nought or less
        // lets the request through.
        if (wait > 0) {
            throw ApiError{429, "too many at once; try again in " + std::to_string(wait) + " s",
                           wait};
        }
    }

    // The request's token hash, once the token is good, not banned and within its limits.
    std::string Allowed(const HttpRequest& request, std::string_view kind,
                        const std::vector<RateLimit>& limits) {
        const std::string token = request.Header("X-Device-Token");
        // The form of the token is checked before it is hashed or the store is asked: a bad one
        // gets 401, a banned one 403, and only then can the limits give 429.
        if (token.size() < 16 || token.size() > 128 ||
            !std::all_of(token.begin(), token.end(), IsTokenCharacter)) {
            throw ApiError{401,
                           "a device token (16 to 128 letters, digits, '-' or '_') is needed "
                           "in X-Device-Token"};
        }
        std::string hash = TokenHash(token);
        if (_store.IsBanned(hash)) throw ApiError{403, "this device may not change the catalogue"};
        RefuseOver(SecondsToWait(_store, limits, std::string(kind), hash, Address(request),
                                 _settings.Now()));
        return hash;
    }

    // The frame of the code, checked here so that a code cut short or changed is refused at once;
    // the level inside is read by a worker.
    static void CheckCode(const std::string& code) {
        if (code.empty()) throw ApiError{400, "the code is missing"};
        // Called only for what it throws; the sections are dropped. The error is passed on as an
        // ApiError so that the device is told with a 400 what is wrong with its code.
        try {
            ::Level::LevelCode::SectionsOf(code);
        } catch (const ::Level::LevelCodeError& error) {
            throw ApiError{400, error.what()};
        }
    }

    // Held by reference, so the store must outlive every handler that shares this Api; the
    // settings are a copy.
    CatalogueStore& _store;
    ApiSettings _settings;
};

}  // namespace

// No salt goes in: the same token must give the same hash at each request, or bans, limits and
// likes would not find the device again.
std::string TokenHash(const std::string& token) { return Engine::Sha256Hex(token); }

void AddCatalogueRoutes(Engine::HttpServer& server, CatalogueStore& store,
                        const ApiSettings& settings) {
    // Each route's closure holds a share, which keeps the Api alive after this function returns.
    auto api = std::make_shared<Api>(store, settings);
    const std::string levels = "/api/v1/levels";
    // The group is what Id reads as the first capture, so a group added before it would break Id.
    // Nineteen digits are as many as INT64_MAX has; a larger number of that length, such as
    // 9999999999999999999, matches here and is refused by NumberIn with 400.
    const std::string level = levels + R"(/(\d{1,19}))";
    server.Route("POST", levels, Guarded([api](auto& r) { return api->Upload(r); }));
    server.Route("GET", levels, Guarded([api](auto& r) { return api->List(r); }));
    server.Route("GET", level, Guarded([api](auto& r) { return api->Fetch(r); }));
    server.Route("POST", level + "/plays", Guarded([api](auto& r) {
                     return api->Act(r,
                                     [api](int64_t id, auto&) { return api->Store().AddPlay(id); });
                 }));
    server.Route(
        "POST", level + "/clears", Guarded([api](auto& r) {
            const ClearRequest clear = Body<ClearRequest>(r);
            // NaN needs the isfinite test, as both comparisons are false for it and would let it
            // into the store. The body is checked before Act, so a bad one is refused before the
            // token is looked at.
            if (!std::isfinite(clear.Seconds) || clear.Seconds <= 0.0 || clear.Seconds > 86400.0) {
                throw ApiError{400, "seconds must be a time from 0 to 86400"};
            }
            // Capturing by reference holds because Act calls the action before it returns.
            return api->Act(
                r, [&](int64_t id, auto&) { return api->Store().AddClear(id, clear.Seconds); });
        }));
    server.Route("POST", level + "/likes", Guarded([api](auto& r) {
                     return api->Act(r, [api](int64_t id, const std::string& token) {
                         return api->Store().AddLike(id, token);
                     });
                 }));
    server.Route("POST", level + "/reports", Guarded([api](auto& r) {
                     // A report needs no body: an empty one stands for a report without a reason
                     // and is not parsed as JSON.
                     const ReportRequest report =
                         r.Body.empty() ? ReportRequest{} : Body<ReportRequest>(r);
                     CheckText(report.Reason, "reason", MAX_REASON_BYTES, false);
                     return api->Act(r, [&](int64_t id, const std::string& token) {
                         return api->Store().AddReport(id, token, report.Reason, api->Now());
                     });
                 }));
}

}  // namespace Skipmoor::Catalogue
