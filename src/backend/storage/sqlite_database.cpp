#include "backend/storage/sqlite_database.h"

#include <fcntl.h>
#include <unistd.h>

#include "backend/storage/checkpointer.h"
#include "backend/storage/kept_rows.h"
#include "backend/storage/sqlite_library.h"

namespace backend {

const SqliteLibrary& Sqlite() {
    static const SqliteLibrary library;
    return library;
}

namespace {

// Writers queue for the file's lock; one that waits longer than this fails, and its request is run again.
constexpr int kLockWaitMilliseconds = 2000;
constexpr int kLogBytesKept = 16 << 20;

[[noreturn]] void Fail(sqlite3* connection) {
    const int code = Sqlite().sqlite3_extended_errcode(connection) & 0xff;
    const bool isConflict = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    throw DatabaseError(isConflict ? DatabaseError::Kind::Conflict : DatabaseError::Kind::Failed,
                        fmt::format("the database failed: {}", Sqlite().sqlite3_errmsg(connection)));
}

// SQLite gives its side files the same permissions. Whatever goes wrong here shows when the file is opened.
void CreatePrivately(const std::string& file) {
    const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);
}

class SqliteCursor final : public Cursor {
public:
    explicit SqliteCursor(sqlite3_stmt* prepared) : statement(prepared, Sqlite().sqlite3_reset) {}

    bool Next() override {
        const int result = Sqlite().sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(Sqlite().sqlite3_db_handle(statement.get()));
        return result == SQLITE_ROW;
    }

    int64_t Integer(int column) const override { return Sqlite().sqlite3_column_int64(statement.get(), column); }

    std::string Text(int column) const override { return std::string(View(column)); }

    std::string_view View(int column) const override {
        const auto* bytes = static_cast<const char*>(Sqlite().sqlite3_column_blob(statement.get(), column));
        return bytes ? std::string_view(bytes, Sqlite().sqlite3_column_bytes(statement.get(), column))
                     : std::string_view();
    }

