/*
 * Builds the catalogue's requests, starts them on one shared fetcher and turns each reply into
 * either a parsed record or a message for the player. Reads go through Get and the device's own
 * reports through Post, which adds the device token; both hand the callback a record, or null and
 * the reason. The address is worked out anew for each request, so one named with
 * SetCatalogueAddress counts from the next request on. Replies arrive later, so the callbacks own
 * copies of all they need.
 */
#include "community/catalogue_client.h"

#include <random>

#include "engine/json/json.h"
#include "engine/json/json_writer.h"
#include "engine/lang/language.h"
#include "engine/util/browser_page.h"
#include "engine/util/log.h"
#include "engine/util/settings_store.h"

namespace Skipmoor::Community {

namespace {

// Empty means that no address was named, which sends CatalogueAddress on to the page's origin. It
// is held without a trailing '/' because each request path begins with one.
std::string g_address;

// The token is kept as four numbers, the settings store's only kind of value.
constexpr int TOKEN_WORDS = 4;
constexpr const char* TOKEN_KEY = "catalogue_token_";

// Takes four bits at a time from the top, so leading zeros stay and each word gives exactly eight
// digits: 42 becomes "0000002a".
std::string Hex(uint32_t word) {
    std::string out;
    for (int shift = 28; shift >= 0; shift -= 4) out += "0123456789abcdef"[(word >> shift) & 15];
    return out;
}

std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

}  // namespace

void SetCatalogueAddress(std::string url) { g_address = WithoutTrailingSlash(std::move(url)); }

std::string OriginOf(std::string_view pageAddress) {
    const size_t scheme = pageAddress.find("://");
    if (scheme == std::string_view::npos) return "";
    return std::string(pageAddress.substr(0, pageAddress.find('/', scheme + 3)));
}

std::string CatalogueAddress() {
    if (!g_address.empty()) return g_address;
    const std::string origin = OriginOf(Engine::PageAddress());
    return origin.empty() ? std::string(DEFAULT_CATALOGUE) : origin;
}

// The token is "device-" and 32 hex digits, eight from each stored word. Words already in the
// store are used again and only missing ones are made, so a full set gives the same token at each
// call.
std::string DeviceToken() {
    Engine::SettingsStore& store = Engine::Settings::Store();
    std::string token = "device-";
    std::random_device random;
    std::vector<std::pair<std::string, int32_t>> made;
    for (int i = 0; i < TOKEN_WORDS; ++i) {
        const std::string key = TOKEN_KEY + std::to_string(i);
        if (!store.HasKey(key)) made.emplace_back(key, static_cast<int32_t>(random()));
        // Nothing is stored until the loop ends, so a key still missing here is the one just
        // added, and made.back() is its word. The casts between signed and unsigned keep the bits.
        token +=
            Hex(static_cast<uint32_t>(store.HasKey(key) ? store.GetInt(key) : made.back().second));
    }
    // A read-only store keeps nothing, so while words are missing from it each call makes a
    // different token.
    if (!made.empty() && !store.IsReadOnly()) store.SetInts(made);
    return token;
}

std::string QueryEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // A plain char may be negative for bytes above 127, which std::isalnum does not allow and
        // which would spoil the digit index below. As an unsigned byte, 0xC3 becomes "%C3" and a
        // space "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += "0123456789ABCDEF"[byte >> 4];
            out += "0123456789ABCDEF"[byte & 15];
        }
    }
    return out;
}

// The three statuses with words of their own are settled first, whatever the body says. For others
// the catalogue's own error text is shown, and a body that does not parse as one leaves just the
// number: a 500 with an HTML page reads "error (500)".
Engine::Message FailureOf(const Engine::FetchReply& reply) {
    if (reply.Status == 0)
        return Engine::Tr("Cannot reach the catalogue at {address}.")
            .With("address", CatalogueAddress());
    if (reply.Status == 429) return Engine::Tr("The catalogue is busy. Try again in a minute.");
    if (reply.Status == 404) return Engine::Tr("That level is no longer in the catalogue.");
    try {
        return Engine::Message(Engine::FromJson<Catalogue::ErrorAnswer>(reply.Body, "").Error);
    } catch (const Engine::JsonError&) {
        return Engine::Tr("The catalogue answered with an error ({status}).")
            .With("status", reply.Status);
    }
}

