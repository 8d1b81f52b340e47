// The store's events, bans, upload queue and moderation (catalogue_store.h).

#include "catalogue/catalogue_store.h"

namespace Skipmoor::Catalogue {

namespace {

using Engine::SqlInt;

// An aggregate without GROUP BY gives one row even when nothing matches; min(at) is then NULL, and
// First becomes 0 beside a Count of 0.
RecentUse UseOf(const Engine::SqlResult& rows) {
    const Engine::SqlRow& row = rows.Rows.at(0);
    return {SqlInt(row.at(0)), row.at(1) ? SqlInt(row[1]) : 0};
}

}  // namespace

// One row serves both limits: ByToken and ByAddress count the same event through different
// columns.
void CatalogueStore::AddEvent(const std::string& kind, const std::string& tokenHash,
                              const std::string& address, int64_t now) {
    _pool.Borrow()->Run(
        "INSERT INTO events (kind, token_hash, address, at) VALUES ($1, $2, $3, $4)",
        {kind, tokenHash, address, now});
}

RecentUse CatalogueStore::ByToken(const std::string& kind, const std::string& tokenHash,
                                  int64_t since) {
    return UseOf(_pool.Borrow()->Run(
        "SELECT count(*), min(at) FROM events WHERE kind = $1 AND token_hash = $2 AND at >= $3",
        {kind, tokenHash, since}));
}

RecentUse CatalogueStore::ByAddress(const std::string& kind, const std::string& address,
                                    int64_t since) {
    return UseOf(_pool.Borrow()->Run(
        "SELECT count(*), min(at) FROM events WHERE kind = $1 AND address = $2 AND at >= $3",
        {kind, address, since}));
}

void CatalogueStore::ForgetEvents(int64_t before) {
    _pool.Borrow()->Run("DELETE FROM events WHERE at < $1", {before});
}

bool CatalogueStore::IsBanned(const std::string& tokenHash) {
    return !_pool.Borrow()
                ->Run("SELECT 1 FROM bans WHERE token_hash = $1", {tokenHash})
                .Rows.empty();
}

void CatalogueStore::Ban(const std::string& tokenHash, int64_t now) {
    _pool.Borrow()->Run("INSERT INTO bans (token_hash, at) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                        {tokenHash, now});
}

// The claim is a time, not a flag: with staleBefore at 700, a pending upload claimed at 650 can be
// handed out again and one claimed at 700 cannot. Publish and Reject take the level out of
// pending, so claimed_at need not be cleared.
std::optional<UploadJob> CatalogueStore::Claim(int64_t now, int64_t staleBefore) {
    auto db = _pool.Borrow();
    // SQLite has no FOR UPDATE and lets one writer in at a time, so the lock text is for
    // PostgreSQL alone.
    const std::string lock =
        db->Kind() == Engine::SqlKind::Postgres ? " FOR UPDATE SKIP LOCKED" : "";
    const Engine::SqlResult claimed = db->Run(
        "UPDATE levels SET claimed_at = $1 WHERE id = (SELECT id FROM levels WHERE state = "
        "'pending' AND (claimed_at IS NULL OR claimed_at < $2) ORDER BY id LIMIT 1" +
            lock + ") RETURNING id, code",
        {now, staleBefore});
    if (claimed.Rows.empty()) return std::nullopt;
    return UploadJob{SqlInt(claimed.Rows[0][0]), claimed.Rows[0][1].value_or("")};
}

// Tries to publish and lets the database refuse a second published copy, so two workers holding
// the same content cannot both succeed, as they could if each looked for a copy first. The refused
// update changes nothing, and a second one then rejects the level.
std::string CatalogueStore::Publish(int64_t id, double routeSeconds,
                                    const std::string& contentHash) {
    auto db = _pool.Borrow();
    try {
        db->Run(
            "UPDATE levels SET state = 'published', route_seconds = $2, content_hash = $3 "
            "WHERE id = $1",
            {id, routeSeconds, contentHash});
        return "published";
    } catch (const Engine::SqlConflict&) {
        const Engine::SqlResult same = db->Run(
            "SELECT id FROM levels WHERE content_hash = $1 AND state = 'published'", {contentHash});
        // The copy that caused the conflict may no longer be published when this query runs; the
        // reason then names no level.
        const std::string other = same.Rows.empty() ? "another" : "level " + *same.Rows[0][0];
        db->Run("UPDATE levels SET state = 'rejected', reason = $2 WHERE id = $1",
                {id, "a duplicate: " + other + " has the same content and is published already"});
        return "rejected";
    }
}

void CatalogueStore::Reject(int64_t id, const std::string& reason) {
    _pool.Borrow()->Run("UPDATE levels SET state = 'rejected', reason = $2 WHERE id = $1",
                        {id, reason});
}

std::vector<ReportedLevel> CatalogueStore::Reports() {
    auto db = _pool.Borrow();
    const Engine::SqlResult rows = db->Run(
        "SELECT l.id, l.name, l.token_hash, l.hidden, r.token_hash, r.reason FROM reports r "
        "JOIN levels l ON l.id = r.level_id ORDER BY l.id, r.created_at",
        {});
    std::vector<ReportedLevel> levels;
    // The order by level id puts a level's reports next to each other, so comparing with the last
    // entry is enough: rows for levels 4, 4 and 9 give two entries, with 2 and 1 reports. Hidden
    // levels are listed too.
    for (const Engine::SqlRow& row : rows.Rows) {
        const int64_t id = SqlInt(row[0]);
        if (levels.empty() || levels.back().Id != id) {
            levels.push_back(
                {id, row[1].value_or(""), row[2].value_or(""), SqlInt(row[3]) != 0, 0, {}});
        }
        ++levels.back().Reports;
        levels.back().Reasons.emplace_back(row[4].value_or(""), row[5].value_or(""));
    }
    return levels;
}

bool CatalogueStore::SetHidden(int64_t id, bool hidden) {
    // SQLite and PostgreSQL count the rows an update matches, so hiding a level that is hidden
    // already still returns true.
    return _pool.Borrow()
               ->Run("UPDATE levels SET hidden = $2 WHERE id = $1", {id, int64_t{hidden ? 1 : 0}})
               .Changed > 0;
}

}  // namespace Skipmoor::Catalogue
