/*
 * Lends out connections to SQLite or PostgreSQL, as the database's name decides. The constructor
 * opens one and upgrades the tables before any is lent. A borrower then takes an idle connection,
 * opens another below the limit, or waits until one comes back; `mutex` guards the idle list and
 * the count lent.
 */
#include "backend/storage/store.h"

#include "backend/storage/kept_rows.h"
#include "backend/storage/postgresql_database.h"
#include "backend/storage/schema.h"
#include "backend/storage/sqlite_database.h"

namespace backend {
namespace {

// Past a few per core a database only switches between them. SQLite writes one at a time in any case.
constexpr int kPostgresConnections = 24;
constexpr int kSqliteConnections = 12;

}  // namespace

bool Store::IsPostgresUrl(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

// Outside the pool: it is not counted, upgrades no tables, and its SQLite writers do not queue
// with the store's.
std::unique_ptr<Database> Store::Connect(const std::string& database) {
    if (IsPostgresUrl(database)) return std::make_unique<PostgresDatabase>(database);
    return std::make_unique<SqliteDatabase>(database);
}

Store::Store(const std::string& database, bool syncsEachCommit)
    : kind(IsPostgresUrl(database) ? Database::Store::PostgreSQL : Database::Store::SQLite),
      kept(kind == Database::Store::SQLite ? KeptRows::For(database) : nullptr),
      connect([database, syncsEachCommit, writers = std::make_shared<std::mutex>(),
               kept = kept]() -> std::unique_ptr<Database> {
          if (IsPostgresUrl(database)) return std::make_unique<PostgresDatabase>(database);
          return std::make_unique<SqliteDatabase>(database, writers, syncsEachCommit, kept);
      }),
      maxConnections(kind == Database::Store::PostgreSQL ? kPostgresConnections
                     : database.empty()                  ? 1
                                                         : kSqliteConnections) {
    std::unique_ptr<Database> first = connect();
    Upgrade(*first);
    idle.push_back(std::move(first));
}

Store::~Store() = default;

KeptRows* Store::Kept() const { return kept && kept->IsAlone() ? kept.get() : nullptr; }

Store::Lease Store::Borrow() {
    std::unique_lock lock(mutex);
    returned.wait(lock, [this] { return !idle.empty() || lent + std::ssize(idle) < maxConnections; });
    // Counted before the lock goes, so that with 23 of 24 lent, two borrowers cannot both open the
    // last one.
    ++lent;
    if (!idle.empty()) {
        std::unique_ptr<Database> db = std::move(idle.back());
        idle.pop_back();
        return {*this, std::move(db)};
    }
    lock.unlock();
    try {
        return {*this, connect()};
    } catch (...) {
        // Takes back the count made above and wakes a waiter.
        GiveBack(nullptr);
        throw;
    }
}

std::unique_lock<std::mutex> Store::TakeLocalTurn(int64_t turn) {
    // Unsigned, so that a negative turn still gives a valid index; turns that share a slot wait
    // for each other.
    return std::unique_lock(localTurns[static_cast<uint64_t>(turn) % localTurns.size()]);
}

void Store::GiveBack(std::unique_ptr<Database> db) {
    {
        const std::lock_guard lock(mutex);
        --lent;
        // A null or broken one is dropped, which leaves room to open a fresh one.
        if (db && !db->IsBroken()) idle.push_back(std::move(db));
    }
    returned.notify_one();
}

}  // namespace backend
