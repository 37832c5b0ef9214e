// The two ways in which a board orders its players: by their best scores, or on a ladder whose ranks are claimed.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

#include "backend/call.h"
#include "backend/storage/database.h"

namespace backend {

struct BoardRound {
    // Through a tie, because a defaulted one compares with a literal 0 that clang-tidy takes for a null pointer.
    std::strong_ordering operator<=>(const BoardRound& other) const {
        return std::tie(board, round) <=> std::tie(other.board, other.round);
    }
    bool operator==(const BoardRound&) const = default;

    int board = 0;
    int64_t round = 0;
};

struct Place {
    int64_t rank = 0;
    AccountId account = 0;  // 0: vacant
    int64_t score = 0;
};

class Ranking {
public:
    virtual ~Ranking() = default;

    // Nothing past the last rank.
    virtual std::optional<Place> At(BoardRound where, int64_t rank) = 0;
    // Nothing for a player without a rank.
    virtual std::optional<Place> Of(BoardRound where, AccountId account) = 0;
};

// Counting the better scores in SQL would take as long as the board is, so a round's order is also kept in memory.
class ScoreRanking final : public Ranking {
public:
    explicit ScoreRanking(Database& db) : db(db) {}

    std::optional<Place> At(BoardRound where, int64_t rank) override;
    std::optional<Place> Of(BoardRound where, AccountId account) override;

    // Keeps the player's best.
    void Post(BoardRound where, AccountId account, int64_t score);
    // Drops the board's rounds before this one.
    void DropRoundsBefore(BoardRound first);
    // For an account whose rows have gone with it.
    void Forget(AccountId account);
    // For when the table has changed behind its back.
    void ForgetOrder() { orders.clear(); }

private:
    struct Score {
        // Ranks higher.
        bool operator<(const Score& other) const {
            return score != other.score ? score > other.score : arrival < other.arrival;
        }

        int64_t score = 0;
        int64_t arrival = 0;
        AccountId account = 0;
    };

    std::optional<Score> StoredScore(BoardRound where, AccountId account);
    std::vector<Score>& Order(BoardRound where);

    Database& db;
    std::map<BoardRound, std::vector<Score>> orders;
};

// Every rank exists from the start, vacant until somebody claims it.
class LadderRanking final : public Ranking {
public:
    static constexpr int kLastRank = 1000;

    explicit LadderRanking(Database& db) : db(db) {}

    std::optional<Place> At(BoardRound where, int64_t rank) override;
    std::optional<Place> Of(BoardRound where, AccountId account) override;

    // The holder gets the challenger's rank, or leaves the ladder when the challenger had none.
    void Claim(BoardRound where, AccountId challenger, int64_t rank);

private:
    void Seat(BoardRound where, AccountId account, int64_t rank);

    Database& db;
};

}  // namespace backend
