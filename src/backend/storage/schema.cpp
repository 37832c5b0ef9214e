#include "backend/storage/schema.h"

#include <algorithm>
#include <array>

namespace backend {
namespace {

// In each step `{serial}` is a primary key of numbers that are never given twice, `{bytes}` a column that takes any
// bytes, and `{nocase}` the collation that ignores the case of Latin letters where there is one. Numbers are 64-bit.
constexpr std::array<const char*, kSchemaVersion> kSteps = {
    R"(
CREATE TABLE accounts (
    id           {serial},
    platform     {bytes} NOT NULL,
    user_hash    TEXT NOT NULL,  -- of the platform's user id, which is as good as a password
    token_hash   TEXT UNIQUE,
    uuid         TEXT UNIQUE,
    nickname     TEXT UNIQUE {nocase},
    nation       TEXT,
    banned       BIGINT NOT NULL DEFAULT 0,
    request_time BIGINT,         -- these two are set while a deletion is pending
    out_time     BIGINT,
    UNIQUE (platform, user_hash));
CREATE INDEX leaving ON accounts (out_time) WHERE out_time IS NOT NULL;

CREATE TABLE saves (
    account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key     {bytes} NOT NULL,
    data    {bytes} NOT NULL,
    PRIMARY KEY (account, key));

CREATE TABLE rewards (
    id      {serial},
    account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    goods   TEXT NOT NULL);
CREATE INDEX pending ON rewards (account);

CREATE TABLE rounds (
    board    BIGINT PRIMARY KEY,
    round    BIGINT NOT NULL,
    end_time BIGINT NOT NULL);

CREATE TABLE scores (
    arrival {serial},  -- of equal scores the earlier ranks higher
    account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board   BIGINT NOT NULL,
    round   BIGINT NOT NULL,
    score   BIGINT NOT NULL,
    UNIQUE (account, board, round));
CREATE INDEX ranking ON scores (board, round, score DESC, arrival, account);

CREATE TABLE ladder_ranks (
    account BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board   BIGINT NOT NULL,
    round   BIGINT NOT NULL,
    rank    BIGINT NOT NULL,
    PRIMARY KEY (account, board, round),
    UNIQUE (board, round, rank));

CREATE TABLE teams (
    account   BIGINT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board     BIGINT NOT NULL,
    user_data {bytes} NOT NULL,
    PRIMARY KEY (account, board));
)",
    // Rooms move from a server's memory into the store, where every server finds them. A nickname is looked up
    // through its lower case, which is also what keeps it unique where there is no collation for that.
    R"(
CREATE UNIQUE INDEX nicknames ON accounts (lower(nickname));

-- Numbers for connections and computer players, who share them.
CREATE TABLE room_ids (id {serial});

CREATE TABLE rooms (
    id          {serial},
    properties  TEXT NOT NULL,    -- as its creator gave them, in JSON
    match_key   TEXT NOT NULL,    -- the same with the members in one order, for finding equal ones
    max_players BIGINT NOT NULL,
    opened_at   BIGINT NOT NULL,
    closed      BIGINT NOT NULL DEFAULT 0);
CREATE INDEX open_rooms ON rooms (match_key, max_players, opened_at) WHERE closed = 0;

CREATE TABLE room_connections (
    account    BIGINT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    id         BIGINT NOT NULL,
    last_heard BIGINT NOT NULL,
    room       BIGINT REFERENCES rooms ON DELETE SET NULL);
CREATE INDEX seated ON room_connections (room);
CREATE INDEX silent ON room_connections (last_heard);

CREATE TABLE room_players (
    room       BIGINT NOT NULL REFERENCES rooms ON DELETE CASCADE,
    id         BIGINT NOT NULL,
    seat       BIGINT NOT NULL,   -- in the order of arrival
    nickname   TEXT NOT NULL DEFAULT '',
    properties TEXT NOT NULL DEFAULT '{}',
    PRIMARY KEY (room, id));

-- Kept when their authors leave, for whoever has not read them yet.
CREATE TABLE room_changes (
    room       BIGINT NOT NULL REFERENCES rooms ON DELETE CASCADE,
    number     BIGINT NOT NULL,
    id         BIGINT NOT NULL,
    nickname   TEXT NOT NULL,
    properties TEXT NOT NULL,
    PRIMARY KEY (room, number));
)",
    // The hourly allowances of addresses and accounts move from each server's memory into the store, so that servers
    // that share it count together.
    R"(
CREATE TABLE allowances (
    kind     BIGINT NOT NULL,
    holder   TEXT NOT NULL,    -- an address, or an account's id
    whole_at BIGINT NOT NULL,  -- Unix nanoseconds
    PRIMARY KEY (kind, holder));
CREATE INDEX whole ON allowances (whole_at);
)",
};

