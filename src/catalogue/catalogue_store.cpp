/*
 * Runs the catalogue's listing, lookup and counting statements, each call on one connection
 * borrowed from the pool. Lists and lookups select the same columns and turn rows into details by
 * position. The counting calls make their change in the database and read the counts back on the
 * same connection, so an absent result means the level is missing, unpublished or hidden.
 */
#include "catalogue/catalogue_store.h"

#include "catalogue/catalogue_schema.h"

namespace Skipmoor::Catalogue {

namespace {

using Engine::SqlDouble;
using Engine::SqlInt;
using Engine::SqlRow;

// DetailOf reads these by position, so a column added or moved here has to change there too.
constexpr std::string_view DETAIL_COLUMNS =
    "id, name, author, code, state, reason, route_seconds, plays, clears, likes, best_seconds";
constexpr std::string_view VISIBLE = "state = 'published' AND hidden = 0";

double SecondsOr(const std::optional<std::string>& column) {
    return column ? SqlDouble(column) : 0.0;
}

LevelDetail DetailOf(const SqlRow& row) {
    // The last two flags tell a NULL time from a real 0, since SecondsOr gives 0.0 for both.
    return {SqlInt(row[0]),      row[1].value_or(""), row[2].value_or(""), row[3].value_or(""),
            row[4].value_or(""), row[5].value_or(""), SecondsOr(row[6]),   SqlInt(row[7]),
            SqlInt(row[8]),      SqlInt(row[9]),      SecondsOr(row[10]),  row[6].has_value(),
            row[10].has_value()};
}

// The id breaks ties, so levels with equal plays or likes keep one order from page to page.
std::string_view OrderColumn(ListOrder order) {
    switch (order) {
        case ListOrder::Plays: return "plays DESC, id DESC";
        case ListOrder::Likes: return "likes DESC, id DESC";
        case ListOrder::New: break;
    }
    return "id DESC";
}

// The text as a LIKE pattern that matches it anywhere, its own wildcards taken literally.
std::string ContainsPattern(const std::string& text) {
    std::string pattern = "%";
    for (char c : text) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        // Searching for 50%_A gives %50\%\_a%: the backslash is the ESCAPE character named in
        // ListStatement, and the lower case pairs with lower() there.
        if (lower == '%' || lower == '_' || lower == '\\') pattern += '\\';
        pattern += lower;
    }
    return pattern + "%";
}

std::string ListStatement(const ListQuery& query) {
    std::string sql =
        "SELECT " + std::string(DETAIL_COLUMNS) + " FROM levels WHERE " + std::string(VISIBLE);
    // $3 exists only when there is a text; List adds its third parameter on the same test.
    if (!query.Text.empty()) {
        sql += " AND (lower(name) LIKE $3 ESCAPE '\\' OR lower(author) LIKE $3 ESCAPE '\\')";
    }
    return sql + " ORDER BY " + std::string(OrderColumn(query.Order)) + " LIMIT $1 OFFSET $2";
}

}  // namespace

CatalogueStore::CatalogueStore(const std::string& address, size_t connections)
    : _pool(address, connections) {}

void CatalogueStore::CreateSchema() { Catalogue::CreateSchema(*_pool.Borrow()); }

int64_t CatalogueStore::AddLevel(const NewLevel& level) {
    auto db = _pool.Borrow();
    const Engine::SqlResult added = db->Run(
        "INSERT INTO levels (name, author, code, token_hash, address, created_at) "
        "VALUES ($1, $2, $3, $4, $5, $6) RETURNING id",
        {level.Name, level.Author, level.Code, level.TokenHash, level.Address, level.Now});
    return SqlInt(added.Rows.at(0).at(0));
}

