#include "backend/storage/postgresql_database.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include <endian.h>

#include "backend/storage/postgresql_library.h"

namespace backend {

const PostgresqlLibrary& Postgresql() {
    static const PostgresqlLibrary library;
    return library;
}

namespace {

// Of the type identifiers that are fixed in every cluster.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23;
constexpr int kBinary = 1;

using Result = PostgresDatabase::Result;

// Every statement of the server's has fewer values, whose forms then need no allocation.
constexpr size_t kInlineValues = 16;
constexpr std::array<int, kInlineValues> kBinaryFormats = [] {
    std::array<int, kInlineValues> formats{};
    formats.fill(kBinary);
    return formats;
}();

// The formats of that many values, all binary.
const int* BinaryFormats(size_t count, std::vector<int>& more) {
    if (count <= kInlineValues) return kBinaryFormats.data();
    more.assign(count, kBinary);
    return more.data();
}

DatabaseError::Kind KindOf(const char* state, bool isBroken) {
    if (isBroken) return DatabaseError::Kind::Lost;
    const std::string_view code = state ? state : "";
    // Serialization failures, deadlocks, and a unique key that a concurrent transaction took first.
    if (code == "40001" || code == "40P01" || code == "23505") return DatabaseError::Kind::Conflict;
    // The connection's own trouble, or a server that shuts down or starts up.
    if (code.starts_with("08") || code.starts_with("57P")) return DatabaseError::Kind::Lost;
    return DatabaseError::Kind::Failed;
}

[[noreturn]] void Fail(pg_conn* connection, const PGresult* result) {
    const char* state = result ? Postgresql().PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    std::string message = result ? Postgresql().PQresultErrorMessage(result) : Postgresql().PQerrorMessage(connection);
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw DatabaseError(KindOf(state, Postgresql().PQstatus(connection) != CONNECTION_OK),
                        fmt::format("the database failed: {}", message));
}

Result Checked(pg_conn* connection, PGresult* raw) {
    Result result(raw, Postgresql().PQclear);
    const ExecStatusType status = result ? Postgresql().PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(connection, result.get());
    return result;
}

// `?` becomes `$1`, `$2` and so on, outside quotes.
std::string Numbered(const char* text) {
    std::string numbered;
    int count = 0;
    bool isQuoted = false;
    for (const char* letter = text; *letter; ++letter) {
        if (*letter == '\'') isQuoted = !isQuoted;
        if (*letter == '?' && !isQuoted) {
            numbered += '$' + std::to_string(++count);
        } else {
            numbered += *letter;
        }
    }
    return numbered;
}

class PostgresCursor final : public Cursor {
public:
    explicit PostgresCursor(Result given) : result(std::move(given)), rows(library.PQntuples(result.get())) {
        // Read once rather than at every value: a page has hundreds.
        typed = std::min<int>(library.PQnfields(result.get()), types.size());
        for (int column = 0; column < typed; ++column) types[column] = library.PQftype(result.get(), column);
    }

    bool Next() override { return ++row < rows; }

    // A null value has no bytes, as no integer in the binary form has.
    int64_t Integer(int column) const override {
        const int length = library.PQgetlength(result.get(), row, column);
        if (length == 0) return 0;
        const char* bytes = library.PQgetvalue(result.get(), row, column);
        switch (TypeOf(column)) {
            case kInt8: return static_cast<int64_t>(be64toh(Load<uint64_t>(bytes)));
            case kInt4: return static_cast<int32_t>(be32toh(Load<uint32_t>(bytes)));
            case kInt2: return static_cast<int16_t>(be16toh(Load<uint16_t>(bytes)));
            case kBool: return bytes[0] != 0;
            default: throw DatabaseError(DatabaseError::Kind::Failed, "a column that is no integer was read as one");
        }
    }

    std::string Text(int column) const override {
        const Oid type = TypeOf(column);
        if (type == kInt8 || type == kInt4 || type == kInt2) return std::to_string(Integer(column));
        return std::string(Bytes(column));
    }

    std::string_view View(int column) const override {
        const Oid type = TypeOf(column);
        // A number's bytes are binary, and no text.
        if (type == kInt8 || type == kInt4 || type == kInt2 || type == kBool)
            throw DatabaseError(DatabaseError::Kind::Failed, "a column that is a number was read as text in place");
        return Bytes(column);
    }

private:
    std::string_view Bytes(int column) const {
        return {library.PQgetvalue(result.get(), row, column),
                static_cast<size_t>(library.PQgetlength(result.get(), row, column))};
    }

    template <class Number>
    static Number Load(const char* bytes) {
        Number number;
        std::memcpy(&number, bytes, sizeof number);
        return number;
    }

    Oid TypeOf(int column) const { return column < typed ? types[column] : library.PQftype(result.get(), column); }

