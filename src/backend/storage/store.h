// Where the server keeps everything: a pool of connections to SQLite or PostgreSQL. A request borrows one for its
// transaction, so requests run side by side and meet only in the store.
#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "backend/storage/database.h"

namespace backend {

class Store {
public:
    // A "postgresql://" or "postgres://" URL, a SQLite file, or nothing to keep everything in memory, where a
    // single connection is all there can be. Creates or upgrades the tables; throws when the store cannot be used.
    // `syncsEachCommit` is for SQLite, whose commits can otherwise wait in the log for the disk.
    explicit Store(const std::string& database, bool syncsEachCommit = true);
    ~Store();

    class Lease {
    public:
        Lease(Store& store, std::unique_ptr<Database> db) : store(store), db(std::move(db)) {}
        ~Lease() { store.GiveBack(std::move(db)); }
        Lease(Lease&&) = delete;

        Database& operator*() const { return *db; }
        Database* operator->() const { return db.get(); }

    private:
        Store& store;
        std::unique_ptr<Database> db;
    };

    // Waits while all connections are lent. Throws a `DatabaseError` when a new one cannot be made.
    Lease Borrow();

    // Where this server's requests wait for a turn (`Database::AwaitTurn`) among themselves before they borrow a
    // connection, so that at most one of them waits in the database while the others serve other requests.
    std::unique_lock<std::mutex> TakeLocalTurn(int64_t turn);

    Database::Store Kind() const { return kind; }
    // What the server keeps of the store's rows, where it may keep any: on SQLite, which only this process writes.
    KeptRows* Kept() const;
    // How many requests may hold a connection at once.
    int MaxConnections() const { return maxConnections; }
    static bool IsPostgresUrl(const std::string& database);
    // A connection of its own, outside any pool, to a store named as for the constructor. Its tables may be of any
    // version, or not there. A server on the same SQLite file never hears of what it writes.
    static std::unique_ptr<Database> Connect(const std::string& database);

private:
    void GiveBack(std::unique_ptr<Database> db);

    Database::Store kind;
    std::shared_ptr<KeptRows> kept;
    std::function<std::unique_ptr<Database>()> connect;
    int maxConnections;
    std::mutex mutex;
    std::condition_variable returned;
    std::vector<std::unique_ptr<Database>> idle;
    int lent = 0;
    std::array<std::mutex, 8> localTurns;
};

}  // namespace backend