    void Bind(int index, const Value& value) {
        sqlite3_stmt* prepared = statement.get();
        const int result =
            value.isText ? Sqlite().sqlite3_bind_text64(prepared, index, value.text.empty() ? "" : value.text.data(),
                                                        value.text.size(), SQLITE_TRANSIENT, SQLITE_UTF8)
                         : Sqlite().sqlite3_bind_int64(prepared, index, value.number);
        if (result != SQLITE_OK) Fail(Sqlite().sqlite3_db_handle(prepared));
    }

private:
    // Borrowed from the database, and reset when done with.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// SQLite counts every allocation under a lock of the whole process unless told before its first use not to: its
// counts are never read here, and every statement of every connection would meet there.
void ConfigureOnce() {
    static const bool isConfigured = Sqlite().sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)isConfigured;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& file, std::shared_ptr<std::mutex> writers, bool syncsEachCommit,
                               std::shared_ptr<KeptRows> kept)
    : connection(nullptr, Sqlite().sqlite3_close), writers(std::move(writers)), kept(std::move(kept)) {
    ConfigureOnce();
    if (!file.empty()) CreatePrivately(file);
    sqlite3* opened = nullptr;
    // A connection serves one request at a time, so the lock that SQLite would take around each call, every column
    // read included, guards nothing.
    const int result =
        Sqlite().sqlite3_open_v2(file.empty() ? ":memory:" : file.c_str(), &opened,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    connection.reset(opened);
    if (result != SQLITE_OK) throw Error("{}: {}", file, Sqlite().sqlite3_errmsg(opened));

    Sqlite().sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
    // Under the log, FULL syncs it at each commit; NORMAL only at checkpoints.
    RunScript(fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = {}; PRAGMA foreign_keys = ON;",
                          syncsEachCommit ? "FULL" : "NORMAL"));
    // A log that starts afresh keeps the file's size unless told otherwise.
    RunScript("PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept));
    if (!file.empty()) checkpointer = std::make_unique<Checkpointer>(*connection, file);
    if (this->kept) Sqlite().sqlite3_update_hook(opened, &SqliteDatabase::OnChange, this);
}

// Told of every row that a statement inserts, updates or deletes, cascades included, before its transaction commits.
void SqliteDatabase::OnChange(void* self, int, const char*, const char* table, long long row) {
    auto& db = *static_cast<SqliteDatabase*>(self);
    const std::string_view name(table);
    if (name == "accounts") {
        db.changedAccounts.push_back(row);
    } else if (name == "teams") {
        // Its rows are not named by their account.
        db.hasChangedTeams = true;
    } else if (name == "rounds") {
        db.hasChangedRounds = true;
    }
}

void SqliteDatabase::TellChanged() {
    if (!changedAccounts.empty() || hasChangedTeams || hasChangedRounds) {
        kept->Changed(changedAccounts, hasChangedTeams, hasChangedRounds);
    }
}

KeptRows* SqliteDatabase::Kept() const { return kept && kept->IsAlone() ? kept.get() : nullptr; }

std::optional<uint64_t> SqliteDatabase::KeptSince() const {
    if (!Kept() || !isReading || !changedAccounts.empty() || hasChangedTeams || hasChangedRounds) return std::nullopt;
    return keptSince;
}

SqliteDatabase::~SqliteDatabase() = default;

void SqliteDatabase::RunScript(const std::string& script) {
    if (Sqlite().sqlite3_exec(connection.get(), script.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(connection.get());
}

sqlite3_stmt* SqliteDatabase::Prepare(Sql sql) {
    if (const auto known = statements.find(sql.text); known != statements.end()) return known->second.get();
    sqlite3_stmt* prepared = nullptr;
    if (Sqlite().sqlite3_prepare_v2(connection.get(), sql.text, -1, &prepared, nullptr) != SQLITE_OK)
        Fail(connection.get());
    statements.emplace(sql.text, Statement(prepared, Sqlite().sqlite3_finalize));
    return prepared;
}

Rows SqliteDatabase::Execute(Sql sql, std::span<const Value> values) {
    auto cursor = std::make_unique<SqliteCursor>(Prepare(sql));
    for (int index = 0; index < std::ssize(values); ++index) cursor->Bind(index + 1, values[index]);
    return Rows(std::move(cursor));
}

int SqliteDatabase::Change(Sql sql, std::span<const Value> values) {
    Execute(sql, values).Next();
    return Sqlite().sqlite3_changes(connection.get());
}

// Here a statement costs no round trip, so what it checks is told at once.
void SqliteDatabase::Expected(Sql sql, std::span<const Value> values) {
    if (!Execute(sql, values).Next()) throw DatabaseError(DatabaseError::Kind::Unmet, "an expected row was not there");
}

// Prepared once rather than parsed at every transaction.
void SqliteDatabase::RunPrepared(Sql sql) { Execute(sql, {}).Next(); }

void SqliteDatabase::Begin(Intent intent) {
    changedAccounts.clear();
    hasChangedTeams = hasChangedRounds = false;
    isReading = intent == Intent::Read;
    // Before its snapshot, which its first statement takes.
    if (kept) keptSince = kept->Changes();
    if (intent == Intent::Read) return RunPrepared("BEGIN");
    // One statement or several: a writer takes the lock first all the same.
    if (writers) writing = std::unique_lock(*writers);
    try {
        RunPrepared("BEGIN IMMEDIATE");
    } catch (...) {
        if (writing) writing.unlock();
        throw;
    }
}

void SqliteDatabase::Commit() {
    // Before, so that nothing older is read from memory once the commit is made, and after, so that what a reader
    // kept meanwhile from before it goes too.
    if (kept) TellChanged();
    RunPrepared("COMMIT");
    if (kept) TellChanged();
    changedAccounts.clear();
    hasChangedTeams = hasChangedRounds = false;
    if (writing) writing.unlock();
}

void SqliteDatabase::Rollback() noexcept {
    if (!Sqlite().sqlite3_get_autocommit(connection.get())) {
        try {
            RunPrepared("ROLLBACK");
        } catch (const DatabaseError&) {
        }
    }
    changedAccounts.clear();
    hasChangedTeams = hasChangedRounds = false;
    if (writing) writing.unlock();
}

}  // namespace backend
