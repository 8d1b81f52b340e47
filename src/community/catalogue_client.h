#pragma once
// The game's side of the community catalogue: where it is, this device's anonymous token, and its
// requests, started at once and answered later from Poll (engine/fetch), so that a frame never
// waits on the network. One client serves the whole program, so that a play or a clear sent from
// one scene still goes out after the scene has gone.
//
//   CatalogueClient& client = CatalogueClient::Shared();
//   client.List({Sort::New, 1, ""}, [](const Catalogue::LevelPage* page, const Engine::Message&
//   why) {
//       if (page) Show(*page); else Say(why);
//   });
//   client.Poll();  // once a frame
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fetch/http_fetch.h"
#include "engine/lang/message.h"
#include "game_core/catalogue_records.h"

namespace Skipmoor::Community {

// The catalogue of a desktop with none named: where `make catalogue` serves.
inline constexpr std::string_view DEFAULT_CATALOGUE = "http://127.0.0.1:8080";

// The catalogue named on the command line (--catalogue URL), for this run.
void SetCatalogueAddress(std::string url);
// The named catalogue, else the web page's own origin, else DEFAULT_CATALOGUE; without a
// trailing '/'.
std::string CatalogueAddress();
// The origin ("https://host:port") of a page's address; empty when it has none.
std::string OriginOf(std::string_view pageAddress);
// This device's token, made at random on first use and kept in the settings.
std::string DeviceToken();
// text with every byte but letters, digits and "-._~" written as %XX, for a query string.
std::string QueryEscaped(std::string_view text);

enum class Sort { New, Likes };

struct ListQuery {
    Sort Order = Sort::New;
    int32_t Page = 1;
    std::string Text;
};

class CatalogueClient {
public:
    template <class Record>
    using Answer = std::function<void(const Record* record, const Engine::Message& why)>;

    static CatalogueClient& Shared();

    void List(const ListQuery& query, Answer<Catalogue::LevelPage> done);
    void Fetch(int64_t id, Answer<Catalogue::LevelDetail> done);
    // Tells the catalogue of a play, a clear (with its time), a like or a report; a failure is
    // logged only, never the player's problem.
    void SendPlay(int64_t id);
    void SendClear(int64_t id, double seconds);
    void SendLike(int64_t id, Answer<Catalogue::LevelCounts> done);
    void SendReport(int64_t id, Answer<Catalogue::LevelCounts> done);

    void Poll();
    size_t Pending() const { return _fetcher->Pending(); }

private:
    CatalogueClient();
    template <class Record>
    void Get(const std::string& path, Answer<Record> done);
    void Post(int64_t id, std::string_view what, std::string body,
              Answer<Catalogue::LevelCounts> done);

    std::unique_ptr<Engine::HttpFetcher> _fetcher;
};

// What a failed request says to the player.
Engine::Message FailureOf(const Engine::FetchReply& reply);

}  // namespace Skipmoor::Community