// Steps that servers of the same version work beside, who need not know of them, so that a server of the build before
// still starts on a store that has taken them. Only PostgreSQL takes them; they are counted in a table of their own.
constexpr std::array<const char*, 2> kAdditions = {
    // What a page shows of its players is kept by the servers that have read it. Every change of a nickname, a
    // nation or a team, whoever makes it, is numbered here in the order of the commits: the changes take their numbers
    // in turns, by a lock held until the commit, so a server that has read the changes up to one number has missed
    // none before it. A change undone leaves its number unused, which servers take for changes they missed, and start
    // afresh. What the transaction that makes an account writes of it, no page can have shown yet: a new account
    // takes no turn, so that players who arrive in a crowd do not wait for one another.
    R"(
CREATE SEQUENCE shown_numbers;
CREATE TABLE shown_changes (
    number  BIGINT PRIMARY KEY,
    account BIGINT NOT NULL);

CREATE FUNCTION shown_changed(changed BIGINT) RETURNS VOID LANGUAGE plpgsql AS $$
DECLARE
    next BIGINT;
BEGIN
    PERFORM pg_advisory_xact_lock(7473);
    next := nextval('shown_numbers');
    INSERT INTO shown_changes VALUES (next, changed);
    -- A server that has read none of the last this many starts afresh.
    IF next % 1024 = 0 THEN
        DELETE FROM shown_changes WHERE number <= next - 65536;
    END IF;
END $$;
CREATE FUNCTION shown_account_made() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    PERFORM set_config('thirdtouch.made_account', CAST(NEW.id AS TEXT), true);
    RETURN NULL;
END $$;
-- An account's own row names it by its id, a team's by its account.
CREATE FUNCTION shown_row_changed() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    changed BIGINT;
BEGIN
    IF TG_OP = 'DELETE' THEN
        IF TG_TABLE_NAME = 'accounts' THEN changed := OLD.id; ELSE changed := OLD.account; END IF;
        PERFORM shown_changed(changed);
        RETURN NULL;
    END IF;
    IF TG_TABLE_NAME = 'accounts' THEN changed := NEW.id; ELSE changed := NEW.account; END IF;
    IF current_setting('thirdtouch.made_account', true) IS DISTINCT FROM CAST(changed AS TEXT) THEN
        PERFORM shown_changed(changed);
    END IF;
    RETURN NULL;
END $$;
CREATE TRIGGER shown_account_made AFTER INSERT ON accounts FOR EACH ROW EXECUTE FUNCTION shown_account_made();
CREATE TRIGGER shown_account AFTER UPDATE OF nickname, nation ON accounts FOR EACH ROW
    WHEN (OLD.nickname IS DISTINCT FROM NEW.nickname OR OLD.nation IS DISTINCT FROM NEW.nation)
    EXECUTE FUNCTION shown_row_changed();
CREATE TRIGGER shown_account_gone AFTER DELETE ON accounts FOR EACH ROW EXECUTE FUNCTION shown_row_changed();
CREATE TRIGGER shown_team AFTER UPDATE ON teams FOR EACH ROW WHEN (OLD.user_data IS DISTINCT FROM NEW.user_data)
    EXECUTE FUNCTION shown_row_changed();
CREATE TRIGGER shown_team_made AFTER INSERT OR DELETE ON teams FOR EACH ROW EXECUTE FUNCTION shown_row_changed();
)",
    // A nickname is unique in any case by the index of its lower case, and found by it: one that kept it unique as
    // written only cost every sign-in, whose new token writes each of the account's indexes, one more.
    R"(
ALTER TABLE accounts DROP CONSTRAINT IF EXISTS accounts_nickname_key;
)",
};

void ReplaceAll(std::string& text, std::string_view token, std::string_view by) {
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size())) {
        text.replace(at, token.size(), by);
    }
}

std::string InDialect(const char* step, Database::Store store) {
    const bool isSqlite = store == Database::Store::SQLite;
    std::string text = step;
    ReplaceAll(text, "{serial}",
               isSqlite ? "INTEGER PRIMARY KEY AUTOINCREMENT" : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    ReplaceAll(text, "{bytes}", isSqlite ? "TEXT" : "BYTEA");
    ReplaceAll(text, "{nocase}", isSqlite ? "COLLATE NOCASE" : "");
    return text;
}

// A store from before the steps were counted holds the first step's tables.
int VersionOf(Database& db) {
    if (const std::optional<int64_t> version = db.Integer("SELECT version FROM schema_version")) return *version;
    const bool hasAccounts =
        db.Kind() == Database::Store::SQLite
            ? db.Integer("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'accounts'") > 0
            : db.Integer(
                  "SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema() AND "
                  "table_name = 'accounts'") > 0;
    db.Run("INSERT INTO schema_version VALUES (?)", hasAccounts ? 1 : 0);
    return hasAccounts ? 1 : 0;
}

}  // namespace

void Upgrade(Database& db, int version) {
    // Several servers may start on one empty database at once. They take turns before the transaction begins, so that
    // each sees what the one before it made.
    struct Turn {
        explicit Turn(Database& db) : db(db.Kind() == Database::Store::PostgreSQL ? &db : nullptr) {
            if (this->db) this->db->Integer("SELECT 1 FROM pg_advisory_lock(7471)");
        }
        ~Turn() {
            if (!db) return;
            try {
                db->Integer("SELECT 1 FROM pg_advisory_unlock(7471)");
            } catch (const DatabaseError&) {
                // A connection that has gone has let go of its lock.
            }
        }
        Database* db;
    } turn(db);
    Transaction transaction(db, Database::Intent::Write);
    db.RunScript("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)");
    const int64_t current = VersionOf(db);
    if (current > kSchemaVersion) {
        throw Error("the database is of a newer server (its tables are of version {}, this server knows {})", current,
                    kSchemaVersion);
    }
    for (int64_t step = current; step < version; ++step) db.RunScript(InDialect(kSteps[step], db.Kind()));
    if (version > current) db.Run("UPDATE schema_version SET version = ?", version);
    if (db.Kind() == Database::Store::PostgreSQL && version == kSchemaVersion) {
        db.RunScript("CREATE TABLE IF NOT EXISTS schema_additions (version BIGINT NOT NULL)");
        const int64_t added = db.Integer("SELECT version FROM schema_additions").value_or(-1);
        if (added < 0) db.Run("INSERT INTO schema_additions VALUES (0)");
        for (int64_t step = std::max<int64_t>(added, 0); step < std::ssize(kAdditions); ++step) {
            db.RunScript(kAdditions[step]);
        }
        if (added < std::ssize(kAdditions)) db.Run("UPDATE schema_additions SET version = ?", std::ssize(kAdditions));
    }
    transaction.Commit();
}

}  // namespace backend
