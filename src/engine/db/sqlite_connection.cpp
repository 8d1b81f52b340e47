/*
 * Runs SQL on one SQLite file through a single handle, keeping each statement it has prepared for
 * reuse. Run looks its text up among those statements, prepares it on first use, clears what the
 * last run left, binds the new values and copies out the rows. A failed step, bind or prepare ends
 * in Fail, which throws SqlConflict for a broken constraint and SqlError otherwise. The handle is
 * opened without SQLite's own lock, so only one thread may use a connection at a time.
 */
#include "engine/db/sqlite_connection.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>

namespace Engine {

namespace {

class SqliteConnection final : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path) {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored;  // a folder that cannot be made fails the open below
        // A bare name such as "x.db" has an empty parent path and needs no folder.
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
            // SQLite usually gives a handle even when opening fails; it holds the message and must
            // still be closed. It is null only when memory ran out, and closing null does nothing.
            const std::string message = _db ? sqlite3_errmsg(_db) : "out of memory";
            sqlite3_close(_db);
            throw SqlError("cannot open the database " + path + ": " + message);
        }
        // Set before the script, because switching to WAL may itself have to wait for a lock.
        sqlite3_busy_timeout(_db, 5000);
        // WAL is remembered in the file, but the other two settings belong to the connection, so
        // each new one sets them again.
        RunScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON");
    }
    ~SqliteConnection() override {
        // Statements go first: sqlite3_close refuses to close a handle that still has any.
        for (auto& [text, statement] : _statements) sqlite3_finalize(statement);
        sqlite3_close(_db);
    }

    SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) override {
        sqlite3_stmt* statement = Prepared(sql);
        sqlite3_reset(statement);
        // A reset keeps the old bindings; without this, a parameter not given now would keep its
        // value from the last run instead of being NULL.
        sqlite3_clear_bindings(statement);
        for (size_t i = 0; i < parameters.size(); ++i) Bind(statement, i, parameters[i]);
        SqlResult result;
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            result.Rows.push_back(Row(statement));
        if (step != SQLITE_DONE) Fail(step, statement);
        // Ends the statement now, so that it holds no read lock while it waits in the map.
        sqlite3_reset(statement);
        result.Changed = sqlite3_changes64(_db);
        return result;
    }

    void RunScript(std::string_view sql) override {
        char* message = nullptr;
        // The copy supplies the closing zero that sqlite3_exec needs and a string_view may lack.
        // It stops at the first statement that fails; earlier ones stand unless the script opened
        // a transaction.
        const int code = sqlite3_exec(_db, std::string(sql).c_str(), nullptr, nullptr, &message);
        const std::string text = message ? message : "";
        sqlite3_free(message);
        if (code != SQLITE_OK) throw SqlError("SQLite: " + text);
    }

    SqlKind Kind() const override { return SqlKind::Sqlite; }

private:
    sqlite3_stmt* Prepared(std::string_view sql) {
        auto found = _statements.find(sql);
        if (found != _statements.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        const int code = sqlite3_prepare_v3(_db, sql.data(), static_cast<int>(sql.size()),
                                            SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (code != SQLITE_OK) Fail(code);
        _statements.emplace(std::string(sql), statement);
        return statement;
    }

    // Parameter i is $i+1 in the text, wherever it stands.
    void Bind(sqlite3_stmt* statement, size_t i, const SqlValue& value) {
        const std::string name = "$" + std::to_string(i + 1);
        // SQLite numbers named parameters by first appearance: in "b = $2 AND a = $1", $2 has
        // index 1 and $1 index 2, so i + 1 cannot serve as the index.
        const int at = sqlite3_bind_parameter_index(statement, name.c_str());
        if (at == 0) throw SqlError("SQLite: the statement has no parameter " + name);
        int code = SQLITE_OK;
        if (const auto* number = std::get_if<int64_t>(&value)) {
            code = sqlite3_bind_int64(statement, at, *number);
        } else if (const auto* real = std::get_if<double>(&value)) {
            code = sqlite3_bind_double(statement, at, *real);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            // The binding outlives this call, so SQLite is told to take its own copy of the text.
            code = sqlite3_bind_text64(statement, at, text->data(), text->size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        } else {
            code = sqlite3_bind_null(statement, at);
        }
        if (code != SQLITE_OK) Fail(code);
    }

    static SqlRow Row(sqlite3_stmt* statement) {
        SqlRow row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            // Values are read as text, so the integer 42 arrives as "42". A null pointer marks
            // NULL, while empty text gives a pointer and a length of 0. The length is asked for
            // after the conversion, which may change it.
            const auto* text = sqlite3_column_text(statement, c);
            if (text == nullptr) {
                row.emplace_back();
            } else {
                row.emplace_back(
                    std::string(reinterpret_cast<const char*>(text),
                                static_cast<size_t>(sqlite3_column_bytes(statement, c))));
            }
        }
        return row;
    }

    // The statement, when given, is reset once its error is read.
    [[noreturn]] void Fail(int code, sqlite3_stmt* statement = nullptr) {
        const std::string message = std::string("SQLite: ") + sqlite3_errmsg(_db);
        if (statement != nullptr) sqlite3_reset(statement);
        // The low byte is the primary code: the extended code for a unique constraint, 2067, is 8
        // * 256 + 19, and 19 is SQLITE_CONSTRAINT.
        if ((code & 0xff) == SQLITE_CONSTRAINT) throw SqlConflict(message);
        throw SqlError(message);
    }

    sqlite3* _db = nullptr;
    // Owns one statement per distinct text until the connection closes, so changing values belong
    // in parameters, not in the text. std::less<> lets a string_view be looked up without making a
    // string.
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path) {
    return std::make_unique<SqliteConnection>(path);
}

}  // namespace Engine
