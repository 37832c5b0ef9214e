// The two ways in which a board orders its players: by their best scores, or on a ladder whose ranks are claimed.
#pragma once

#include <chrono>
#include <compare>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <unordered_map>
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

    // The places from `first` to `last` that there are, in order: none past the last rank.
    virtual std::vector<Place> Range(BoardRound where, int64_t first, int64_t last) = 0;
    // Nothing for a player without a rank.
    virtual std::optional<Place> Of(BoardRound where, AccountId account) = 0;
};

// Counting the better scores in SQL would take as long as the board is, so each server also keeps a round's order in
// memory. It applies its own writes as they commit, and reads the order afresh from the store when its copy is older
// than `kFreshSeconds`: what other servers wrote shows in its ranks that much later. The scores themselves, and so
// every player's own entry, always come from the store.
class ScoreOrders {
public:
    struct Score {
        // Ranks higher.
        bool operator<(const Score& other) const {
            return score != other.score ? score > other.score : arrival < other.arrival;
        }

        int64_t score = 0;
        int64_t arrival = 0;
        AccountId account = 0;
    };
    // Reads a round's whole order from the store, in the asker's transaction.
    using Reader = std::function<std::vector<Score>()>;

    using Clock = std::chrono::steady_clock;
    static constexpr double kFreshSeconds = 1;

    // The ranks from `first` on that hold a score, at most `count` of them. `began` is when the transaction that
    // `read` reads in began, before its first statement.
    std::vector<Score> Ranks(BoardRound where, int64_t first, int64_t count, const Reader& read,
                             Clock::time_point began = Clock::now());
    // How many scores rank above this one.
    int64_t Above(BoardRound where, const Score& score, const Reader& read, Clock::time_point began = Clock::now());
    // Without the store, where the copy is no older than `kFreshSeconds`: the ranks as `Ranks` gives them, and the
    // account's score with how many rank above it, if it has one. False where the copy is older.
    bool AtHand(BoardRound where, int64_t first, int64_t count, AccountId account, std::vector<Score>& ranks,
                std::optional<std::pair<int64_t, Score>>& own);
    // The same in the copy at hand, which a call of `Ranks` has made or found.
    int64_t AboveInCopy(BoardRound where, const Score& score);

    // A player's new best, once its transaction has committed.
    void Posted(BoardRound where, const Score& score);
    void DropRoundsBefore(BoardRound first);
    void Forget(AccountId account);
    // How many rounds of the board it keeps an order of.
    size_t RoundsHeld(int board);

private:
    struct Order {
        std::vector<Score> scores;
        // The same by account, so that a player's place is found without a walk through the whole order.
        std::unordered_map<AccountId, Score> byAccount;
        Clock::time_point readAt;
        bool isReading = false;
        // What was posted while it was being read, to be applied again to what the read brings.
        std::vector<Score> postedMeanwhile;
        // What was posted lately, and when: a read's snapshot may be older than its start, and miss a post that
        // committed before it. Applying one again changes nothing.
        std::deque<std::pair<Clock::time_point, Score>> posted;
        // The latest of the posts let go of.
        Clock::time_point forgottenUpTo;
    };
    static constexpr auto kPostsKept = std::chrono::seconds(10);

    // Under the lock, which it may let go of while it reads.
    Order& Fresh(BoardRound where, std::unique_lock<std::mutex>& lock, const Reader& read, Clock::time_point began);
    static void Apply(std::vector<Score>& scores, const Score& score);
    static void Apply(Order& order, const Score& score);

    std::mutex mutex;
    std::condition_variable hasRead;
    std::map<BoardRound, Order> orders;
};

class ScoreRanking final : public Ranking {
public:
    using Score = ScoreOrders::Score;

    ScoreRanking(Database& db, ScoreOrders& orders, std::vector<std::function<void()>>& onCommit)
        : db(db), orders(orders), onCommit(onCommit) {}

    std::vector<Place> Range(BoardRound where, int64_t first, int64_t last) override;
    std::optional<Place> Of(BoardRound where, AccountId account) override;

    // Keeps the player's best.
    void Post(BoardRound where, AccountId account, int64_t score);
    // The place of a score read from the store, in the order that `Range` has made ready.
    Place Placed(BoardRound where, const Score& score);
    // Whether the player's best is already as good, so that posting `score` would change nothing.
    bool HasAsGood(BoardRound where, AccountId account, int64_t score);
    // Drops the board's rounds before this one.
    void DropRoundsBefore(BoardRound first);

private:
    std::optional<Score> StoredScore(BoardRound where, AccountId account);
    std::vector<Score> Read(BoardRound where);

    Database& db;
    ScoreOrders& orders;
    std::vector<std::function<void()>>& onCommit;
};

// Every rank exists from the start, vacant until somebody claims it.
class LadderRanking final : public Ranking {
public:
    static constexpr int kLastRank = 1000;

    explicit LadderRanking(Database& db) : db(db) {}

    // What claims of the ladder take turns at.
    static int64_t TurnOf(int board) { return board; }

    std::vector<Place> Range(BoardRound where, int64_t first, int64_t last) override;
    std::optional<Place> Of(BoardRound where, AccountId account) override;

    // The holder gets the challenger's rank, or leaves the ladder when the challenger had none.
    void Claim(BoardRound where, AccountId challenger, int64_t rank);

private:
    AccountId HolderOf(BoardRound where, int64_t rank);
    void Seat(BoardRound where, AccountId account, int64_t rank);

    Database& db;
};

}  // namespace backend
