// SQLite, loaded when the first store opens: a game that starts needs no store before its first frame.
#pragma once

#include <sqlite3.h>

#include "engine/core/shared_library.h"

namespace backend {

struct SqliteLibrary {
    SharedLibrary library{"libsqlite3.so.0"};
    SHARED_FUNCTION(library, sqlite3_bind_int64);
    SHARED_FUNCTION(library, sqlite3_bind_text64);
    SHARED_FUNCTION(library, sqlite3_busy_timeout);
    SHARED_FUNCTION(library, sqlite3_changes);
    SHARED_FUNCTION(library, sqlite3_close);
    SHARED_FUNCTION(library, sqlite3_column_blob);
    SHARED_FUNCTION(library, sqlite3_column_bytes);
    SHARED_FUNCTION(library, sqlite3_column_int64);
    SHARED_FUNCTION(library, sqlite3_config);
    SHARED_FUNCTION(library, sqlite3_db_handle);
    SHARED_FUNCTION(library, sqlite3_errmsg);
    SHARED_FUNCTION(library, sqlite3_exec);
    SHARED_FUNCTION(library, sqlite3_extended_errcode);
    SHARED_FUNCTION(library, sqlite3_finalize);
    SHARED_FUNCTION(library, sqlite3_get_autocommit);
    SHARED_FUNCTION(library, sqlite3_open_v2);
    SHARED_FUNCTION(library, sqlite3_prepare_v2);
    SHARED_FUNCTION(library, sqlite3_reset);
    SHARED_FUNCTION(library, sqlite3_step);
    SHARED_FUNCTION(library, sqlite3_update_hook);
    SHARED_FUNCTION(library, sqlite3_wal_hook);
};

// Throws when the library cannot be loaded.
const SqliteLibrary& Sqlite();

}  // namespace backend
