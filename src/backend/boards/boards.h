// The five leaderboards and their rounds. A score board's round ends on a Monday at 00:00 UTC, and the next begins
// with the first request after that, so a player who was away still finds their last round as the previous one.
// A ladder's round has no end.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <shared_mutex>
#include <span>
#include <unordered_map>

#include "backend/boards/ranking.h"
#include "backend/config.h"

namespace backend {

// Of each board, the round that this server last found open (0 until then). A request that may expect it checks it
// as it goes (`Database::Expect`) rather than asking for it first; a round turned meanwhile fails that check.
using KnownRounds = std::array<std::atomic<int64_t>, 5>;

// What pages of boards showed of their players, as this server last read it from a store that other servers write
// too: what the store had once the change of nicknames, nations and teams numbered `Heard()` had committed. Each read
// of a page tells the changes since, which drop what they changed, so that nothing kept is older than what it saw.
class KnownShown {
public:
    static constexpr int kBoards = 5;

    // The number of the last change heard of, or -1 before any.
    int64_t Heard() const;
    // Calls `visit(account, members)` for each of `accounts` whose members of an entry on `board` are kept, and
    // answers the number of the last change heard of, which they are as of.
    template <class Visit>
    int64_t Shown(std::span<const AccountId> accounts, int board, const Visit& visit) const {
        const std::shared_lock lock(mutex);
        for (const AccountId account : accounts) {
            const auto kept = shown.find(account);
            if (kept != shown.end() && !kept->second[board].empty())
                visit(account, std::string_view(kept->second[board]));
        }
        return heard;
    }
    // Of a read that found the store at the change numbered `last`, and the accounts of the changes after `since` in
    // `changed` (all of them where there are `last - since`): drops what changed, and answers whether none of `used`,
    // which were kept as of `since`, changed before that read.
    bool Hear(int64_t since, int64_t last, std::span<const AccountId> changed, std::span<const AccountId> used);
    // What a read that found the store at the change numbered `last` read of each account, kept unless the server has
    // heard of later changes meanwhile.
    void Keep(int board, int64_t last, std::span<const std::pair<AccountId, std::string_view>> read);

private:
    // Past this much it starts afresh rather than grow with every account ever shown.
    static constexpr size_t kMostBytes = 32 << 20;
    static constexpr size_t kAccountBytes = 192;

    mutable std::shared_mutex mutex;
    int64_t heard = -1;
    std::unordered_map<AccountId, std::array<std::string, kBoards>> shown;
    size_t bytes = 0;
};

class Boards {
public:
    // `onCommit` gathers what is to happen once the transaction has committed.
    Boards(Database& db, const Config& config, ScoreOrders& orders, KnownRounds& knownRounds, KnownShown& knownShown,
           std::vector<std::function<void()>>& onCommit)
        : db(db),
          config(config),
          knownRounds(knownRounds),
          knownShown(knownShown),
          scores(db, orders, onCommit),
          ladders(db) {}

    void Info(Call& call);
    void OwnEntry(Call& call);
    void Range(Call& call);
    void PreviousRange(Call& call);
    void Choose(Call& call);

    void SaveScore(Call& call);
    void ClaimRank(Call& call);
    void SaveUserData(Call& call);

    // Whether the path is of a request for a page, which `PageAtOnce` may answer.
    static bool IsPage(std::string_view path);
    // The members of the answer to a request for a page of a score board, from what the server keeps alone, without
    // the store: false where it keeps too little, or the request is not one that it answers so.
    static bool PageAtOnce(const Request& request, AccountId asker, int64_t now, const KeptRows& kept,
                           ScoreOrders& orders, std::string& out);

    // The turn that a claim of the request's ladder waits for, if it names one.
    static std::optional<int64_t> TurnOf(const Request& request);

    void TurnRound(int board, int64_t now);
    // Throws when `holder` has no rank on that ladder.
    void TakeRank(int board, AccountId holder, AccountId challenger, int64_t now);

private:
    BoardRound Current(int board, int64_t now);
    BoardRound Current(const Call& call);
    // Refuses a write that names another round.
    BoardRound RoundToWrite(const Call& call);
    BoardRound Begin(BoardRound round, int64_t now);

    Ranking& RankingOf(BoardRound where);
    struct Entries {
        // What each account shows besides its place, from `"nickname"` on, as JSON text in `members`.
        std::string members;
        // By account once sorted, where in `members`.
        using At = std::pair<AccountId, std::pair<uint32_t, uint32_t>>;
        std::vector<At> at;
        // The asker's, if the asker has a place.
        std::optional<Place> own;

        void Add(AccountId account, std::string_view shown);
        void Sort() { std::ranges::sort(at, {}, &At::first); }
        // Empty texts for an account that has gone.
        std::string_view Of(AccountId account) const;
    };
    // Of the accounts that the places name and of the asker, what the board shows of them, and the asker's place. The
    // statement that reads them is the transaction's last. With `mayExpect` what the server keeps of them may
    // stand in for reading them, and where it has changed meanwhile the request runs again as `Database::Expect` says.
    Entries EntriesOf(BoardRound where, const std::vector<Place>& places, AccountId asker, bool mayExpect);
    static void WriteEntry(std::string& out, const Place& place, std::string_view members);
    // The value of "rank_info", which is empty for a player with no place.
    static void WriteOwnEntry(std::string& out, const Entries& entries);
    static void WritePage(std::string& out, int64_t round, const std::vector<Place>& places, const Entries& entries);
    void List(Call& call, BoardRound where, const std::vector<int64_t>& ranks);

    Database& db;
    const Config& config;
    KnownRounds& knownRounds;
    KnownShown& knownShown;
    ScoreRanking scores;
    LadderRanking ladders;
};

}  // namespace backend
