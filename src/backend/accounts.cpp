#include "backend/accounts.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "backend/storage/kept_rows.h"
#include "engine/core/crypto.h"
#include "engine/core/error.h"
#include "engine/core/uuid.h"

namespace backend {
namespace {

constexpr int64_t kProofLifeSeconds = 120;
constexpr int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr int kMaxGraceDays = 365;
constexpr size_t kTokenBytes = 32;
constexpr size_t kMaxNicknameLength = 16;
constexpr size_t kMaxNationLength = 8;
constexpr int kFirstPlayerNumber = 1000;

std::string Hash(std::string_view secret) { return EncodeHex(Sha256(secret)); }

// It names the account to customer help and opens nothing, so it need not be random; this way seeded runs repeat.
std::string UuidOf(AccountId account, int64_t now) {
    uint64_t bits[2];
    std::memcpy(bits, Sha256(fmt::format("{} {}", account, now)).data(), sizeof bits);
    return UuidFromBits(bits[0], bits[1]);
}

const std::string& LettersAndDigits(const Request& request, std::string_view name, size_t maxLength) {
    const std::string& text = request.Text(name, maxLength);
    const auto isAllowed = [](unsigned char letter) { return letter < 0x80 && std::isalnum(letter); };
    if (!std::all_of(text.begin(), text.end(), isAllowed)) throw Refusal{Code::BadRequest};
    return text;
}

bool ContainsInAnyCase(std::string_view text, std::string_view word) {
    const auto alike = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), alike) != text.end();
}

bool IsFreshProof(const std::string& proof, const Config& config, int64_t now) {
    const AesCipher cipher = AesCipher::Cbc(config.proofKey, config.proofIv);
    const std::string text = cipher.Decrypt(DecodeBase64(proof).value_or("")).value_or("");
    int64_t time = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), time);
    if (fault != std::errc() || end != text.data() + text.size()) return false;
    return time >= now - kProofLifeSeconds && time <= now + kProofLifeSeconds;
}

// A token names its account before its secret, so that the check of it needs no statement of its own: it goes
// out with the request's first (`Database::Expect`). Tokens made before named none.
std::optional<AccountId> AccountNamedBy(std::string_view token) {
    AccountId account = 0;
    const auto [end, fault] = std::from_chars(token.data(), token.data() + token.size(), account);
    if (fault != std::errc() || end == token.data() || end == token.data() + token.size() || *end != '-')
        return std::nullopt;
    return account;
}

// The token given to a player, and its hash, which is kept: of the whole token, as servers before knew it, so that
// those that still run beside newer ones on one database accept it.
std::pair<std::string, std::string> NewToken(AccountId account, const std::string& secret) {
    std::string token = fmt::format("{}-{}", account, secret);
    std::string hash = Hash(token);
    return {std::move(token), std::move(hash)};
}

std::string SignInKey(const std::string& platform, const std::string& userHash) {
    std::string key = platform;
    key += '\0';
    key += userHash;
    return key;
}

}  // namespace

std::optional<AccountId> KnownSignIns::Find(const std::string& platform, const std::string& userHash) const {
    const std::lock_guard lock(mutex);
    const auto known = accounts.find(SignInKey(platform, userHash));
    return known != accounts.end() ? std::optional(known->second) : std::nullopt;
}

void KnownSignIns::Keep(const std::string& platform, const std::string& userHash, AccountId account) {
    const std::lock_guard lock(mutex);
    // Forgetting costs a sign-in a round trip or two, where keeping every player would grow without end.
    if (accounts.size() >= kMaxKept) accounts.clear();
    accounts[SignInKey(platform, userHash)] = account;
}

// A turn is the account's row lock. Whoever waited for it reads the row as the one before left it, so that a token
// that a sign-in replaced meanwhile no longer names the account.
AccountId Accounts::Authenticate(const Request& request, bool takesTurn, bool mayExpect) {
    const std::optional<AccountId> named = AccountNamedBy(request.Text("user_token"));
    const std::string hash = Hash(request.Text("user_token"));
    const bool locks = takesTurn && db.Kind() == Database::Store::PostgreSQL;
    if (named && mayExpect) {
        // What a reading request needs to know of its account mostly is at hand; where it does not sign in, the
        // check below tells why.
        KeptRows* const kept = db.Kept();
        if (const std::optional<uint64_t> since = kept ? db.KeptSince() : std::nullopt) {
            if (SignsIn(*named, hash, *kept, *since)) return *named;
        } else if (locks) {
            // Where it does not hold, the request runs again without it and is told why.
            db.Expect(
                "SELECT id FROM accounts WHERE id = ? AND token_hash = ? AND banned = 0 AND out_time IS NULL FOR "
                "UPDATE",
                *named, hash);
            return *named;
        } else {
            db.Expect("SELECT id FROM accounts WHERE id = ? AND token_hash = ? AND banned = 0 AND out_time IS NULL",
                      *named, hash);
            return *named;
        }
    }
    Rows row =
        locks
            ? db.Query("SELECT id, banned, request_time, out_time FROM accounts WHERE token_hash = ? FOR UPDATE", hash)
            : db.Query("SELECT id, banned, request_time, out_time FROM accounts WHERE token_hash = ?", hash);
    if (!row.Next()) throw Refusal{Code::BadToken};
    RequireGoodStanding(row);
    return row.Integer(0);
}

