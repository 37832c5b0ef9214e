#include "backend/storage/kept_rows.h"

namespace backend {

void KeptRows::Changed(std::span<const int64_t> changedAccounts, bool teams, bool changedRounds) {
    const std::unique_lock lock(mutex);
    const uint64_t now = changes.load(std::memory_order_relaxed) + 1;
    for (const int64_t account : changedAccounts) {
        accountChangedAt[static_cast<uint64_t>(account) % kSlots] = now;
        accounts.erase(account);
    }
    if (teams) teamChangedAt = now;
    if (changedRounds) {
        roundChangedAt = now;
        rounds.fill(std::nullopt);
    }
    changes.store(now, std::memory_order_release);
}

bool KeptRows::IsUnchanged(int64_t account, uint64_t since) const {
    return accountChangedAt[static_cast<uint64_t>(account) % kSlots] <= since;
}

void KeptRows::Count(size_t added) {
    bytes += added;
    if (bytes <= kMostBytes) return;
    accounts.clear();
    bytes = added;
}

void KeptRows::KeepShown(int64_t account, int board, std::string members, uint64_t since) {
    const std::unique_lock lock(mutex);
    if (!IsUnchanged(account, since) || teamChangedAt > since) return;
    Count(members.size());
    Account::Shown& shown = accounts[account].shown[board];
    shown = {std::move(members), since, true};
}

std::optional<KeptRows::Standing> KeptRows::StandingOf(int64_t account) const {
    const std::shared_lock lock(mutex);
    const auto kept = accounts.find(account);
    if (kept == accounts.end()) return std::nullopt;
    return kept->second.standing;
}

void KeptRows::KeepStanding(int64_t account, Standing standing, uint64_t since) {
    const std::unique_lock lock(mutex);
    if (!IsUnchanged(account, since)) return;
    Count(standing.tokenHash.size());
    accounts[account].standing = std::move(standing);
}

std::optional<std::pair<int64_t, int64_t>> KeptRows::RoundOf(int board) const {
    const std::shared_lock lock(mutex);
    return rounds.at(board);
}

void KeptRows::KeepRound(int board, int64_t round, int64_t endTime, uint64_t since) {
    const std::unique_lock lock(mutex);
    if (roundChangedAt > since) return;
    rounds.at(board) = {round, endTime};
}

}  // namespace backend
