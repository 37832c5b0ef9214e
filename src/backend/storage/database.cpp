/*
 * Runs SQL over one SQLite connection and turns its failures into exceptions that carry SQLite's
 * message. Each SQL text is prepared once and its statement handed out again, so a text must not
 * be run anew while rows of it are still being read. A transaction that is still open when its
 * guard goes is rolled back.
 */
#include "backend/storage/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "backend/storage/checkpointer.h"
#include "engine/core/error.h"

namespace backend {
namespace {

constexpr int kLockWaitMilliseconds = 2000;

[[noreturn]] void Fail(sqlite3* connection) { throw Error("the database failed: {}", sqlite3_errmsg(connection)); }

// SQLite gives its side files the same permissions. Whatever goes wrong here shows when the file is opened.
void CreatePrivately(const std::string& file) {
    // With O_EXCL a file that already exists is left untouched.
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

}  // namespace

// Reset, not finalized: the statement stays in the connection's cache, and an unfinished read ends
// here.
Rows::Rows(sqlite3_stmt* prepared) : statement(prepared, sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

int64_t Rows::Integer(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Rows::Text(int column) const {
    // Taken before the length, as fetching may convert the value. It is null for NULL and for zero
    // bytes alike.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

// Parameters count from 1, result columns from 0.
void Rows::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(statement.get(), index, value) != SQLITE_OK) Fail(sqlite3_db_handle(statement.get()));
}

void Rows::Bind(int index, std::string_view value) {
    // A null pointer would bind NULL instead of an empty text. SQLITE_TRANSIENT has SQLite copy
    // the bytes, so the caller's may go at once.
    const char* bytes = value.empty() ? "" : value.data();
    const int result = sqlite3_bind_text64(statement.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (result != SQLITE_OK) Fail(sqlite3_db_handle(statement.get()));
}

Database::Database(const std::string& file) : connection(nullptr, sqlite3_close) {
    if (!file.empty()) CreatePrivately(file);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &opened);
    // Owned before the check, since a failed open usually still gives a handle, which holds the
    // message and must be closed.
    connection.reset(opened);
    if (result != SQLITE_OK) throw Error("{}: {}", file, sqlite3_errmsg(opened));

    // The checkpointer's connection may hold the write lock for a moment.
    sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    // A commit is in the log, and so outlives the process, without waiting for the disk.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
    // Needs WAL mode, set just above; a database in memory has no such log.
    if (!file.empty()) checkpointer = std::make_unique<Checkpointer>(*connection, file);
}

Database::~Database() = default;

void Database::RunScript(Sql script) {
    if (sqlite3_exec(connection.get(), script.text, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(connection.get());
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    if (const auto known = statements.find(sql.text); known != statements.end()) return known->second.get();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK) Fail(connection.get());
    statements.emplace(sql.text, Statement(prepared, sqlite3_finalize));
    return prepared;
}

int Database::Changes() const { return sqlite3_changes(connection.get()); }

int64_t Database::LastInsertedId() const { return sqlite3_last_insert_rowid(connection.get()); }

// A plain BEGIN takes no lock until the first statement needs one.
Transaction::Transaction(Database& db) : db(db) { db.Run("BEGIN"); }

Transaction::~Transaction() {
    sqlite3* connection = db.connection.get();
    // Autocommit is back on after a commit, or when SQLite has itself rolled back, and then
    // nothing is left to undo.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace backend
