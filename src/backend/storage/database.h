// One connection to the server's store, SQLite or PostgreSQL, for one thread at a time. A statement's text must be a
// constant and its values are always bound, so nothing from outside can become SQL. Statements are written once for
// both stores: `?` for a value, and only what both understand. Every failure throws a `DatabaseError`.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace backend {

class KeptRows;

struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

struct DatabaseError : Error {
    enum class Kind {
        // A bug of ours, or a constraint that the rules should have kept.
        Failed,
        // Another transaction got in the way: the whole transaction may run again.
        Conflict,
        // The connection is gone; a new one may do.
        Lost,
        // What a statement given to `Expect` checks did not hold, and the transaction has done nothing since.
        Unmet,
    };

    DatabaseError(Kind kind, const std::string& message) : Error("{}", message), kind(kind) {}

    Kind kind;
    // False when the store never heard that the transaction began, so that a lost connection has done nothing.
    bool hasBegun = true;
};

struct Value {
    Value(int64_t number) : number(number), isText(false) {}
    Value(int number) : number(number), isText(false) {}
    Value(std::string_view text) : text(text) {}
    Value(const std::string& text) : text(text) {}
    Value(const char* text) : text(text) {}

    int64_t number = 0;
    std::string_view text;
    bool isText = true;
};

// What a store's query gives back.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual bool Next() = 0;
    virtual int64_t Integer(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    // A text column's bytes as the cursor holds them, until its next row: a page's names, read without a copy each.
    virtual std::string_view View(int column) const = 0;
};

// A running query: `for (Rows rows = db.Query(...); rows.Next();)`. A null column reads as 0 or empty.
class Rows {
public:
    explicit Rows(std::unique_ptr<Cursor> cursor) : cursor(std::move(cursor)) {}

    bool Next() { return cursor->Next(); }
    int64_t Integer(int column) const { return cursor->Integer(column); }
    std::string Text(int column) const { return cursor->Text(column); }
    std::string_view View(int column) const { return cursor->View(column); }

private:
    std::unique_ptr<Cursor> cursor;
};

class Database {
public:
    enum class Store { SQLite, PostgreSQL };
    // What a transaction does, which decides how it is kept apart from the others. SQLite takes its write lock at the
    // start of any that writes, so that two never wait for each other. PostgreSQL runs them side by side:
    enum class Intent {
        // Reads one snapshot. What it may write besides (a board's round turned, a player heard from) is
        // the same whoever writes it, and a second writer of a row fails and runs again.
        Read,
        // Writes only the asker's own rows, by rules of that player alone. Each statement sees what has been
        // committed; the caller takes the player's turn first (`Accounts::Authenticate`), so that one player's requests
        // run one after another. A unique key that another took first fails the transaction, which runs again.
        WriteOwn,
        // Writes what only transactions that hold the same turn write (see `AwaitTurn`), such as a ladder's ranks.
        // Each statement sees what has been committed, and the turn keeps them one after another from there.
        WriteInTurn,
        // Serializable: for the other rules between players, such as a room's seats.
        Write,
        // A single statement that writes only the asker's own rows, and is a transaction of itself: PostgreSQL runs
        // it with no BEGIN or COMMIT, which saves two round trips. A second statement is a fault.
        WriteOne,
    };

    virtual ~Database() = default;

    virtual Store Kind() const = 0;

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        const Value bound[] = {Value(values)..., Value(0)};
        return Execute(sql, std::span(bound, sizeof...(values)));
    }

    // A statement that answers at least one row where what it checks holds, or one that writes and answers a row of
    // what it wrote. It goes out with the next statement or the commit, in the same round trip, and where it answers
    // no row that next one does not run and throws a `DatabaseError` of kind `Unmet`. Its values are copied.
    template <class... Values>
    void Expect(Sql sql, const Values&... values) {
        const Value bound[] = {Value(values)..., Value(0)};
        Expected(sql, std::span(bound, sizeof...(values)));
    }

    // Sends what is expected and not yet sent, if anything, on its own: for a transaction that ends some other way
    // than by its next statement or its commit, where a check that fails tells more than what it was to guard.
    virtual void SendExpected() {}

    // Answers how many rows it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        const Value bound[] = {Value(values)..., Value(0)};
        return Change(sql, std::span(bound, sizeof...(values)));
    }

    // The first column of the first row, if there is one.
    template <class... Values>
    std::optional<int64_t> Integer(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    // In a `WriteInTurn` transaction: waits until no other transaction, of any server, holds this turn, and holds
    // it to the end of this one, whose statements after it see what the one before wrote. One turn a transaction.
    // Where only one transaction at a time may write, every writer has its turn already.
    virtual void AwaitTurn(int64_t turn) = 0;

    virtual void Begin(Intent intent) = 0;
    // The next statement is the transaction's last, so that its end may go with it and save a round trip: nothing
    // after it may write, nor refuse what it wrote. A statement after it is a fault. In a `WriteOne` transaction it
    // changes nothing.
    virtual void LastComesNext() {}
    virtual void Commit() = 0;
    // Never throws; one that fails leaves the connection for `IsBroken` to tell.
    virtual void Rollback() noexcept = 0;
    // Whether the connection has been lost and ought to be replaced.
    virtual bool IsBroken() const = 0;

    // Several statements of the server's own, without values, in the store's own dialect.
    virtual void RunScript(const std::string& script) = 0;

    // When the transaction that runs began, before its first statement and so before its snapshot.
    std::chrono::steady_clock::time_point BeganAt() const { return beganAt; }

    // What the server keeps in memory of this store's rows, where it may keep any (`KeptRows`).
    virtual KeptRows* Kept() const { return nullptr; }
    // In a reading transaction that has changed nothing, the count of changes before it began, which whatever it
    // reads is kept with; nothing elsewhere.
    virtual std::optional<uint64_t> KeptSince() const { return std::nullopt; }

protected:
    virtual Rows Execute(Sql sql, std::span<const Value> values) = 0;
    virtual int Change(Sql sql, std::span<const Value> values) = 0;
    virtual void Expected(Sql sql, std::span<const Value> values) = 0;

private:
    friend class Transaction;
    std::chrono::steady_clock::time_point beganAt;
};

// Undoes what was written since it began, unless it is committed.
class Transaction {
public:
    Transaction(Database& db, Database::Intent intent) : db(db) {
        db.beganAt = std::chrono::steady_clock::now();
        db.Begin(intent);
    }
    ~Transaction() {
        if (!isCommitted) db.Rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() {
        db.Commit();
        isCommitted = true;
    }

private:
    Database& db;
    bool isCommitted = false;
};

}  // namespace backend
