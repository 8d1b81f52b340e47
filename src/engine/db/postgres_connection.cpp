/*
 * Runs SQL on a PostgreSQL server through libpq, with values and results passed as text. Run
 * restores a lost connection, finds or prepares the statement, binds the parameters, executes,
 * checks the status and copies the rows out. The prepared names belong to one server session, so
 * they are forgotten whenever the connection is reset. Failures become SqlError, or SqlConflict
 * for a broken constraint.
 */
#include "engine/db/postgres_connection.h"

#include <libpq-fe.h>

#include <cstring>
#include <map>

namespace Engine {

namespace {

// The SQLSTATE class of integrity constraint violations (unique, foreign key, check).
constexpr std::string_view CONSTRAINT_CLASS = "23";

// Frees a result on every way out, including when Check throws.
struct ResultHandle {
    PGresult* Result;
    ~ResultHandle() { PQclear(Result); }
};

class PostgresConnection final : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& address) : _db(PQconnectdb(address.c_str())) {
        if (PQstatus(_db) != CONNECTION_OK) {
            // Copied first, because the text belongs to the connection that PQfinish frees. The
            // destructor does not run when the constructor throws, so the connection is closed
            // here.
            const std::string message = PQerrorMessage(_db);
            PQfinish(_db);
            throw SqlError("cannot connect to the database: " + message);
        }
        // Notices (an index that exists already) are not the server's business to print.
        PQsetNoticeProcessor(
            _db, [](void*, const char*) {}, nullptr);
    }
    ~PostgresConnection() override { PQfinish(_db); }

    SqlResult Run(std::string_view sql, std::span<const SqlValue> parameters) override {
        Reconnect();
        const std::string& name = Prepared(sql);
        // Sized up front and kept until the call returns, since values points into these strings;
        // a pointer left null sends NULL.
        std::vector<std::string> texts(parameters.size());
        std::vector<const char*> values(parameters.size(), nullptr);
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (Text(parameters[i], texts[i])) values[i] = texts[i].c_str();
        }
        ResultHandle result{PQexecPrepared(_db, name.c_str(), static_cast<int>(values.size()),
                                           values.data(), nullptr, nullptr, 0)};
        Check(result.Result);
        return Rows(result.Result);
    }

    void RunScript(std::string_view sql) override {
        // PQexec accepts several statements, runs them as one transaction unless the text has its
        // own BEGIN or COMMIT, and returns only the last result.
        ResultHandle result{PQexec(_db, std::string(sql).c_str())};
        Check(result.Result);
    }

    SqlKind Kind() const override { return SqlKind::Postgres; }

private:
    // A connection the server dropped is made again once, and its statements prepared anew.
    void Reconnect() {
        // The status turns bad only after a call has run into the drop, so that call throws and
        // the next Run reconnects.
        if (PQstatus(_db) == CONNECTION_OK) return;
        PQreset(_db);
        _statements.clear();
        if (PQstatus(_db) != CONNECTION_OK) {
            throw SqlError(std::string("the database connection is lost: ") + PQerrorMessage(_db));
        }
    }

    const std::string& Prepared(std::string_view sql) {
        auto found = _statements.find(sql);
        if (found != _statements.end()) return found->second;
        // Entries are only removed all together, so the size gives an unused name: s0, s1, s2. A
        // failed prepare throws before the insert, and its name is used again.
        std::string name = "s" + std::to_string(_statements.size());
        ResultHandle result{PQprepare(_db, name.c_str(), std::string(sql).c_str(), 0, nullptr)};
        Check(result.Result);
        return _statements.emplace(std::string(sql), std::move(name)).first->second;
    }

    // False for NULL.
    static bool Text(const SqlValue& value, std::string& text) {
        if (const auto* number = std::get_if<int64_t>(&value)) {
            text = std::to_string(*number);
        } else if (const auto* real = std::get_if<double>(&value)) {
            char buffer[32];
            // 17 significant digits bring a finite double back exactly: 0.1 goes out as
            // 0.10000000000000001.
            std::snprintf(buffer, sizeof buffer, "%.17g", *real);
            text = buffer;
        } else if (const auto* string = std::get_if<std::string>(&value)) {
            text = *string;
        } else {
            return false;
        }
        return true;
    }

    void Check(PGresult* result) {
        // For a null result libpq reports a fatal error here and no SQLSTATE below, so it ends as
        // an SqlError.
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return;
        const std::string message = std::string("PostgreSQL: ") + PQerrorMessage(_db);
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        if (state != nullptr && std::string_view(state).starts_with(CONSTRAINT_CLASS)) {
            throw SqlConflict(message);
        }
        throw SqlError(message);
    }

    static SqlResult Rows(PGresult* result) {
        SqlResult rows;
        const int count = PQntuples(result);
        const int columns = PQnfields(result);
        for (int r = 0; r < count; ++r) {
            SqlRow& row = rows.Rows.emplace_back();
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(result, r, c)) {
                    row.emplace_back();
                } else {
                    row.emplace_back(std::string(PQgetvalue(result, r, c),
                                                 static_cast<size_t>(PQgetlength(result, r, c))));
                }
            }
        }
        const char* changed = PQcmdTuples(result);
        // The count is an empty string for statements such as CREATE TABLE, which gives 0.
        rows.Changed = changed && *changed ? std::strtoll(changed, nullptr, 10) : 0;
        return rows;
    }

    PGconn* _db;
    std::map<std::string, std::string, std::less<>> _statements;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& address) {
    return std::make_unique<PostgresConnection>(address);
}

}  // namespace Engine
