/*
 * Settles a finished match by its type: it updates the profile, shows the outcome and completes
 * the play record. SettleWin and SettleLoss pick the branch and both end in SendRecord, so score,
 * gems and gold must be in the record by then. Single matches open the result window, while
 * USERMATCH and PVP3 enter the round into the series through EndRound, which shows the matching
 * popup instead. A type without a branch only has its record sent.
 */
#include "match_ui/result/match_outcome.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "data/data_manager_qd.h"
#include "data/tables/stage_rows.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/series/user_matching_popup.h"
#include "ladder/pvp/ladder.h"
#include "match/game_template_vs_mode.h"
#include "match/setup/ladder_opponent.h"
#include "match_ui/result/game_result_popup.h"
#include "online/network_manager.h"
#include "profile/match_info.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

namespace {

using namespace Ladder;

GameResultPopup& OpenResult() { return *UIManager::Instance().Open<GameResultPopup>(); }

// Stage and mirror tables are both read at PlayStageIdx, so that index must belong to the table
// asked for.
template <class Row>
const Row& PlayedRow() {
    return DataManagerQD::GetTable<Row>().At(GameManager::Instance().PlayStageIdx);
}

// Both missions are refreshed even after a loss, though only the played one is counted. WinLadder
// adds the win afterwards, on a counter that is already refreshed.
void CountLadderMatch(UserInfo& user) {
    user.Refresh_PvpMission(kPlayMission, kOneTeam);
    user.Refresh_PvpMission(kWinMission, kOneTeam);
    user.AddCount_PvpMission(kPlayMission, kOneTeam);
}

}  // namespace

MatchOutcome::MatchOutcome(GameTemplate_VsMode& game)
    : game(game), record(game.playEndInfo), manager(GameManager::Instance()) {}

// Limits are tested from the highest down. With limits of 5, 3 and 1, a lead of 4 fails the first
// and earns two stars; a lead of 0 earns none.
int MatchOutcome::StarsFor(const StageData& stage, int lead) {
    if (lead >= stage.Star3Diff) return 3;
    if (lead >= stage.Star2Diff) return 2;
    return lead >= stage.Star1Diff ? 1 : 0;
}

bool MatchOutcome::OpensResult(eInGameType type) {
    using enum eInGameType;
    return type == STAGE || type == CHALLENGE || type == MIRROR || type == PRACTICE || type == PVP;
}

void MatchOutcome::SettleWin() {
    switch (manager.PlayInGameType) {
        case eInGameType::STAGE: WinStage(); break;
        case eInGameType::CHALLENGE: WinChallenge(); break;
        case eInGameType::MIRROR: WinMirror(); break;
        case eInGameType::PRACTICE: WinPractice(); break;
        case eInGameType::PVP: WinLadder(); break;
        case eInGameType::USERMATCH:
        case eInGameType::PVP3: WinRound(); break;
        default: break;
    }
    SendRecord("Win");
}

void MatchOutcome::SettleLoss() {
    switch (manager.PlayInGameType) {
        case eInGameType::STAGE: OpenResult().Setup_lose_stage(PlayedRow<StageData>()); break;
        case eInGameType::CHALLENGE:
            OpenResult().Setup_lose_challenge();
            // For a challenge the score is only a mark of success: 0 here, 1 in WinChallenge.
            record.score = 0;
            break;
        case eInGameType::MIRROR: OpenResult().Setup_lose_mirror(); break;
        case eInGameType::PRACTICE: OpenResult().Setup_lose_training(); break;
        case eInGameType::PVP: LoseLadder(); break;
        case eInGameType::USERMATCH:
        case eInGameType::PVP3: EndRound(MatchInfo::kLost); break;
        default: break;
    }
    // Cleared before the record goes out, so a loss never reports goods.
    record.get_gold = 0;
    record.get_gem = 0;
    SendRecord("Lose");
}

void MatchOutcome::WinStage() {
    const StageData& stage = PlayedRow<StageData>();
    const int stars = StarsFor(stage, game.score - game.score2);
    LocalInfo& device = manager.localInfo;
    if (device.controll() == LocalInfo::kControllManual && !device.isManualModeClear()) device.SetManualModeClear(true);

    // Has to be asked before ClearStageStar below stores the new stars, or a first clear would
    // look like a repeat and show the lesser, regular reward row.
    const bool isFirstClear = manager.userInfo().GetStageStar(stage.idx) < 1;
    OpenResult().Setup_win_stage(stage, stars, isFirstClear);
    manager.userInfo().ClearStageStar(stage.idx, stars, false);
    manager.Save();
    // A stage reports its stars as the score, not the points of the match.
    record.score = stars;
}

