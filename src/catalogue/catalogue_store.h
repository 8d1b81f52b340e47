#pragma once
// The catalogue's data, in an SQL database (catalogue_schema.h): one store for the API's threads,
// the upload workers and the moderator's commands, each call on a connection of its own from a
// pool, each statement prepared. The store keeps nothing between calls, so several servers and
// workers may share one PostgreSQL database.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/db/sql_pool.h"
#include "game_core/catalogue_records.h"

namespace Skipmoor::Catalogue {

enum class ListOrder { New, Plays, Likes };

struct ListQuery {
    ListOrder Order = ListOrder::New;
    // From 1.
    int32_t Page = 1;
    // Found in the name or the author, ignoring case; empty for every level.
    std::string Text;
};

inline constexpr int32_t PAGE_SIZE = 20;

struct NewLevel {
    std::string Name;
    std::string Author;
    std::string Code;
    std::string TokenHash;
    std::string Address;
    int64_t Now = 0;
};

// An upload a worker has claimed.
struct UploadJob {
    int64_t Id = 0;
    std::string Code;
};

// The reports on one level, for a moderator.
struct ReportedLevel {
    int64_t Id = 0;
    std::string Name;
    std::string UploaderHash;
    bool Hidden = false;
    int64_t Reports = 0;
    // Each reporter's token hash and reason.
    std::vector<std::pair<std::string, std::string>> Reasons;
};

// What one token or address did of one kind within a window: how often, and when first.
struct RecentUse {
    int64_t Count = 0;
    int64_t First = 0;
};

class CatalogueStore {
public:
    // Opens connections to the database as they are needed, up to `connections` at once.
    CatalogueStore(const std::string& address, size_t connections);

    void CreateSchema();

    int64_t AddLevel(const NewLevel& level);
    LevelPage List(const ListQuery& query);
    // A level in any state; absent when there is none or it is hidden.
    std::optional<LevelDetail> Find(int64_t id);

    // Counts on a published, visible level; absent when there is none.
    std::optional<LevelCounts> AddPlay(int64_t id);
    std::optional<LevelCounts> AddClear(int64_t id, double seconds);
    // One like per token; a second changes nothing.
    std::optional<LevelCounts> AddLike(int64_t id, const std::string& tokenHash);
    // One report per token; a later one replaces the reason.
    std::optional<LevelCounts> AddReport(int64_t id, const std::string& tokenHash,
                                         const std::string& reason, int64_t now);

    void AddEvent(const std::string& kind, const std::string& tokenHash, const std::string& address,
                  int64_t now);
    RecentUse ByToken(const std::string& kind, const std::string& tokenHash, int64_t since);
    RecentUse ByAddress(const std::string& kind, const std::string& address, int64_t since);
    // Forgets events before the time.
    void ForgetEvents(int64_t before);

    bool IsBanned(const std::string& tokenHash);
    void Ban(const std::string& tokenHash, int64_t now);

    // The oldest pending upload no worker holds (or one whose worker has held it since before
    // staleBefore, a worker that died), now held; absent when none waits. On PostgreSQL two
    // workers never get the same one and never wait for each other (FOR UPDATE SKIP LOCKED).
    std::optional<UploadJob> Claim(int64_t now, int64_t staleBefore);
    // Publishes a checked upload with its route's time; when a published level has the same
    // content, rejects it instead as a duplicate of that one. Returns the state it ends in.
    std::string Publish(int64_t id, double routeSeconds, const std::string& contentHash);
    void Reject(int64_t id, const std::string& reason);

    std::vector<ReportedLevel> Reports();
    // False when there is no such level.
    bool SetHidden(int64_t id, bool hidden);

private:
    std::optional<LevelCounts> Counts(Engine::SqlConnection& db, int64_t id);

    Engine::SqlPool _pool;
};

}  // namespace Skipmoor::Catalogue
