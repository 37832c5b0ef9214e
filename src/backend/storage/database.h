// A thin SQLite connection for one thread at a time. A statement's text must be a constant and its values are always
// bound, so nothing from outside can become SQL. Every failure throws an `Error`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class Checkpointer;

struct Sql {
    consteval Sql(const char* text) : text(text) {}
    const char* text;
};

// A running query: `for (Rows rows = db.Query(...); rows.Next();)`. A null column reads as 0 or empty.
class Rows {
public:
    bool Next();
    int64_t Integer(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;
    explicit Rows(sqlite3_stmt* prepared);
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view value);

    // Borrowed from the database, and reset when done with.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

class Database {
public:
    // An empty name keeps it in memory. A new file is for its owner only.
    explicit Database(const std::string& file);
    ~Database();

    // Several statements, without values.
    void RunScript(Sql script);

    template <class... Values>
    Rows Query(Sql sql, const Values&... values) {
        Rows rows(Prepare(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    // Answers how many rows it changed.
    template <class... Values>
    int Run(Sql sql, const Values&... values) {
        Query(sql, values...).Next();
        return Changes();
    }

    // The first column of the first row, if there is one.
    template <class... Values>
    std::optional<int64_t> Integer(Sql sql, const Values&... values) {
        Rows rows = Query(sql, values...);
        return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
    }

    int64_t LastInsertedId() const;

private:
    friend class Transaction;
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    sqlite3_stmt* Prepare(Sql sql);
    int Changes() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::unordered_map<const char*, Statement> statements;
    std::unique_ptr<Checkpointer> checkpointer;
};

// Undoes what was written since it began, unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { db.Run("COMMIT"); }

private:
    Database& db;
};

}  // namespace backend
