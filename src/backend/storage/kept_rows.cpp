/*
 * Remembers account texts, sign-in standings and open rounds in memory, and refuses whatever may
 * be stale. A reader takes the change count before it reads and hands it back as `since`;
 * `Changed` raises the count and stamps what changed, so a keep whose `since` is older than the
 * stamp is dropped without a word. One mutex guards it all, shared for lookups and exclusive for
 * changes. `bytes` must follow each insertion, replacement and removal, as it alone bounds the
 * accounts' memory.
 */
#include "backend/storage/kept_rows.h"

#include <filesystem>
#include <map>
#include <vector>

namespace backend {

std::shared_ptr<KeptRows> KeptRows::For(const std::string& file) {
    auto made = std::make_shared<KeptRows>();
    // Each store in memory is one of its own.
    if (file.empty()) return made;
    static std::mutex mutex;
    static std::map<std::string, std::vector<std::weak_ptr<KeptRows>>> opened;
    const std::lock_guard lock(mutex);
    for (auto& entry : opened)
        std::erase_if(entry.second, [](const std::weak_ptr<KeptRows>& store) { return store.expired(); });
    std::erase_if(opened, [](const auto& entry) { return entry.second.empty(); });
    std::error_code ignored;
    // A path that cannot be resolved comes back empty, so all such stores fall under one key and
    // count as shared.
    std::vector<std::weak_ptr<KeptRows>>& others = opened[std::filesystem::weakly_canonical(file, ignored)];
    for (const std::weak_ptr<KeptRows>& other : others) {
        if (const std::shared_ptr<KeptRows> open = other.lock()) open->isShared = true;
        made->isShared = true;
    }
    others.push_back(made);
    return made;
}

void KeptRows::Changed(std::span<const int64_t> changedAccounts, bool teams, bool changedRounds) {
    const std::unique_lock lock(mutex);
    const uint64_t now = changes.load(std::memory_order_relaxed) + 1;
    for (const int64_t account : changedAccounts) {
        // Unsigned, so that a negative account still gets a valid slot. Accounts 5 and 4101 share
        // slot 5: a change to one also refuses a pending keep of the other, which costs only
        // another read.
        accountChangedAt[static_cast<uint64_t>(account) % kSlots] = now;
        if (const auto kept = accounts.find(account); kept != accounts.end()) {
            for (const Account::Shown& shown : kept->second.shown) bytes -= shown.members.size();
            if (kept->second.standing) bytes -= kept->second.standing->tokenHash.size();
            bytes -= kAccountBytes;
            accounts.erase(kept);
        }
    }
    // Texts kept earlier stay in place and counted; `Shown` passes over them by their `keptSince`.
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

KeptRows::Account& KeptRows::Keep(int64_t account, size_t added) {
    bytes += added;
    if (bytes > kMostBytes) {
        // Drops every account, so a reference from an earlier `Keep` must not be used after
        // another call.
        accounts.clear();
        bytes = added;
    }
    const auto [kept, isNew] = accounts.try_emplace(account);
    if (isNew) bytes += kAccountBytes;
    return kept->second;
}

void KeptRows::KeepShown(int64_t account, int board, std::string members, uint64_t since) {
    const std::unique_lock lock(mutex);
    if (!IsUnchanged(account, since) || teamChangedAt > since) return;
    Account::Shown& shown = Keep(account, members.size()).shown[board];
    // Read after `Keep`, which may have emptied the account: replacing 300 bytes with 320 adds
    // 320, then takes off 300.
    bytes -= shown.members.size();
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
    std::optional<Standing>& kept = Keep(account, standing.tokenHash.size()).standing;
    if (kept) bytes -= kept->tokenHash.size();
    kept = std::move(standing);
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