CatalogueClient::CatalogueClient() : _fetcher(Engine::MakeHttpFetcher()) {}

CatalogueClient& CatalogueClient::Shared() {
    static CatalogueClient client;
    return client;
}

template <class Record>
void CatalogueClient::Get(const std::string& path, Answer<Record> done) {
    Engine::FetchRequest request;
    request.Url = CatalogueAddress() + path;
    // The callback outlives this call, so it owns done and path and holds no reference to the
    // arguments.
    _fetcher->Start(request, [done = std::move(done), path](const Engine::FetchReply& reply) {
        if (reply.Status == 200) {
            try {
                const Record record = Engine::FromJson<Record>(reply.Body, path);
                // The record is local to this callback: the pointer is good only during the call,
                // and a receiver that keeps any of it must copy.
                done(&record, {});
                return;
            } catch (const Engine::JsonError& error) {
                Engine::Log::Error(std::string("The catalogue's answer: ") + error.what());
                done(nullptr, Engine::Tr("The catalogue's answer cannot be read."));
                return;
            }
        }
        Engine::Log::Info("The catalogue's answer to " + path + ": " +
                          std::to_string(reply.Status) + " " + reply.Error);
        done(nullptr, FailureOf(reply));
    });
}

// A search for "sky fort" by likes on page 2 asks for
// "/api/v1/levels?sort=likes&page=2&q=sky%20fort". The text is escaped because a bare '&' or '#'
// in it would end the parameter early.
void CatalogueClient::List(const ListQuery& query, Answer<Catalogue::LevelPage> done) {
    std::string path = "/api/v1/levels?sort=";
    path += query.Order == Sort::Likes ? "likes" : "new";
    path += "&page=" + std::to_string(query.Page);
    if (!query.Text.empty()) path += "&q=" + QueryEscaped(query.Text);
    Get(path, std::move(done));
}

void CatalogueClient::Fetch(int64_t id, Answer<Catalogue::LevelDetail> done) {
    Get("/api/v1/levels/" + std::to_string(id), std::move(done));
}

void CatalogueClient::Post(int64_t id, std::string_view what, std::string body,
                           Answer<Catalogue::LevelCounts> done) {
    // Sent at once, taken on by the next poll: the game may be playing the level meanwhile.
    Engine::FetchRequest request{
        "POST",
        CatalogueAddress() + "/api/v1/levels/" + std::to_string(id) + "/" + std::string(what),
        std::move(body),
        {{"X-Device-Token", DeviceToken()}, {"Content-Type", "application/json"}}};
    request.Timeout = std::chrono::minutes(2);
    const std::string path = request.Url;
    _fetcher->Start(request, [done = std::move(done), path](const Engine::FetchReply& reply) {
        if (reply.Status == 200) {
            try {
                const auto counts = Engine::FromJson<Catalogue::LevelCounts>(reply.Body, path);
                // Plays and clears pass no callback, and calling an empty std::function throws, so
                // done is tested here and on the failure path. An answer that does not parse falls
                // through to that path.
                if (done) done(&counts, {});
                return;
            } catch (const Engine::JsonError&) {}
        }
        Engine::Log::Info("The catalogue did not take " + path + ": " +
                          std::to_string(reply.Status) + " " + reply.Error);
        if (done) done(nullptr, FailureOf(reply));
    });
}

void CatalogueClient::SendPlay(int64_t id) { Post(id, "plays", "{}", nullptr); }

void CatalogueClient::SendClear(int64_t id, double seconds) {
    Post(id, "clears", Engine::ToJson(Catalogue::ClearRequest{seconds}), nullptr);
}

void CatalogueClient::SendLike(int64_t id, Answer<Catalogue::LevelCounts> done) {
    Post(id, "likes", "{}", std::move(done));
}

void CatalogueClient::SendReport(int64_t id, Answer<Catalogue::LevelCounts> done) {
    Post(id, "reports", "{}", std::move(done));
}

void CatalogueClient::Poll() { _fetcher->Poll(); }

}  // namespace Skipmoor::Community
