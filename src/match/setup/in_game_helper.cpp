/*
 * Builds the facts of a match by switching on the manager's game type. Types with a table row go
 * through FromRow, and those against another player's team go through FromSnapshot, which calls
 * OpponentSnapshot and so switches on the same type again; a type sent there needs a case in both
 * switches. Besides the returned facts, the builders write to the play-end record of the running
 * mode, so that mode must exist before InGameInfo is called.
 */
#include "match/setup/in_game_helper.h"

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/error.h"
#include "engine/core/text_format.h"
#include "match/game_template.h"
#include "match/setup/ladder_opponent.h"
#include "online/network_manager.h"
#include "profile/match_info.h"
#include "profile/user_info.h"

namespace InGame {

namespace {

using PlayEndInfo = GameTemplate::PlayEndInfo;
using ByPosition = std::array<int, kPositionCount>;

constexpr int kSnapshotGoal = 5;
constexpr int kLadderMapCount = 12;

// By the device's control mode.
constexpr std::array kControlNames{"Beginner", "Expert", "Auto"};

// Counts from 0, as the table lookups expect. Stage, challenge, mirror and practice add 1 when
// they note it, so index 4 is recorded as stage 5.
int PlayIdx() { return GameManager::Instance().PlayStageIdx; }

// Throws instead of handing out null, so callers can use the reference unchecked. It refers to the
// manager's own record and must not be kept beyond it.
const MatchInfo& Series() {
    const MatchInfo* series = GameManager::Instance().MatchInfo.get();
    if (!series) throw Error("a round of a series was started without its record");
    return *series;
}

const PvpInfo& Challenged() { return Service<LadderOpponent>().pvpInfo; }

// tuple_cat turns each array into a tuple that is assigned in position order: {7, 8, 9} gives
// team_0 = 7, team_1 = 8 and team_2 = 9. Leaving out the bonus writes zeros, so it also clears
// bonuses set earlier.
void SetTeam(InGameInfo& info, const ByPosition& team, const ByPosition& bonus = {}) {
    std::tie(info.team_0, info.team_1, info.team_2) = std::tuple_cat(team);
    std::tie(info.team_stat_0, info.team_stat_1, info.team_stat_2) = std::tuple_cat(bonus);
}

// Stage, challenge and mirror rows name these columns alike.
template <class Row>
InGameInfo FromRow(const Row& row, std::string title, std::string teamName) {
    InGameInfo info;
    info.endScore = row.Score_End;
    info.mapId = row.Map;
    info.score1 = row.Score_player;
    info.score2 = row.Score_enemy;
    info.teamName = std::move(teamName);
    info.title = std::move(title);
    // Decided at compile time for each row type, so a row without Team() still compiles and leaves
    // the team at 0 for the caller to fill.
    if constexpr (requires { row.Team(); }) SetTeam(info, row.Team(), row.StatBonus());
    return info;
}

InGameInfo FromStage(const StageData& row, std::string title) {
    return FromRow(row, std::move(title), GString::Get(row.Team_name));
}

InGameInfo FromSnapshot(std::string title, int mapId) {
    // value() throws when the game type has no snapshot, and at() below throws when there are
    // fewer than three units. The scores and stat bonuses keep their 0.
    const PvpInfo opponent = InGameHelper::OpponentSnapshot().value();
    const std::vector<PvpUnitInfo>& units = opponent.unitInfos;
    InGameInfo info;
    info.endScore = kSnapshotGoal;
    info.mapId = mapId;
    info.teamName = opponent.name;
    info.title = std::move(title);
    SetTeam(info, {units.at(0).unitIdx, units.at(1).unitIdx, units.at(2).unitIdx});
    return info;
}

void NotePlay(PlayEndInfo& record, const char* category, int stage) {
    record.play_category = category;
    record.stage = stage;
}

// Answers whether this stage was cleared before.
bool NoteProgress(PlayEndInfo& record, int bestStage) {
    // NotePlay must have run first, as this reads record.stage. Both numbers count from 1: with a
    // best stage of 5, stage 3 is a replay, while stage 5 itself is not.
    const bool isReplay = record.stage < bestStage;
    record.category_best_stage = bestStage;
    record.replay = isReplay ? "Y" : "N";
    return isReplay;
}

// Any type other than gold or gem leaves both fields as they were.
void NoteReward(PlayEndInfo& record, eMoneyType type, int count) {
    if (type == eMoneyType::GOLD) record.get_gold = count;
    if (type == eMoneyType::GEM) record.get_gem = count;
}

InGameInfo Stage(PlayEndInfo& record) {
    const StageData& row = DataManagerQD::GetTable<StageData>().At(PlayIdx());
    NotePlay(record, "Stage", PlayIdx() + 1);
    // The answer picks the reward: a stage below the best one notes the repeat reward, any other
    // the first-time reward.
    if (NoteProgress(record, GameManager::Instance().userInfo().GetNowStageData().idx + 1)) {
        NoteReward(record, row.Reward_type, row.Reward_count);
    } else {
        NoteReward(record, row.Reward_type_first, row.Reward_count_first);
    }
    return FromStage(row, FormatText("Stage {0}-{1}", row.Chaper, row.Stage));
}

InGameInfo Challenge(PlayEndInfo& record) {
    const ChallengeData& row = DataManagerQD::GetTable<ChallengeData>().At(PlayIdx());
    NotePlay(record, "Challenge", PlayIdx() + 1);
    // The answer is not needed here, since a challenge row has its reward noted the same way for a
    // replay.
    NoteProgress(record, GameManager::Instance().userInfo().challenge + 1);
    NoteReward(record, row.Reward_type, row.Reward_count);
    return FromRow(row, FormatText("Challenge {0}", row.Level), FormatText("Lv {0}", row.Level));
}

InGameInfo Mirror(PlayEndInfo& record) {
    const MirrorData& row = DataManagerQD::GetTable<MirrorData>().At(PlayIdx());
    NotePlay(record, "Mirror", PlayIdx() + 1);
    NoteReward(record, row.Reward_type, row.Reward_count);

    InGameInfo info = FromRow(row, "Mirror Mode", InGameHelper::UserTeamName());
    const std::vector<int>& units = GameManager::Instance().userInfo().GetTeamIdx();
    // Replaces whatever team the row brought with the user's own three units, and sets the stat
    // bonuses back to 0. A team of fewer than three throws.
    SetTeam(info, {units.at(0), units.at(1), units.at(2)});
    return info;
}

// Shares the stage table and index with Stage, but notes the repeat reward regardless of progress
// and leaves the replay fields alone.
InGameInfo Practice(PlayEndInfo& record) {
    const StageData& row = DataManagerQD::GetTable<StageData>().At(PlayIdx());
    NotePlay(record, "Practice", PlayIdx() + 1);
    NoteReward(record, row.Reward_type, row.Reward_count);
    return FromStage(row, "Training");
}

// Notes the index without adding 1, and fills gem and gold both, each looked up by the opponent's
// rank. Map ids count from 1, so the draw starts there.
InGameInfo Ladder(PlayEndInfo& record) {
    NotePlay(record, "Pvp", PlayIdx());
    record.get_gem = DataManager::Instance().GetPvpMatchReward(Challenged().rank, 1);
    record.get_gold = DataManager::Instance().GetPvpMatchReward2(Challenged().rank, 1);
    return FromSnapshot("PvP", SharedRandom().Range(1, kLadderMapCount + 1));
}

// The round counts from 0 and is recorded that way; only the title adds 1, so round 0 is shown as
// "Round1". The map comes from the round's row and stays the same on repeated calls.
InGameInfo SeriesRound(PlayEndInfo& record, const char* category) {
    const int round = Series().round;
    NotePlay(record, category, round);
    return FromSnapshot(FormatText("Round{0}", round + 1),
                        DataManagerQD::GetTable<UserMatchMapData>().At(round).MapIdx);
}

// The snapshot lists the units of all rounds in one row, kPositionCount for each. With three
// positions, round 1 takes the units 3, 4 and 5. Too short a list throws. The snapshot comes by
// value, so cutting it down leaves the stored one whole.
PvpInfo TeamOfRound(PvpInfo snapshot, int round) {
    std::vector<PvpUnitInfo> team;
    team.reserve(kPositionCount);
    for (int position = 0; position < kPositionCount; ++position) {
        team.push_back(snapshot.unitInfos.at(round * kPositionCount + position));
    }
    snapshot.unitInfos = std::move(team);
    return snapshot;
}

}  // namespace

InGameInfo InGameHelper::InGameInfo() {
    GameManager& manager = GameManager::Instance();
    PlayEndInfo& record = manager.game()->playEndInfo;
    const auto control = static_cast<size_t>(manager.localInfo.controll());
    // A control mode without a name here leaves control_type as it was.
    if (control < kControlNames.size()) record.control_type = kControlNames[control];

    switch (manager.PlayInGameType) {
        case eInGameType::STAGE: return Stage(record);
        case eInGameType::CHALLENGE: return Challenge(record);
        // The tutorial uses the first stage row whatever the play index, and notes no category,
        // stage or reward.
        case eInGameType::TUTORIAL_AUTO: return FromStage(DataManagerQD::GetTable<StageData>().At(0), "Tutorial_Auto");
        case eInGameType::MIRROR: return Mirror(record);
        case eInGameType::PRACTICE: return Practice(record);
        case eInGameType::PVP: return Ladder(record);
        case eInGameType::USERMATCH: return SeriesRound(record, "UserMatch");
        case eInGameType::PVP3: return SeriesRound(record, "Pvp3");
        // Gives an end score of 0 and map 0, which is no valid map id.
        default: return {};
    }
}

std::optional<PvpInfo> InGameHelper::OpponentSnapshot() {
    switch (GameManager::Instance().PlayInGameType) {
        // The ladder is played with one team, so round 0 takes the first three units.
        case eInGameType::PVP: return TeamOfRound(Challenged(), 0);
        case eInGameType::USERMATCH:
        case eInGameType::PVP3: return TeamOfRound(Series().otherPvpInfo, Series().round);
        default: return std::nullopt;
    }
}

std::string InGameHelper::UserTeamName() {
    const NetworkManager& network = NetworkManager::Instance();
    return network.isLogin ? network.NickName() : GString::Get("UI_TeamName");
}

}  // namespace InGame