    // Looked up once rather than at each of a page's hundreds of values.
    const PostgresqlLibrary& library = Postgresql();
    Result result;
    int rows;
    int row = -1;
    std::array<Oid, 8> types{};
    int typed = 0;
};

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& url)
    : connection(Postgresql().PQconnectdb(url.c_str()), Postgresql().PQfinish) {
    if (!connection) throw DatabaseError(DatabaseError::Kind::Lost, "no memory for a database connection");
    if (Postgresql().PQstatus(connection.get()) != CONNECTION_OK) {
        std::string message = Postgresql().PQerrorMessage(connection.get());
        while (!message.empty() && message.back() == '\n') message.pop_back();
        throw DatabaseError(DatabaseError::Kind::Lost, fmt::format("cannot reach the database: {}", message));
    }
    // The notices of a schema that exists already are of no interest.
    Postgresql().PQsetNoticeProcessor(
        connection.get(), [](void*, const char*) {}, nullptr);
}

PostgresDatabase::~PostgresDatabase() = default;

bool PostgresDatabase::IsBroken() const {
    return Postgresql().PQstatus(connection.get()) != CONNECTION_OK ||
           Postgresql().PQpipelineStatus(connection.get()) != PQ_PIPELINE_OFF;
}

void PostgresDatabase::RunScript(const std::string& script) {
    BeginIfPending();
    Checked(connection.get(), Postgresql().PQexec(connection.get(), script.c_str()));
}

void PostgresDatabase::BeginIfPending() {
    if (!pendingBegin) return;
    try {
        Checked(connection.get(), Postgresql().PQexec(connection.get(), pendingBegin));
    } catch (DatabaseError& error) {
        error.hasBegun = false;
        throw;
    }
    pendingBegin = nullptr;
}

const std::string& PostgresDatabase::Prepare(Sql sql, std::span<const Value> values) {
    if (const auto known = statements.find(sql.text); known != statements.end()) return known->second;
    std::vector<Oid> types;
    for (const Value& value : values) types.push_back(value.isText ? 0 : kInt8);
    std::string name = "s" + std::to_string(statements.size());
    Checked(connection.get(), Postgresql().PQprepare(connection.get(), name.c_str(), Numbered(sql.text).c_str(),
                                                     static_cast<int>(types.size()), types.data()));
    return statements.emplace(sql.text, std::move(name)).first->second;
}

const char* PostgresDatabase::Prepared(const char* text) {
    if (const auto known = statements.find(text); known != statements.end()) return known->second.c_str();
    std::string name = "s" + std::to_string(statements.size());
    Checked(connection.get(), Postgresql().PQprepare(connection.get(), name.c_str(), text, 0, nullptr));
    return statements.emplace(text, std::move(name)).first->second.c_str();
}

PostgresDatabase::Result PostgresDatabase::Send(Sql sql, std::span<const Value> values) {
    if (statementsLeft == 0)
        throw DatabaseError(DatabaseError::Kind::Failed, "a transaction's last statement was followed by more");
    // A statement that is its own transaction may have committed once it has gone out, and so is not sent again;
    // one that never could go out, on a connection already gone, has done nothing.
    const bool isLast = statementsLeft == 1 && !isSingle;
    if (statementsLeft == 1) {
        statementsLeft = 0;
        if (Postgresql().PQstatus(connection.get()) != CONNECTION_OK) {
            DatabaseError lost(DatabaseError::Kind::Lost, "the database connection is gone");
            lost.hasBegun = false;
            throw lost;
        }
    }
    try {
        const std::string& name = Prepare(sql, values);
        const size_t count = values.size();
        std::array<uint64_t, kInlineValues> inlineNumbers;
        std::array<const char*, kInlineValues> inlineBytes;
        std::array<int, kInlineValues> inlineLengths;
        std::vector<uint64_t> moreNumbers;
        std::vector<const char*> moreBytes;
        std::vector<int> moreLengths, moreFormats;
        const bool fits = count <= kInlineValues;
        if (!fits) {
            moreNumbers.resize(count);
            moreBytes.resize(count);
            moreLengths.resize(count);
        }
        uint64_t* numbers = fits ? inlineNumbers.data() : moreNumbers.data();
        const char** bytes = fits ? inlineBytes.data() : moreBytes.data();
        int* lengths = fits ? inlineLengths.data() : moreLengths.data();
        for (size_t index = 0; index < count; ++index) {
            const Value& value = values[index];
            if (value.isText) {
                bytes[index] = value.text.empty() ? "" : value.text.data();
                lengths[index] = static_cast<int>(value.text.size());
            } else {
                numbers[index] = htobe64(static_cast<uint64_t>(value.number));
                bytes[index] = reinterpret_cast<const char*>(&numbers[index]);
                lengths[index] = sizeof(uint64_t);
            }
        }
        const Query statement{name.c_str(), static_cast<int>(count), bytes, lengths, BinaryFormats(count, moreFormats)};
        // A reading transaction of one statement is that statement alone, which reads one snapshot all the same.
        const bool isAlone = isLast && isReading && pendingBegin && expected.empty();
        if (isAlone) pendingBegin = nullptr;
        if (!isAlone && (pendingBegin || isLast || !expected.empty())) return SendPipelined(&statement, isLast);
        return Checked(connection.get(),
                       Postgresql().PQexecPrepared(connection.get(), statement.name, statement.count, statement.bytes,
                                                   statement.lengths, statement.formats, kBinary));
    } catch (DatabaseError& error) {
        if (pendingBegin) error.hasBegun = false;
        throw;
    }
}

void PostgresDatabase::Expected(Sql sql, std::span<const Value> values) {
    if (statementsLeft == 0)
        throw DatabaseError(DatabaseError::Kind::Failed, "a transaction's last statement was followed by more");
    auto known = expectations.find(sql.text);
    if (known == expectations.end()) {
        std::vector<Oid> types;
        for (const Value& value : values) types.push_back(value.isText ? 0 : kInt8);
        // No row divides by zero, which fails the statement and so all that follows it in the round trip.
        const std::string text = "WITH expected AS (" + Numbered(sql.text) + ") SELECT 1 / count(*) FROM expected";
        std::string name = "e" + std::to_string(expectations.size());
        try {
            Checked(connection.get(), Postgresql().PQprepare(connection.get(), name.c_str(), text.c_str(),
                                                             static_cast<int>(types.size()), types.data()));
        } catch (DatabaseError& error) {
            // Before the first statement nothing has begun, and a lost connection may be tried again.
            if (pendingBegin) error.hasBegun = false;
            throw;
        }
        known = expectations.emplace(sql.text, std::move(name)).first;
    }
    Expectation expectation{known->second, {}};
    for (const Value& value : values) {
        if (value.isText) {
            expectation.values.emplace_back(value.text);
        } else {
            const uint64_t number = htobe64(static_cast<uint64_t>(value.number));
            expectation.values.emplace_back(reinterpret_cast<const char*>(&number), sizeof number);
        }
    }
    expected.push_back(std::move(expectation));
}

void PostgresDatabase::SendExpected() {
    if (expected.empty()) return;
    try {
        SendPipelined(nullptr, false);
    } catch (DatabaseError& error) {
        if (pendingBegin) error.hasBegun = false;
        throw;
    }
}

PostgresDatabase::Result PostgresDatabase::SendPipelined(const Query* statement, bool withCommit) {
    pg_conn* link = connection.get();
    std::vector<Expectation> checks = std::exchange(expected, {});
    const bool hasBegin = pendingBegin != nullptr;
    std::vector<Query> queries;
    queries.reserve(checks.size() + 3);
    if (hasBegin) queries.push_back({Prepared(pendingBegin), 0, nullptr, nullptr, nullptr});
    // The checks' values side by side, in lists that never grow once filled, which the queries point into.
    size_t checkValues = 0;
    for (const Expectation& check : checks) checkValues += check.values.size();
    std::vector<const char*> checkBytes;
    std::vector<int> checkLengths;
    checkBytes.reserve(checkValues);
    checkLengths.reserve(checkValues);
    std::vector<std::vector<int>> moreFormats;
    for (const Expectation& check : checks) {
        const size_t first = checkBytes.size();
        for (const std::string& value : check.values) {
            checkBytes.push_back(value.data());
            checkLengths.push_back(static_cast<int>(value.size()));
        }
        const size_t count = check.values.size();
        const int* formats =
            count <= kInlineValues ? kBinaryFormats.data() : moreFormats.emplace_back(count, kBinary).data();
        queries.push_back({check.name.c_str(), static_cast<int>(count), checkBytes.data() + first,
                           checkLengths.data() + first, formats});
    }
    const size_t statementAt = queries.size();
    if (statement) queries.push_back(*statement);
    if (withCommit) queries.push_back({Prepared("COMMIT"), 0, nullptr, nullptr, nullptr});

    if (!Postgresql().PQenterPipelineMode(link)) Fail(link, nullptr);
    bool isSent = true;
    for (const Query& query : queries) {
        isSent = isSent && Postgresql().PQsendQueryPrepared(link, query.name, query.count, query.bytes, query.lengths,
                                                            query.formats, kBinary);
    }
    isSent = isSent && Postgresql().PQpipelineSync(link);
    // Each statement's result ends with a null, and the pipeline with a result of its own. A connection that is
    // gone answers with nulls alone.
    std::vector<Result> results;
    results.reserve(queries.size());
    for (size_t query = 0; query < queries.size(); ++query) results.emplace_back(nullptr, Postgresql().PQclear);
    for (size_t query = 0; isSent && query < queries.size();) {
        if (PGresult* raw = Postgresql().PQgetResult(link)) {
            if (results[query]) {
                Postgresql().PQclear(raw);
            } else {
                results[query].reset(raw);
            }
        } else if (!results[query++]) {
            break;
        }
    }
    if (results.back()) {
        for (Result end(Postgresql().PQgetResult(link), Postgresql().PQclear);
             end && Postgresql().PQresultStatus(end.get()) != PGRES_PIPELINE_SYNC;
             end.reset(Postgresql().PQgetResult(link))) {
        }
    }
    // Fails only where results are left, on a connection that is gone; `IsBroken` tells.
    Postgresql().PQexitPipelineMode(link);
    size_t query = 0;
    if (hasBegin) {
        if (!results[0]) Fail(link, nullptr);
        Checked(link, results[0].release());
        pendingBegin = nullptr;
        ++query;
    }
    for (; query < statementAt; ++query) {
        if (!results[query]) Fail(link, nullptr);
        const char* state = Postgresql().PQresultErrorField(results[query].get(), PG_DIAG_SQLSTATE);
        if (Postgresql().PQresultStatus(results[query].get()) == PGRES_FATAL_ERROR && state &&
            std::string_view(state) == "22012")
            throw DatabaseError(DatabaseError::Kind::Unmet, "an expected row was not there");
        Checked(link, results[query].release());
    }
    Result answer(nullptr, Postgresql().PQclear);
    if (statement) {
        if (!results[query]) Fail(link, nullptr);
        answer = Checked(link, results[query++].release());
    }
    if (withCommit) {
        if (!results[query]) Fail(link, nullptr);
        Checked(link, results[query].release());
    }
    return answer;
}

Rows PostgresDatabase::Execute(Sql sql, std::span<const Value> values) {
    return Rows(std::make_unique<PostgresCursor>(Send(sql, values)));
}

int PostgresDatabase::Change(Sql sql, std::span<const Value> values) {
    return std::atoi(Postgresql().PQcmdTuples(Send(sql, values).get()));
}

// Every rule holds as though requests came one at a time; a request that another got in the way of runs again. Only
// those between players pay for serializable transactions, which fail one another far more often. The BEGIN waits
// for the first statement, to save a round trip.
void PostgresDatabase::Begin(Intent intent) {
    switch (intent) {
        case Intent::Read:
            pendingBegin = "BEGIN ISOLATION LEVEL REPEATABLE READ";
            isReading = true;
            return;
        case Intent::WriteOwn:
        case Intent::WriteInTurn: pendingBegin = "BEGIN ISOLATION LEVEL READ COMMITTED"; return;
        case Intent::Write: pendingBegin = "BEGIN ISOLATION LEVEL SERIALIZABLE"; return;
        case Intent::WriteOne:
            statementsLeft = 1;
            isSingle = true;
            return;
    }
}

void PostgresDatabase::LastComesNext() {
    if (!isSingle && statementsLeft < 0) statementsLeft = 1;
}

// A turn is an advisory lock of the transaction, in a space of its own beside the one that upgrades take.
void PostgresDatabase::AwaitTurn(int64_t turn) {
    if (std::exchange(hasTurn, true))
        throw DatabaseError(DatabaseError::Kind::Failed, "a transaction took a second turn");
    Integer("SELECT 1 FROM pg_advisory_xact_lock(7472, CAST(? AS INTEGER))", turn);
}

void PostgresDatabase::Commit() {
    // A transaction that sent nothing has nothing to commit, nor one whose last statement took its COMMIT along.
    hasTurn = false;
    isReading = false;
    const bool wasSingle = std::exchange(isSingle, false);
    const int left = std::exchange(statementsLeft, -1);
    // What is still expected goes out with the commit, which then fails with it; a single statement that never came
    // has no transaction to commit, but its checks are told all the same.
    const bool isUnsentSingle = left == 1 && wasSingle;
    if (left != 0 && !expected.empty()) {
        SendPipelined(nullptr, !isUnsentSingle);
        return;
    }
    if (left == 0 || isUnsentSingle) return;
    if (!std::exchange(pendingBegin, nullptr)) {
        Checked(connection.get(), Postgresql().PQexecPrepared(connection.get(), Prepared("COMMIT"), 0, nullptr, nullptr,
                                                              nullptr, kBinary));
    }
}

void PostgresDatabase::Rollback() noexcept {
    pendingBegin = nullptr;
    expected.clear();
    isReading = false;
    isSingle = false;
    statementsLeft = -1;
    hasTurn = false;
    if (Postgresql().PQtransactionStatus(connection.get()) != PQTRANS_IDLE)
        Postgresql().PQclear(Postgresql().PQexec(connection.get(), "ROLLBACK"));
}

}  // namespace backend
