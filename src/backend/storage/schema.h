// The game server's tables. Everything of a player hangs on the account's row, and goes with it.
#pragma once

#include "backend/storage/database.h"

namespace backend {

inline constexpr Sql kSchema = R"(
BEGIN;

CREATE TABLE IF NOT EXISTS accounts (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    platform     TEXT NOT NULL,
    user_hash    TEXT NOT NULL,  -- of the platform's user id, which is as good as a password
    token_hash   TEXT UNIQUE,
    uuid         TEXT UNIQUE,
    nickname     TEXT UNIQUE COLLATE NOCASE,
    nation       TEXT,
    banned       INTEGER NOT NULL DEFAULT 0,
    request_time INTEGER,        -- these two are set while a deletion is pending
    out_time     INTEGER,
    UNIQUE (platform, user_hash));
CREATE INDEX IF NOT EXISTS leaving ON accounts (out_time) WHERE out_time IS NOT NULL;

CREATE TABLE IF NOT EXISTS saves (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    key     TEXT NOT NULL,
    data    TEXT NOT NULL,
    PRIMARY KEY (account, key));

CREATE TABLE IF NOT EXISTS rewards (
    id      INTEGER PRIMARY KEY AUTOINCREMENT,
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    goods   TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS pending ON rewards (account);

CREATE TABLE IF NOT EXISTS rounds (
    board    INTEGER PRIMARY KEY,
    round    INTEGER NOT NULL,
    end_time INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS scores (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT,  -- of equal scores the earlier ranks higher
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board   INTEGER NOT NULL,
    round   INTEGER NOT NULL,
    score   INTEGER NOT NULL,
    UNIQUE (account, board, round));
CREATE INDEX IF NOT EXISTS ranking ON scores (board, round, score DESC, arrival, account);

CREATE TABLE IF NOT EXISTS ladder_ranks (
    account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board   INTEGER NOT NULL,
    round   INTEGER NOT NULL,
    rank    INTEGER NOT NULL,
    PRIMARY KEY (account, board, round),
    UNIQUE (board, round, rank));

CREATE TABLE IF NOT EXISTS teams (
    account   INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
    board     INTEGER NOT NULL,
    user_data TEXT NOT NULL,
    PRIMARY KEY (account, board));

COMMIT;
)";

}  // namespace backend
