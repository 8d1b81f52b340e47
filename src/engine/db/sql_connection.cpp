/*
 * Picks the database from the form of the address and turns text columns into numbers; an address
 * with no known prefix is taken as an SQLite path.
 */
#include "engine/db/sql_connection.h"

#include <charconv>

#include "engine/db/postgres_connection.h"
#include "engine/db/sqlite_connection.h"

namespace Engine {

namespace {

constexpr std::string_view SQLITE_PREFIX = "sqlite:";

template <class T>
T Number(const std::optional<std::string>& column) {
    if (!column) throw SqlError("a number was expected, the database has NULL");
    T value{};
    const char* end = column->data() + column->size();
    auto [stop, error] = std::from_chars(column->data(), end, value);
    // The whole text must be one number of type T: for int64_t, "12.5" stops at the point and is
    // refused, and an empty or out-of-range text sets the error.
    if (error != std::errc() || stop != end) {
        throw SqlError("a number was expected, the database has '" + *column + "'");
    }
    return value;
}

}  // namespace

bool IsPostgresAddress(std::string_view address) {
    return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::unique_ptr<SqlConnection> OpenDatabase(const std::string& address) {
    if (IsPostgresAddress(address)) return OpenPostgres(address);
    // "sqlite:game.db" opens game.db.
    if (address.starts_with(SQLITE_PREFIX)) return OpenSqlite(address.substr(SQLITE_PREFIX.size()));
    return OpenSqlite(address);
}

int64_t SqlInt(const std::optional<std::string>& column) { return Number<int64_t>(column); }
double SqlDouble(const std::optional<std::string>& column) { return Number<double>(column); }

}  // namespace Engine