bool Accounts::SignsIn(AccountId account, const std::string& hash, KeptRows& kept, uint64_t since) {
    std::optional<KeptRows::Standing> standing = kept.StandingOf(account);
    if (!standing) {
        Rows row = db.Query("SELECT token_hash, banned, out_time FROM accounts WHERE id = ?", account);
        if (!row.Next()) return false;
        standing = {row.Text(0), !row.Integer(1) && !row.Integer(2)};
        kept.KeepStanding(account, *standing, since);
    }
    return standing->mayPlay && standing->tokenHash == hash;
}

std::optional<AccountId> Accounts::KeptSignIn(const Request& request, const KeptRows& kept) {
    if (!request.Has("user_token")) return std::nullopt;
    const std::string& token = request.Text("user_token");
    const std::optional<AccountId> named = AccountNamedBy(token);
    if (!named) return std::nullopt;
    const std::optional<KeptRows::Standing> standing = kept.StandingOf(*named);
    if (!standing || !standing->mayPlay || standing->tokenHash != Hash(token)) return std::nullopt;
    return named;
}

void Accounts::RequireGoodStanding(const Rows& row) {
    if (row.Integer(1)) throw Refusal{Code::Banned};
    if (row.Integer(3)) {
        throw Refusal{Code::DeletionPending, {{"request_time", row.Integer(2)}, {"out_time", row.Integer(3)}}};
    }
}

std::optional<AccountId> Accounts::FindByProof(const Call& call, bool mustStandWell) {
    if (!IsFreshProof(call.request.Text("auth_code"), config, call.now)) throw Refusal{Code::BadProof};
    Rows row = db.Query("SELECT id, banned, request_time, out_time FROM accounts WHERE platform = ? AND user_hash = ?",
                        call.request.Text("platform"), Hash(call.request.Text("user_id")));
    if (!row.Next()) return std::nullopt;
    if (mustStandWell) RequireGoodStanding(row);
    return row.Integer(0);
}

AccountId Accounts::Create(const std::string& platform, const std::string& userId, int64_t now) {
    const AccountId account =
        *db.Integer("INSERT INTO accounts (platform, user_hash) VALUES (?, ?) RETURNING id", platform, Hash(userId));

    int64_t number = kFirstPlayerNumber + account;
    const auto nickname = [&number] { return fmt::format("Player{}", number); };
    while (IsTaken(nickname(), account)) ++number;
    db.Run("UPDATE accounts SET uuid = ?, nickname = ? WHERE id = ?", UuidOf(account, now), nickname(), account);
    return account;
}

void Accounts::SignUp(Call& call) {
    const std::string& nation = LettersAndDigits(call.request, "user_nation", kMaxNationLength);
    const std::string secret = EncodeHex(SecureRandomBytes(kTokenBytes));
    const std::string& platform = call.request.Text("platform");
    const std::string userHash = Hash(call.request.Text("user_id"));
    if (call.isCheapTry) {
        // A player who signed in here before, to an account in good standing, needs one statement that is a
        // transaction of itself. The token's hash names the account, so it is written once that is known: the token
        // itself never goes to the store, where a log of statements could keep it.
        if (!IsFreshProof(call.request.Text("auth_code"), config, call.now)) throw Refusal{Code::BadProof};
        const std::optional<AccountId> known = knownSignIns.Find(platform, userHash);
        if (!known) throw NeedsMore{};
        const auto [token, hash] = NewToken(*known, secret);
        Rows row = db.Query(
            "UPDATE accounts SET token_hash = ?, nation = ? WHERE id = ? AND platform = ? AND user_hash = ? AND "
            "banned = 0 AND out_time IS NULL RETURNING platform, nickname, nation, uuid",
            hash, nation, *known, platform, userHash);
        if (!row.Next()) throw NeedsMore{};
        Describe(call, row, true);
        call.answer["user_data"]["user_token"] = token;
        return;
    }
    const std::optional<AccountId> known = FindByProof(call, true);
    if (known) {
        call.account = *known;
    } else {
        call.account = Create(platform, call.request.Text("user_id"), call.now);
        call.answer["result_code"] = Code::NewAccount;
    }

    const auto [token, hash] = NewToken(call.account, secret);
    // A new account's sign-up is counted after this.
    if (known) db.LastComesNext();
    Rows row = db.Query(
        "UPDATE accounts SET token_hash = ?, nation = ? WHERE id = ? RETURNING platform, nickname, nation, uuid", hash,
        nation, call.account);
    Describe(call, row);
    call.answer["user_data"]["user_token"] = token;
    call.onCommit.push_back([&knownSignIns = knownSignIns, platform, userHash, account = call.account] {
        knownSignIns.Keep(platform, userHash, account);
    });
}

