/*
 * Lends connections, opening one only when none is idle and fewer than the maximum exist; a lease
 * returns its connection on destruction, so the pool must outlive its leases.
 */
#include "engine/db/sql_pool.h"

namespace Engine {

SqlPool::Lease::~Lease() {
    if (_connection) _pool->GiveBack(std::move(_connection));
}

SqlPool::SqlPool(std::string address, size_t maxConnections)
    : _address(std::move(address)), _max(maxConnections) {}

SqlPool::Lease SqlPool::Borrow() {
    std::unique_lock lock(_mutex);
    _returned.wait(lock, [&] { return !_idle.empty() || _made < _max; });
    if (!_idle.empty()) {
        std::unique_ptr<SqlConnection> connection = std::move(_idle.back());
        _idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    // The place is claimed before unlocking, so other threads cannot pass the maximum while this
    // one connects.
    ++_made;
    lock.unlock();
    try {
        return Lease(*this, OpenDatabase(_address));
    } catch (...) {
        // Gives the place back and wakes a waiter, which may now try to connect itself.
        std::lock_guard again(_mutex);
        --_made;
        _returned.notify_one();
        throw;
    }
}

void SqlPool::GiveBack(std::unique_ptr<SqlConnection> connection) {
    std::lock_guard lock(_mutex);
    _idle.push_back(std::move(connection));
    _returned.notify_one();
}

}  // namespace Engine
