#pragma once
// One connection to an SQL database, SQLite's embedded file or a PostgreSQL server, behind one
// interface so that a store runs the same statements on both. Every statement is prepared once
// per connection and its parameters are bound, never spliced into the text: write $1, $2, ... in
// the text on both databases.
//
//   auto db = Engine::OpenDatabase("sqlite:/srv/catalogue/catalogue.db");
//   db->Run("INSERT INTO levels (name) VALUES ($1)", {std::string("First steps")});
//   for (const SqlRow& row : db->Run("SELECT id, name FROM levels", {}).Rows) ...
//
// A connection is used by one thread at a time (SqlPool hands them out).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

using SqlValue = std::variant<std::nullptr_t, int64_t, double, std::string>;
// A row's columns as text (numbers as the database prints them), absent for NULL.
using SqlRow = std::vector<std::optional<std::string>>;

struct SqlResult {
    std::vector<SqlRow> Rows;
    // Rows an INSERT, UPDATE or DELETE changed.
    int64_t Changed = 0;
};

enum class SqlKind { Sqlite, Postgres };

class SqlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A statement refused by a unique key or constraint; nothing was changed.
class SqlConflict : public SqlError {
public:
    using SqlError::SqlError;
};

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs one statement with its parameters; an SqlError (or SqlConflict) when the database
    // refuses it.
    virtual SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) = 0;
    SqlResult Run(std::string_view sql, std::initializer_list<SqlValue> parameters) {
        return Run(sql, std::span<const SqlValue>(parameters.begin(), parameters.size()));
    }
    // Runs statements with no parameters, separated by ';' (a schema).
    virtual void RunScript(std::string_view sql) = 0;
    virtual SqlKind Kind() const = 0;
};

// "postgresql://..." or "postgres://..." (libpq's connection URI) for PostgreSQL; "sqlite:PATH"
// or a plain path for an SQLite file, made when missing and kept in WAL mode. An SqlError when
// the database cannot be opened.
std::unique_ptr<SqlConnection> OpenDatabase(const std::string& address);
bool IsPostgresAddress(std::string_view address);

// The number in a column; an SqlError when the column is NULL or not a number.
int64_t SqlInt(const std::optional<std::string>& column);
double SqlDouble(const std::optional<std::string>& column);

}  // namespace Engine
