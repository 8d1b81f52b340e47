#pragma once
// The catalogue's tables, the same on SQLite and PostgreSQL:
//
//   levels   every upload: its code, name and author, its state ("pending" until a worker has
//            checked it, then "published" or "rejected" with a reason), the route's time, the
//            hash of its two level files (no two published levels share one), its counts, the
//            uploader's token hash and address, and whether a moderator has hidden it
//   likes    one per level and token
//   reports  one per level and token, with the reporter's reason
//   events   what each token and address did when (uploads, plays, likes, ...), for the limits
//   bans     token hashes a moderator has banned
//
// Times are whole seconds since 1970.
#include "engine/db/sql_connection.h"

namespace Skipmoor::Catalogue {

// Makes whatever tables and indexes are missing; running it again changes nothing.
void CreateSchema(Engine::SqlConnection& db);

}  // namespace Skipmoor::Catalogue
