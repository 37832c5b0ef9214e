#include "backend/belongings.h"

#include <charconv>

namespace backend {
namespace {

// The game keeps its profile and its wallet; the profile of a player who owns everything is about 6 KB.
constexpr size_t kMaxSaveBytes = 64 * 1024;
constexpr int kMaxSavesPerAccount = 4;
constexpr int64_t kMaxAccountBytes = 128 * 1024;

}  // namespace

void Belongings::Save(Call& call) {
    const std::string& key = call.request.Text("game_key");
    const std::string& data = call.request.Text("game_data", kMaxSaveBytes);
    if (call.mayExpect) {
        // Written with the commit, in its round trip, unless the account's other saves leave no room; then nothing is
        // written and the save runs again below to be refused.
        db.Expect(
            "INSERT INTO saves SELECT ?, ?, ? WHERE (SELECT count(*) FROM saves WHERE account = ? AND key != ?) < ? "
            "AND "
            "(SELECT coalesce(sum(length(data)), 0) FROM saves WHERE account = ? AND key != ?) <= ? ON CONFLICT "
            "(account, key) DO UPDATE SET data = excluded.data RETURNING account",
            call.account, key, data, call.account, key, kMaxSavesPerAccount, call.account, key,
            kMaxAccountBytes - std::ssize(data));
        call.storedBytes += data.size();
        return;
    }
    // Written and checked in one statement: what the account's other saves held, which a refusal then undoes with the
    // rest of the transaction. The player's turn keeps their other saves as they were meanwhile.
    Rows others = db.Query(
        "INSERT INTO saves VALUES (?, ?, ?) ON CONFLICT (account, key) DO UPDATE SET data = excluded.data RETURNING "
        "(SELECT count(*) FROM saves WHERE account = ? AND key != ?), (SELECT coalesce(sum(length(data)), 0) FROM "
        "saves WHERE account = ? AND key != ?)",
        call.account, key, data, call.account, key, call.account, key);
    others.Next();
    if (others.Integer(0) >= kMaxSavesPerAccount) throw Refusal{Code::BadRequest};
    if (others.Integer(1) + std::ssize(data) > kMaxAccountBytes) throw Refusal{Code::BadRequest};
    call.storedBytes += data.size();
}

void Belongings::Load(Call& call) {
    const std::string& key = call.request.Text("game_key");
    db.LastComesNext();
    Rows row = db.Query("SELECT data FROM saves WHERE account = ? AND key = ?", call.account, key);
    call.answer["game_data"][key] = row.Next() ? Json(row.Text(0)) : Json();
}

void Belongings::ListRewards(Call& call) {
    Json& rewards = call.answer["reward_data"] = Json::array();
    for (Rows rows = db.Query("SELECT id, goods FROM rewards WHERE account = ? ORDER BY id", call.account);
         rows.Next();) {
        rewards.push_back({{"reward_code", rows.Text(0)}, {"reward_data", ParseJson(rows.Text(1))}});
    }
}

void Belongings::ClaimReward(Call& call) {
    // A code that is no number names no reward.
    int64_t reward = 0;
    const std::string& code = call.request.Text("reward_code");
    std::from_chars(code.data(), code.data() + code.size(), reward);
    if (std::to_string(reward) != code) throw Refusal{Code::NotFound};
    if (!db.Run("DELETE FROM rewards WHERE id = ? AND account = ?", reward, call.account)) {
        throw Refusal{Code::NotFound};
    }
}

void Belongings::QueueReward(AccountId account, const std::vector<RewardGoods>& goods) {
    Json list = Json::array();
    for (const RewardGoods& entry : goods)
        list.push_back({{"reward_code", entry.code}, {"reward_amount", entry.amount}});
    db.Run("INSERT INTO rewards (account, goods) VALUES (?, ?)", account, PrintJson(list));
}

}  // namespace backend