LevelPage CatalogueStore::List(const ListQuery& query) {
    // One row more than a page is asked for, so More is known without a count: page 3 reads up to
    // 21 rows from offset 40, and a 21st is dropped.
    std::vector<Engine::SqlValue> parameters{int64_t{PAGE_SIZE + 1},
                                             int64_t{query.Page - 1} * PAGE_SIZE};
    if (!query.Text.empty()) parameters.emplace_back(ContainsPattern(query.Text));
    auto db = _pool.Borrow();
    const Engine::SqlResult rows = db->Run(ListStatement(query), parameters);
    LevelPage page;
    page.Page = query.Page;
    for (const SqlRow& row : rows.Rows) page.Levels.push_back(DetailOf(row));
    page.More = page.Levels.size() > static_cast<size_t>(PAGE_SIZE);
    if (page.More) page.Levels.pop_back();
    return page;
}

std::optional<LevelDetail> CatalogueStore::Find(int64_t id) {
    auto db = _pool.Borrow();
    // The state is not filtered, so a pending or rejected level can be looked up along with its
    // reason.
    const Engine::SqlResult rows = db->Run(
        "SELECT " + std::string(DETAIL_COLUMNS) + " FROM levels WHERE id = $1 AND hidden = 0",
        {id});
    if (rows.Rows.empty()) return std::nullopt;
    return DetailOf(rows.Rows[0]);
}

// Takes the caller's connection rather than borrowing a second one while the first is held.
std::optional<LevelCounts> CatalogueStore::Counts(Engine::SqlConnection& db, int64_t id) {
    const Engine::SqlResult rows = db.Run(
        "SELECT id, plays, clears, likes FROM levels WHERE id = $1 AND " + std::string(VISIBLE),
        {id});
    if (rows.Rows.empty()) return std::nullopt;
    const SqlRow& row = rows.Rows[0];
    return LevelCounts{SqlInt(row[0]), SqlInt(row[1]), SqlInt(row[2]), SqlInt(row[3])};
}

std::optional<LevelCounts> CatalogueStore::AddPlay(int64_t id) {
    auto db = _pool.Borrow();
    // Adding inside the statement keeps plays that arrive together from overwriting each other; an
    // id with no visible level changes no row.
    db->Run("UPDATE levels SET plays = plays + 1 WHERE id = $1 AND " + std::string(VISIBLE), {id});
    return Counts(*db, id);
}

std::optional<LevelCounts> CatalogueStore::AddClear(int64_t id, double seconds) {
    auto db = _pool.Borrow();
    // The first clear finds NULL and sets the time; after that a best of 12.5 survives a clear in
    // 14 and gives way to one in 11.
    db->Run(
        "UPDATE levels SET clears = clears + 1, best_seconds = CASE WHEN best_seconds IS NULL "
        "OR best_seconds > $2 THEN $2 ELSE best_seconds END WHERE id = $1 AND " +
            std::string(VISIBLE),
        {id, seconds});
    return Counts(*db, id);
}

std::optional<LevelCounts> CatalogueStore::AddLike(int64_t id, const std::string& tokenHash) {
    auto db = _pool.Borrow();
    if (!Counts(*db, id)) return std::nullopt;
    const Engine::SqlResult added =
        db->Run("INSERT INTO likes (level_id, token_hash) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {id, tokenHash});
    // Changed is 0 when the token has liked the level already, so the count goes up once per
    // token.
    if (added.Changed > 0) db->Run("UPDATE levels SET likes = likes + 1 WHERE id = $1", {id});
    return Counts(*db, id);
}

std::optional<LevelCounts> CatalogueStore::AddReport(int64_t id, const std::string& tokenHash,
                                                     const std::string& reason, int64_t now) {
    auto db = _pool.Borrow();
    if (!Counts(*db, id)) return std::nullopt;
    db->Run(
        "INSERT INTO reports (level_id, token_hash, reason, created_at) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT (level_id, token_hash) DO UPDATE SET reason = $3, created_at = $4",
        {id, tokenHash, reason, now});
    return Counts(*db, id);
}

}  // namespace Skipmoor::Catalogue
