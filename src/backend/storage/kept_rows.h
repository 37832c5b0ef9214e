// What a server keeps in memory of the rows that its boards show, where it is the only process that writes its store:
// with SQLite every change comes from its own connections, which drop what it changes as it commits. With PostgreSQL,
// which other servers write too, nothing is kept.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace backend {

class KeptRows {
public:
    static constexpr int kBoards = 5;

    // Made for each server that opens a store, and shared with nothing, unless another of this process opens the same
    // file, as tests do: then neither keeps anything from there on, since neither hears of the other's changes.
    static std::shared_ptr<KeptRows> For(const std::string& file);
    bool IsAlone() const { return !isShared.load(std::memory_order_acquire); }

    // The count of changes so far: a transaction takes it before its first statement and gives it with whatever it
    // read to be kept, which is then kept only where nothing that it read has changed since.
    uint64_t Changes() const { return changes.load(std::memory_order_acquire); }

    // Of a transaction that changed these accounts' rows, or any team, or any board's round: before its commit and
    // again after it. Between the two, whatever a reader keeps is dropped at the second.
    void Changed(std::span<const int64_t> accounts, bool teams, bool rounds);

    // What a board shows of an account besides its place: its members of an entry, from `"nickname"` on, in JSON.
    // Calls `visit(account, members)` for each of `accounts` whose are kept, under the lock, for as long as it holds.
    template <class Visit>
    void Shown(std::span<const int64_t> of, int board, const Visit& visit) const {
        const std::shared_lock lock(mutex);
        for (const int64_t account : of) {
            const auto kept = accounts.find(account);
            if (kept == accounts.end()) continue;
            const Account::Shown& shown = kept->second.shown[board];
            // Kept before a team last changed: the team may be another now.
            if (shown.isKept && shown.keptSince >= teamChangedAt) visit(account, std::string_view(shown.members));
        }
    }
    void KeepShown(int64_t account, int board, std::string members, uint64_t since);

    // An account's standing for a sign-in: its token's hash, and whether it may play (not banned, no deletion pending).
    struct Standing {
        std::string tokenHash;
        bool mayPlay = false;
    };
    std::optional<Standing> StandingOf(int64_t account) const;
    void KeepStanding(int64_t account, Standing standing, uint64_t since);

    // Of the round that is open on a board, when it ends (0: never).
    std::optional<std::pair<int64_t, int64_t>> RoundOf(int board) const;
    void KeepRound(int board, int64_t round, int64_t endTime, uint64_t since);

private:
    struct Account {
        struct Shown {
            std::string members;
            uint64_t keptSince = 0;
            bool isKept = false;
        };
        std::array<Shown, kBoards> shown;
        std::optional<Standing> standing;
    };
    // When an account changed last, in a slot that it shares with a few others, so that what has changed since a
    // reader began is told without a record of every account.
    static constexpr size_t kSlots = 4096;
    // Past this much the memory starts afresh rather than grow with every account ever read.
    static constexpr size_t kMostBytes = 32 << 20;
    // What an account costs besides its texts, about.
    static constexpr size_t kAccountBytes = 192;

    bool IsUnchanged(int64_t account, uint64_t since) const;
    // The account's, made if need be, with `added` bytes more.
    Account& Keep(int64_t account, size_t added);

    mutable std::shared_mutex mutex;
    std::atomic<bool> isShared = false;
    std::atomic<uint64_t> changes = 0;
    std::array<uint64_t, kSlots> accountChangedAt{};
    uint64_t teamChangedAt = 0;
    uint64_t roundChangedAt = 0;
    std::unordered_map<int64_t, Account> accounts;
    std::array<std::optional<std::pair<int64_t, int64_t>>, kBoards> rounds;
    size_t bytes = 0;
};

}  // namespace backend
