// Who the players are: sign-up, tokens, nicknames, bans and deletion. An account belongs to a platform's user id and
// has one valid token at a time; of both only a hash is stored.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backend/call.h"
#include "backend/config.h"
#include "backend/storage/database.h"

namespace backend {

// Which account each platform's user last signed in to on this server. Only a guess, which the sign-in's own
// statement checks, so that what another server does to the account meanwhile never makes it wrong.
class KnownSignIns {
public:
    std::optional<AccountId> Find(const std::string& platform, const std::string& userHash) const;
    void Keep(const std::string& platform, const std::string& userHash, AccountId account);

private:
    static constexpr size_t kMaxKept = 1 << 16;

    mutable std::mutex mutex;
    std::unordered_map<std::string, AccountId> accounts;
};

class Accounts {
public:
    Accounts(Database& db, const Config& config, KnownSignIns& knownSignIns)
        : db(db), config(config), knownSignIns(knownSignIns) {}

    // Refuses an unknown token, and the token of an account that is banned or waits for its deletion. With
    // `takesTurn` it waits for the player's other writing requests to end, and keeps the next ones waiting until this
    // one's transaction ends. SQLite lets only one transaction write at a time in any case. With `mayExpect` the
    // check goes out with the next statement, which then fails as `Database::Expect` says where the check fails.
    AccountId Authenticate(const Request& request, bool takesTurn, bool mayExpect);
    // The account whose token the request carries, from what the server keeps alone, without the store: nothing
    // where it keeps too little to tell, or the token does not sign in.
    static std::optional<AccountId> KeptSignIn(const Request& request, const KeptRows& kept);

    void SignUp(Call& call);
    void Describe(Call& call);
    void ChangeNickname(Call& call);
    void RequestDeletion(Call& call);
    void CancelDeletion(Call& call);

    // Removes the accounts whose grace period is over, and answers which those were.
    std::vector<AccountId> RemoveExpired(int64_t now);

    // Throws when there is no such account.
    AccountId ByUuid(const std::string& uuid);
    void Ban(AccountId account);
    // An account that nobody can log in to.
    AccountId CreateRival(const std::string& nickname, int64_t now);

private:
    // Refuses a request whose client proof is not of about this time, and with `mustStandWell` an account that is
    // banned or waits for its deletion.
    std::optional<AccountId> FindByProof(const Call& call, bool mustStandWell);
    AccountId Create(const std::string& platform, const std::string& userId, int64_t now);
    // From a row of the account's platform, nickname, nation and uuid.
    static void Describe(Call& call, Rows& row, bool isAtRow = false);
    // Of a row of the account's id, banned, request_time and out_time.
    static void RequireGoodStanding(const Rows& row);
    bool IsTaken(const std::string& nickname, AccountId asker);
    // Whether the token's hash signs in to the account, by what the server keeps of it, which it keeps if need be.
    bool SignsIn(AccountId account, const std::string& hash, KeptRows& kept, uint64_t since);

    Database& db;
    const Config& config;
    KnownSignIns& knownSignIns;
};

}  // namespace backend