void MatchOutcome::WinChallenge() {
    // The clear itself answers with the reward, hot time included, and the window shows just that.
    const MoneyInfo reward = manager.userInfo().ClearChallenge(manager.ChallengeStageHotTime);
    manager.Save();
    OpenResult().Setup_win_challenge(reward);
    record.score = 1;
}

void MatchOutcome::WinMirror() {
    manager.userInfo().ClearMirror();
    manager.Save();
    OpenResult().Setup_win_mirror(PlayedRow<MirrorData>());
    record.score = game.score;
}

void MatchOutcome::WinPractice() {
    const StageData& stage = PlayedRow<StageData>();
    // The goods are credited here; the window reads the same stage row again to show them.
    manager.userInfo().AddMoney(stage.Reward_type, stage.Reward_count);
    manager.Save();
    OpenResult().Setup_win_training();
    record.score = game.score;
}

void MatchOutcome::WinLadder() {
    const AnalyticsReason reason("Pvp_Win");
    UserInfo& user = manager.userInfo();
    user.AddGem(record.get_gem, false);
    user.AddGold(record.get_gold, false);
    // Must come before the next line, which records the rank the player holds after the win.
    ClaimOpponentsRank();
    record.stage = user.pvpRank;

    CountLadderMatch(user);
    user.AddCount_PvpMission(kWinMission, kOneTeam);
    OpenResult().Setup_win_pvp();
    // Saved after the window is set up, because Setup_win_pvp still advances a mission in the
    // profile.
    manager.Save();
    record.score = game.score;
}

// The profile takes the rank at once, whatever the server answers.
void MatchOutcome::ClaimOpponentsRank() {
    NetworkManager& network = NetworkManager::Instance();
    // The first rank cannot be improved, so the leader keeps it. Otherwise the winner takes the
    // opponent's place: rank 12 beating rank 8 becomes 8.
    if (network.leaderBoardInfoList[LeaderBoard::kLadder].myUserInfo->rank == 1) return;
    const int rank = Service<LadderOpponent>().pvpInfo.rank;
    // The profile text is built while the profile still holds the old rank; the new one travels as
    // its own argument.
    network.Leaderboard_Replace(LeaderBoard::kLadder, rank, manager.userInfo().GetPvpInfo_Str(), 0);
    manager.userInfo().pvpRank = rank;
}

void MatchOutcome::LoseLadder() {
    OpenResult().Setup_lose_pvp();
    CountLadderMatch(manager.userInfo());
    manager.Save();
}

void MatchOutcome::WinRound() {
    const int opponentsRank = manager.MatchInfo->otherPvpInfo.rank;
    const int seriesResult = EndRound(MatchInfo::kWon);
    // PVP3 pays for each round won, by the rank of the opponent. USERMATCH pays only when this
    // round wins the whole series, by the row for its number of rounds; a win that leaves the
    // series open sets no goods.
    if (manager.PlayInGameType == eInGameType::PVP3) {
        record.get_gem = DataManager::Instance().GetPvpMatchReward(opponentsRank, kThreeTeams);
        record.get_gold = DataManager::Instance().GetPvpMatchReward2(opponentsRank, kThreeTeams);
    } else if (seriesResult == MatchInfo::kWon) {
        const UserMatchData& league = League::Row(manager.MatchInfo->roundMax);
        record.get_gem = league.WinGem;
        record.get_gold = league.WinGold;
    }
    record.score = game.score;
}

int MatchOutcome::EndRound(int result) {
    MatchInfo& series = *manager.MatchInfo;
    // Entered before the popup is shown, whose result is then returned as that of the series
    // rather than of the round.
    series.results.at(series.round) = result;
    return UserMatchingPopup::Show(series.roundMax)->result;
}

// Has to be the last step, since the event is sent with the record as it stands at that moment.
void MatchOutcome::SendRecord(const char* result) {
    record.play_result = result;
    record.playtime = game.PlayedSeconds();
    game.Analytics_PlayEndEvent();
}

}  // namespace InGame
