// The embedded store: one file, or memory only, which then has a single connection.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "backend/storage/database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Checkpointer;

class SqliteDatabase final : public Database {
public:
    // An empty name keeps it in memory. A new file is for its owner only. Connections of one process that share
    // `writers` queue there for the file's write lock, where SQLite alone would have them sleep and try again. Unless
    // `syncsEachCommit`, a commit is in the log, and so outlives the process but not a power loss, without waiting
    // for the disk. With `kept`, what its transactions change is dropped from there as they commit.
    explicit SqliteDatabase(const std::string& file, std::shared_ptr<std::mutex> writers = nullptr,
                            bool syncsEachCommit = true, std::shared_ptr<KeptRows> kept = nullptr);
    ~SqliteDatabase() override;

    Store Kind() const override { return Store::SQLite; }
    void AwaitTurn(int64_t) override {}
    void Begin(Intent intent) override;
    void Commit() override;
    void Rollback() noexcept override;
    bool IsBroken() const override { return false; }
    void RunScript(const std::string& script) override;
    KeptRows* Kept() const override;
    std::optional<uint64_t> KeptSince() const override;

protected:
    Rows Execute(Sql sql, std::span<const Value> values) override;
    int Change(Sql sql, std::span<const Value> values) override;
    void Expected(Sql sql, std::span<const Value> values) override;

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepare(Sql sql);
    void RunPrepared(Sql sql);
    static void OnChange(void* self, int operation, const char* database, const char* table, long long row);
    // Tells `kept` what the transaction changed, if anything.
    void TellChanged();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, Statement> statements;
    std::unique_ptr<Checkpointer> checkpointer;
    std::shared_ptr<std::mutex> writers;
    // Held from the start of a writing transaction to its end.
    std::unique_lock<std::mutex> writing;
    std::shared_ptr<KeptRows> kept;
    // Of the transaction that runs: whether it only reads, the count of kept changes before it, and what it changed.
    bool isReading = false;
    uint64_t keptSince = 0;
    std::vector<int64_t> changedAccounts;
    bool hasChangedTeams = false;
    bool hasChangedRounds = false;
};

}  // namespace backend
