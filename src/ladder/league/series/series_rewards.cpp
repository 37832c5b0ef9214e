#include "ladder/league/series/series_rewards.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/series/series_score.h"
#include "profile/user_info.h"

namespace {

using Goods = std::vector<MoneyEntry>;

constexpr int kLadderTeams = 3;
constexpr int kPlayMission = 0;
constexpr int kWinMission = 1;

Goods GemsAndGold(int gems, int gold) { return {{eMoneyType::GEM, 0, gems}, {eMoneyType::GOLD, 0, gold}}; }

Goods LadderReward(int opponentsRank) {
    const DataManager& data = DataManager::Instance();
    const int retries = GameManager::Instance().matchRetryCount;
    if (retries > 0) {
        return GemsAndGold(data.GetPvpRetryReward(retries, opponentsRank, kLadderTeams),
                           data.GetPvpRetryReward2(retries, opponentsRank, kLadderTeams));
    }
    return GemsAndGold(data.GetPvpMatchReward(opponentsRank, kLadderTeams),
                       data.GetPvpMatchReward2(opponentsRank, kLadderTeams));
}

Goods SettleLadder(UserInfo& profile, const MatchInfo& series) {
    // The day may have turned during the series.
    profile.Refresh_PvpMission(kPlayMission, kLadderTeams);
    profile.Refresh_PvpMission(kWinMission, kLadderTeams);
    profile.AddCount_PvpMission(kPlayMission, kLadderTeams);
    if (!SeriesScore(series).IsWon()) return {};
    profile.AddCount_PvpMission(kWinMission, kLadderTeams);
    profile.RunMission(eMissionType::WIN, 1);
    return LadderReward(series.otherPvpInfo.rank);
}

Goods SettleLeague(UserInfo& profile, const MatchInfo& series) {
    const UserMatchData* row = League::FindRow(series.roundMax);
    const SeriesScore score(series);
    if (!row || !score.IsDecided()) return {};
    if (score.IsLost()) return {{eMoneyType::GOLD, 0, row->LoseGold}};
    profile.RunMission(eMissionType::WIN, 1);
    return GemsAndGold(row->WinGem, row->WinGold);
}

}  // namespace

Goods PaySeries(const MatchInfo& series) {
    GameManager& game = GameManager::Instance();
    UserInfo& profile = game.userInfo();
    Goods reward;
    if (game.PlayInGameType == eInGameType::PVP3) reward = SettleLadder(profile, series);
    if (game.PlayInGameType == eInGameType::USERMATCH) reward = SettleLeague(profile, series);
    for (const MoneyEntry& goods : reward) profile.AddMoney(goods.type, goods.count);
    if (!reward.empty()) game.Save();
    return reward;
}
