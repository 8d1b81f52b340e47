#pragma once
// The PostgreSQL side of SqlConnection (sql_connection.h), through libpq.
#include <memory>
#include <string>

#include "engine/db/sql_connection.h"

namespace Engine {

// Connects with a libpq connection string or URI.
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& address);

}  // namespace Engine