void Accounts::Describe(Call& call) {
    Rows row = db.Query("SELECT platform, nickname, nation, uuid FROM accounts WHERE id = ?", call.account);
    Describe(call, row);
}

void Accounts::Describe(Call& call, Rows& row, bool isAtRow) {
    if (!isAtRow) row.Next();
    call.answer["user_data"] = {
        {"platform", row.Text(0)}, {"nickname", row.Text(1)}, {"user_nation", row.Text(2)}, {"user_uuid", row.Text(3)}};
}

bool Accounts::IsTaken(const std::string& nickname, AccountId asker) {
    return db.Integer("SELECT id FROM accounts WHERE lower(nickname) = lower(?) AND id != ?", nickname, asker)
        .has_value();
}

void Accounts::ChangeNickname(Call& call) {
    const std::string& nickname = LettersAndDigits(call.request, "nickname", kMaxNicknameLength);
    for (const std::string& word : config.forbiddenWords) {
        if (ContainsInAnyCase(nickname, word)) throw Refusal{Code::NicknameForbidden};
    }
    if (IsTaken(nickname, call.account)) throw Refusal{Code::NicknameTaken};
    db.Run("UPDATE accounts SET nickname = ? WHERE id = ?", nickname, call.account);
}

void Accounts::RequestDeletion(Call& call) {
    const int64_t outTime = call.now + call.request.Integer("delay_day", 0, kMaxGraceDays) * kSecondsPerDay;
    db.Run("UPDATE accounts SET request_time = ?, out_time = ? WHERE id = ?", call.now, outTime, call.account);
}

void Accounts::CancelDeletion(Call& call) {
    const std::optional<AccountId> account = FindByProof(call, false);
    // Past its leaving time the account is gone, even before the sweep has removed it.
    if (!account || db.Integer("SELECT id FROM accounts WHERE id = ? AND out_time <= ?", *account, call.now)) {
        throw Refusal{Code::NotFound};
    }
    db.Run("UPDATE accounts SET request_time = NULL, out_time = NULL WHERE id = ?", *account);
}

std::vector<AccountId> Accounts::RemoveExpired(int64_t now) {
    std::vector<AccountId> removed;
    // Most requests find none, and then write nothing. Asked as the first leaving time, which an index answers,
    // where a search for one past due had PostgreSQL read every account when there was none.
    const std::optional<int64_t> first =
        db.Integer("SELECT out_time FROM accounts WHERE out_time IS NOT NULL ORDER BY out_time LIMIT 1");
    if (!first || *first > now) return removed;
    for (Rows rows = db.Query("DELETE FROM accounts WHERE out_time IS NOT NULL AND out_time <= ? RETURNING id", now);
         rows.Next();) {
        removed.push_back(rows.Integer(0));
    }
    return removed;
}

AccountId Accounts::ByUuid(const std::string& uuid) {
    const std::optional<AccountId> account = db.Integer("SELECT id FROM accounts WHERE uuid = ?", uuid);
    if (!account) throw Error("there is no account \"{}\"", uuid);
    return *account;
}

void Accounts::Ban(AccountId account) { db.Run("UPDATE accounts SET banned = 1 WHERE id = ?", account); }

AccountId Accounts::CreateRival(const std::string& nickname, int64_t now) {
    const AccountId account = Create("rival", SecureRandomBytes(kTokenBytes), now);
    db.Run("UPDATE accounts SET nickname = ?, nation = 'br' WHERE id = ?", nickname, account);
    return account;
}

}  // namespace backend
