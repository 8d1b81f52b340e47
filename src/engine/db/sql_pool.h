#pragma once
// Connections to one database shared by threads: each borrows one for a piece of work and gives
// it back when its lease ends. Connections are made as they are first needed, up to a cap; a
// borrower past the cap waits for one to come back.
//
//   SqlPool pool("sqlite:/srv/catalogue.db", 8);
//   { auto db = pool.Borrow(); db->Run("SELECT 1", {}); }  // back in the pool here
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/db/sql_connection.h"

namespace Engine {

class SqlPool {
public:
    class Lease {
    public:
        Lease(SqlPool& pool, std::unique_ptr<SqlConnection> connection)
            : _pool(&pool), _connection(std::move(connection)) {}
        Lease(Lease&&) = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();
        SqlConnection* operator->() const { return _connection.get(); }
        SqlConnection& operator*() const { return *_connection; }

    private:
        SqlPool* _pool;
        std::unique_ptr<SqlConnection> _connection;
    };

    SqlPool(std::string address, size_t maxConnections);
    // An SqlError when a new connection cannot be made.
    Lease Borrow();
    const std::string& Address() const { return _address; }

private:
    void GiveBack(std::unique_ptr<SqlConnection> connection);

    std::string _address;
    size_t _max;
    size_t _made = 0;
    std::mutex _mutex;
    std::condition_variable _returned;
    std::vector<std::unique_ptr<SqlConnection>> _idle;
};

}  // namespace Engine
