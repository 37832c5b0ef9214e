/*
 * Fetches the rewards that the server holds for the player, claims them one after another and
 * grants the sum in one step. RunLoadRewards guards the fetch with a login check and a cool time,
 * ReceiveRewardFunction adds up the claims, and GrantAndShow pays out, saves and shows the result.
 * Claims run through Start, which turns a RequestError into an empty result.
 */
#include "app/game_manager.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "online/network_manager_start.h"
#include "online/protocol/server_api.h"
#include "profile/user_info.h"

namespace {

MoneyKey KeyOfGoods(const std::string& code) {
    if (code == "Gold") return {eMoneyType::GOLD, 0};
    if (code == "Gem") return {eMoneyType::GEM, 0};
    if (code == "NormalTicket") return {eMoneyType::TICKET, 0};
    if (code == "SpecialTicket") return {eMoneyType::TICKET, 1};
    // An unknown code is not an error here; it maps to Max.
    return {eMoneyType::Max, 0};
}

// The goods of a reward once the server has let go of it. What cannot be read of one reward must not cost the others.
Async<std::optional<MoneyInfo>> Claim(ServerValue reward) {
    // Read before the claim is sent: a reward without a readable list throws here, while the
    // server still holds it.
    const std::vector<ServerValue> entries = reward["reward_data"].Elements();
    const bool isClaimed = co_await ServerApi::ReceiveRewardFromServer(reward["reward_code"].Text());
    if (!isClaimed) co_return std::nullopt;

    MoneyInfo goods;
    for (const ServerValue& entry : entries) {
        // The server has already let go of the reward, so an unreadable entry, such as an amount
        // of "abc", is skipped and the rest is still granted.
        try {
            goods.AddMoney(KeyOfGoods(entry["reward_code"].Text()), entry["reward_amount"].Int());
        } catch (const RequestError& error) {
            Log::Warning("Skipping goods of a server reward: {}", error.what());
        }
    }
    co_return goods;
}

void GrantAndShow(const MoneyInfo& goods) {
    const Reward reward{goods, GameManager::Instance().userInfo().AddMoney(goods)};
    GameManager::Instance().Save();
    MainLobbyUI::RefreshIfOpen();
    GachaResultPopup::ShowReward(reward);
}

}  // namespace

Future<bool> NetworkManager::LoadRewardInfoFromServer() { return Start(RunLoadRewards(), false); }

Async<bool> NetworkManager::RunLoadRewards() {
    if (!isLogin || remainReceiveRewardCoolTime > 0) co_return false;
    // Set before the first wait, so a second call during the fetch returns false, and a failed
    // fetch uses up the cool time as well.
    remainReceiveRewardCoolTime = ReceiveRewardCoolTime;

    const std::optional<std::vector<ServerValue>> rewards = co_await ServerApi::LoadRewardInfoFromServer();
    if (!rewards) co_return false;
    const std::optional<MoneyInfo> goods = co_await ReceiveRewardFunction(*rewards);
    co_return goods.has_value();
}

Async<std::optional<MoneyInfo>> NetworkManager::ReceiveRewardFunction(std::vector<ServerValue> rewards) {
    std::optional<MoneyInfo> total;
    for (const ServerValue& reward : rewards) {
        const std::optional<MoneyInfo> goods = co_await Start(Claim(reward), std::optional<MoneyInfo>());
        // Stays empty until a claim succeeds. A refused claim followed by 100 and 50 gold gives
        // 150 gold.
        if (goods) total = total.value_or(MoneyInfo()) + *goods;
    }
    // With every claim refused, an empty goods window would tell the player that the fetch worked.
    if (total) GrantAndShow(*total);
    co_return total;
}
