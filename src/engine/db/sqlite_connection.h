#pragma once
// The SQLite side of SqlConnection (sql_connection.h).
#include <memory>
#include <string>

#include "engine/db/sql_connection.h"

namespace Engine {

// Opens (or makes, with its folder) the file in WAL mode, waiting up to five seconds for another
// writer.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path);

}  // namespace Engine
