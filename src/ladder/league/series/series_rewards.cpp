/*
 * Turns a finished series into goods and hands them to the profile. PaySeries picks the settlement
 * by the current game type, and a type other than the two handled pays nothing. The settlements
 * count the missions themselves but only return the goods, which PaySeries then adds. Nothing here
 * remembers that a series was paid, so each call pays again.
 */
#include "ladder/league/series/series_rewards.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/series/series_score.h"
#include "ladder/pvp/ladder.h"
#include "profile/user_info.h"

namespace {

using namespace Ladder;
using Goods = std::vector<MoneyEntry>;

Goods GemsAndGold(int gems, int gold) { return {{eMoneyType::GEM, 0, gems}, {eMoneyType::GOLD, 0, gold}}; }

Goods LadderReward(int opponentsRank) {
    const DataManager& data = DataManager::Instance();
    const int retries = GameManager::Instance().matchRetryCount;
    // A win on a retry has its own amounts, chosen by the number of retries as well as by the
    // opponent's rank.
    if (retries > 0) {
        return GemsAndGold(data.GetPvpRetryReward(retries, opponentsRank, kThreeTeams),
                           data.GetPvpRetryReward2(retries, opponentsRank, kThreeTeams));
    }
    return GemsAndGold(data.GetPvpMatchReward(opponentsRank, kThreeTeams),
                       data.GetPvpMatchReward2(opponentsRank, kThreeTeams));
}

Goods SettleLadder(UserInfo& profile, const MatchInfo& series) {
    // The day may have turned during the series.
    profile.Refresh_PvpMission(kPlayMission, kThreeTeams);
    profile.Refresh_PvpMission(kWinMission, kThreeTeams);
    profile.AddCount_PvpMission(kPlayMission, kThreeTeams);
    // Playing counts whatever the result, winning only with a majority: of 3 rounds, 3 / 2 + 1 = 2
    // must be won.
    if (!SeriesScore(series).IsWon()) return {};
    profile.AddCount_PvpMission(kWinMission, kThreeTeams);
    profile.RunMission(eMissionType::WIN, 1);
    return LadderReward(series.otherPvpInfo.rank);
}

Goods SettleLeague(UserInfo& profile, const MatchInfo& series) {
    const UserMatchData* row = League::FindRow(series.roundMax);
    const SeriesScore score(series);
    // Nothing is paid without a row for this number of rounds or before a majority. In 5 rounds 3
    // decide, so 2 : 2 is still open.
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
