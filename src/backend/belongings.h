// What the server keeps for one player alone: saves, a text for each key, and rewards that wait to be claimed.
#pragma once

#include "backend/call.h"
#include "backend/game_server.h"
#include "backend/storage/database.h"

namespace backend {

class Belongings {
public:
    explicit Belongings(Database& db) : db(db) {}

    void Save(Call& call);
    void Load(Call& call);

    void ListRewards(Call& call);
    void ClaimReward(Call& call);
    void QueueReward(AccountId account, const std::vector<RewardGoods>& goods);

private:
    Database& db;
};

}  // namespace backend
