// A connection to PostgreSQL. Values go out and rows come back in the binary form, so that no text is parsed and
// bytes that are no text still pass.
#pragma once

#include <memory>
#include <unordered_map>

#include "backend/storage/database.h"

struct pg_conn;
struct pg_result;

namespace backend {

class PostgresDatabase final : public Database {
public:
    using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

    // Throws a `DatabaseError` of kind `Lost` when it cannot connect.
    explicit PostgresDatabase(const std::string& url);
    ~PostgresDatabase() override;

    Store Kind() const override { return Store::PostgreSQL; }
    void AwaitTurn(int64_t turn) override;
    void Begin(Intent intent) override;
    void LastComesNext() override;
    void Commit() override;
    void Rollback() noexcept override;
    bool IsBroken() const override;
    void RunScript(const std::string& script) override;

protected:
    Rows Execute(Sql sql, std::span<const Value> values) override;
    int Change(Sql sql, std::span<const Value> values) override;

private:
    Result Send(Sql sql, std::span<const Value> values);
    // The statement in one round trip with the BEGIN before it or the COMMIT after it, or both.
    Result SendPipelined(const std::string& name, int count, const char* const* bytes, const int* lengths,
                         const int* formats, bool isLast);
    const std::string& Prepare(Sql sql, std::span<const Value> values);
    // The prepared name of a statement of our own without values, such as a BEGIN, which is then never parsed again.
    const char* Prepared(const char* text);
    void BeginIfPending();

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection;
    // Of each statement's text, its prepared name.
    std::unordered_map<const char*, std::string> statements;
    // A BEGIN that goes out with the transaction's first statement, until then.
    const char* pendingBegin = nullptr;
    // Of a transaction whose last statement is known, whether that is still to go; -1 in any other.
    int statementsLeft = -1;
    bool isReading = false;
    bool hasTurn = false;
};

}  // namespace backend
