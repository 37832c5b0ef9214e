// A connection to PostgreSQL. Values go out and rows come back in the binary form, so that no text is parsed and
// bytes that are no text still pass.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    void SendExpected() override;
    bool IsBroken() const override;
    void RunScript(const std::string& script) override;

protected:
    Rows Execute(Sql sql, std::span<const Value> values) override;
    int Change(Sql sql, std::span<const Value> values) override;
    void Expected(Sql sql, std::span<const Value> values) override;

private:
    // A prepared statement and its values, as they go out.
    struct Query {
        const char* name;
        int count;
        const char* const* bytes;
        const int* lengths;
        const int* formats;
    };
    // A statement of `Expect`, with its values in their binary form.
    struct Expectation {
        std::string name;
        std::vector<std::string> values;
    };

    Result Send(Sql sql, std::span<const Value> values);
    // In one round trip: the BEGIN that is pending, what is expected, the statement if there is one, and the COMMIT.
    Result SendPipelined(const Query* statement, bool withCommit);
    const std::string& Prepare(Sql sql, std::span<const Value> values);
    // The prepared name of a statement of our own without values, such as a BEGIN, which is then never parsed again.
    const char* Prepared(const char* text);
    void BeginIfPending();

    std::unique_ptr<pg_conn, void (*)(pg_conn*)> connection;
    // Of each statement's text, its prepared name.
    std::unordered_map<const char*, std::string> statements;
    // Of each expected statement's text, the prepared name of the check made of it.
    std::unordered_map<const char*, std::string> expectations;
    // What goes out with the next statement or the commit.
    std::vector<Expectation> expected;
    // A BEGIN that goes out with the transaction's first statement, until then.
    const char* pendingBegin = nullptr;
    // Of a transaction whose last statement is known, whether that is still to go; -1 in any other.
    int statementsLeft = -1;
    bool isReading = false;
    // A `WriteOne` transaction, which PostgreSQL begins and ends around its statement.
    bool isSingle = false;
    bool hasTurn = false;
};

}  // namespace backend
