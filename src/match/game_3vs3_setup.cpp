/*
 * Fills a match with its data before play: who takes part, with which unit, stats and costume, and
 * the starting score, map, hp and blocking colliders. Setup reads one InGameInfo and hands it down
 * the steps, whose order matters. The teams are settled first because later steps walk them, and
 * stats must be in place before the team hp and the colliders that are computed from them. The
 * left team comes from the user's profile; the right one takes its stats and looks from an
 * opponent snapshot, a mirror of the user's team or the stage table, tried in that order.
 */
#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/data_manager.h"
#include "match/ball/trajectory.h"
#include "match/costume/costume.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/setup/in_game_helper.h"
#include "match/view/stadium.h"
#include "profile/match_info.h"
#include "profile/user_info.h"

namespace InGame {

namespace {

constexpr int kRewardHeadStart = 2;

// The lower jumps that the AI attacks from, each as a share of the one before.
constexpr std::array kLowerJumpShares{0.9f, 0.8f};

// The units that the user fields in this match, by position.
const std::vector<int>& UserTeam() {
    // The mode picks the list: by series round, by PlayStageIdx, or whatever GetTeamIdx gives.
    // UserUnitOf indexes the result by position number, so the place of an entry has to match the
    // position of its unit.
    const GameManager& manager = GameManager::Instance();
    UserInfo& profile = manager.userInfo();
    if (manager.PlayInGameType == eInGameType::USERMATCH) return profile.matchTeams.at(manager.MatchInfo->round);
    if (manager.PlayInGameType == eInGameType::PVP3) return profile.multiTeam.at(manager.PlayStageIdx);
    return profile.GetTeamIdx();
}

UserUnitInfo* UserUnitOf(const Human& human) {
    return GameManager::Instance().userInfo().GetUnitInfo(UserTeam().at(ToInt(human.ePositionType)));
}

const StageUnitData& StageUnitOf(const Human& human, const InGameInfo& info) {
    return DataManagerQD::GetTable<StageUnitData>().At(info.Team(human.ePositionType));
}

const PvpUnitInfo& SnapshotUnitOf(const Human& human, const PvpInfo& opponent) {
    return opponent.unitInfos.at(ToInt(human.ePositionType));
}

void PlayAs(Human& human, int unit, eGrade grade) {
    human.idx = unit;
    human.grade = grade;
}

void Dress(const Human& human, int unit, const std::optional<WearingCostumeInfo>& set) {
    human.Owner().GetInChildren<Costume>(Search::All)->SetCostume(unit, set);
}

// Only a list with exactly one entry for each part counts. For any other length the callers leave
// the worn parts aside and fall back to the base costume or to no set at all.
bool IsCompleteSet(const std::vector<int>& costume) { return std::ssize(costume) == ToInt(eCostumePartsType::Max); }

// The source is passed in as a function from stat type to value, so that profile, snapshot and
// stage data go through the same four assignments.
template <class StatOf>
void SetStats(Human& human, StatOf statOf) {
    human.atk = statOf(eStatusType::ATK);
    human.def = statOf(eStatusType::DEF);
    human.jmp = statOf(eStatusType::JMP);
    human.spd = statOf(eStatusType::SPD);
}

// Without a series the profile is asked with false and round 0, which is how the mirrored right
// team gets its stats.
void SetUserStats(Human& human, const MatchInfo* series) {
    SetStats(human, [&](eStatusType stat) {
        return GameManager::Instance().userInfo().GetTeamUnitStatus(human.ePositionType, stat, series != nullptr,
                                                                    series ? series->round : 0);
    });
}

void SetStageStats(Human& human, const InGameInfo& info) {
    const StageUnitData& row = StageUnitOf(human, info);
    // The order must follow the numbers of eStatusType, since the stat type serves as the index
    // below.
    const std::array stats{row.Stat_atk, row.Stat_def, row.Stat_jmp, row.Stat_spd};
    // TeamStat depends on the position alone, so all four stats rise by the same amount: a row
    // value of 50 with a TeamStat of 5 gives 55.
    SetStats(human, [&](eStatusType stat) { return stats.at(ToInt(stat)) + info.TeamStat(human.ePositionType); });
}

}  // namespace

void Game_3vs3::Setup() {
    const InGameInfo info = InGameHelper::InGameInfo();
    Setup_Info(info);
    Setup_Humans(info);
    ai_context->Setup();
    Setup_Score(info);
    Setup_Map(info);
    Setup_Costume(info);
    Setup_Status(info);
    Setup_BallDropList();
    Setup_Const();
    Setup_Hp();
    Setup_Collider();
}

void Game_3vs3::Setup_Info(const InGameInfo& info) {
    GameManager& manager = GameManager::Instance();
    // This step can switch automatic play on but not off: a flag that is already set stays,
    // whatever the local control setting says, and the automatic tutorial leaves it untouched.
    if (GameType() != eInGameType::TUTORIAL_AUTO && !manager.isAIMode) {
        manager.isAIMode = manager.localInfo.controll() == LocalInfo::kControllAi;
    }
    title = info.title;
    leftTeamName = InGameHelper::UserTeamName();
    rightTeamName = info.teamName;
}

void Game_3vs3::Setup_Humans(const InGameInfo& info) {
    // Everyone is switched off while both teams are still complete. Players dropped below are no
    // longer reached by Everyone, so they stay off when the rest are switched on again.
    for (Human* human : Everyone()) human->Owner().SetActive(false);

    Team fielded;
    for (const int unitIdx : UserTeam()) {
        const UserUnitInfo* unit = userInfo().GetUnitInfo(unitIdx);
        Human* human = unit ? PlayerAt(true, unit->positionType()) : nullptr;
        if (!human) continue;
        PlayAs(*human, unit->idx, unit->grade);
        fielded.emplace_back(human);
    }
    // Replaced only after the loop, because PlayerAt searches leftTeam for every unit. The new
    // team follows the order of the user's list, which matters because its first member is taken
    // for the user's own player.
    leftTeam = std::move(fielded);
    std::erase_if(rightTeam,
                  [&](const Human* human) { return info.Team(human->ePositionType) == InGameInfo::kNobody; });

    for (Human* human : Everyone()) human->Owner().SetActive(true);

    // Looked up after the erase, so null means that the opponent fields no WS and the challenge
    // row is not applied.
    Human* rightSpiker = PlayerAt(false, ePositionType::WS);
    if (GameType() == eInGameType::CHALLENGE && rightSpiker) {
        const ChallengeData& row = DataManagerQD::GetTable<ChallengeData>().At(GameManager::Instance().PlayStageIdx);
        PlayAs(*rightSpiker, row.Idx_0, row.Grade_0);
    }
}

void Game_3vs3::Setup_Score(const InGameInfo& info) {
    // With PlayStageReward set, a score1 of 0 starts the left team at 2.
    score = info.score1 + (GameManager::Instance().PlayStageReward ? kRewardHeadStart : 0);
    score2 = info.score2;
    endScore = info.endScore;
}

// Map ids count from 1 and stadium indexes from 0, so map 1 selects index 0.
void Game_3vs3::Setup_Map(const InGameInfo& info) { stadium->SetStadium(info.mapId - 1); }

void Game_3vs3::Setup_Costume(const InGameInfo& info) {
    GameManager::Instance().IsInGame = true;
    for (Human* human : leftTeam) {
        UserUnitInfo* unit = UserUnitOf(*human);
        if (unit) Dress(*human, unit->idx, IsCompleteSet(unit->costume) ? unit->cosInfo() : unit->cosBaseInfo());
    }

    const std::optional<PvpInfo> opponent = InGameHelper::OpponentSnapshot();
    for (Human* human : rightTeam) {
        // A snapshot wins over the game type. Setup_Status tests in the same order, and the two
        // must stay alike, or a player would look like one unit and have the stats of another.
        if (opponent) {
            const PvpUnitInfo& unit = SnapshotUnitOf(*human, *opponent);
            PlayAs(*human, unit.unitIdx, unit.grade);
            Dress(*human, unit.unitIdx,
                  IsCompleteSet(unit.costume) ? std::optional(KtUtil::CosInfoByPvpUnitInfo(unit)) : std::nullopt);
        } else if (GameType() == eInGameType::MIRROR) {
            // Chosen by this player's own position, so each mirrored player copies the user's unit
            // that plays opposite in the same role.
            UserUnitInfo& unit = *UserUnitOf(*human);
            PlayAs(*human, unit.idx, unit.grade);
            Dress(*human, unit.idx, unit.cosInfo());
        } else {
            // The stage's figure number names both the figure and its base costume. Unlike the
            // branches above, this one leaves idx and grade alone, so the values that Setup_Humans
            // gave a challenge's WS survive.
            const int figure = StageUnitOf(*human, info).CostumeSet;
            WearingCostumeInfo set;
            set.SetBaseCostumeInfo(figure);
            Dress(*human, figure, set);
        }
    }
}

void Game_3vs3::Setup_Status(const InGameInfo& info) {
    for (Human* human : leftTeam) SetUserStats(*human, GameManager::Instance().MatchInfo.get());

    const std::optional<PvpInfo> opponent = InGameHelper::OpponentSnapshot();
    for (Human* human : rightTeam) {
        if (opponent) {
            const PvpUnitInfo& unit = SnapshotUnitOf(*human, *opponent);
            SetStats(*human, [&](eStatusType stat) { return unit.status.at(ToInt(stat)); });
        } else if (GameType() == eInGameType::MIRROR) {
            SetUserStats(*human, nullptr);
        } else {
            SetStageStats(*human, info);
        }
    }
}

// Lets the prediction answer where the ball passes each player's spike heights.
void Game_3vs3::Setup_BallDropList() {
    for (const Human* human : Everyone()) {
        float jump = AI_Context::CalcJumpMaxProperties(*human).height;
        trajectory().SetBallDrop(jump + human->spikeOffset.y, 0);
        // Each share applies to the height just reached, not to the maximum. If the calculation
        // reaches just what it is asked for, a full jump of 5 gives 4.5 and then 3.6, and
        // spikeOffset.y is added to each only when it is registered.
        for (const float share : kLowerJumpShares) {
            jump = AI_Context::CalcJumpSpecifyProperties(*human, share * jump).height;
            trajectory().SetBallDrop(jump + human->spikeOffset.y, 0);
        }
    }
}

void Game_3vs3::Setup_Const() {
    using enum eBallPhysicsDataKey;
    // Emptied first, so that a repeated setup does not list the keys twice.
    strikeWinTypes.clear();
    for (const auto& [first, last] : {std::pair{SPIKE_NORMAL_LV1, SPIKE_NORMAL_LV15},
                                      {SPIKE_NET_LV1, SPIKE_NET_LV10},
                                      {SERVE_JUMP_SPIKE_LV1, SERVE_JUMP_SPIKE_LV10},
                                      {BLOCKING_LV3, BLOCKING_LV3}}) {
        // Walks the enum by number with both ends included, so the levels of a range must be
        // declared one after another. BLOCKING_LV3 is a range of one.
        for (int key = ToInt(first); key <= ToInt(last); ++key) strikeWinTypes.push_back(eBallPhysicsDataKey{key});
    }
}

void Game_3vs3::Setup_Hp() {
    for (const bool isLeft : {true, false}) {
        const Human* setter = PlayerAt(isLeft, ePositionType::S);
        // The setter's jmp fixes the team's maximum, and the team starts full. A side without a
        // setter keeps the hp values it has.
        if (setter) FillHp(isLeft, DataManager::Instance().StatJumpTeamHpMaxData(setter->jmp));
    }
}

void Game_3vs3::Setup_Collider() {
    for (const bool isLeft : {true, false}) {
        const Human* blocker = PlayerAt(isLeft, ePositionType::MB);
        if (!blocker) continue;
        // Only the MB's colliders are resized, from its def; the other positions keep theirs.
        const DataManager::BlockSize size = DataManager::Instance().BlockingColliderData(blocker->def);
        blocker->colliderController->blockingHandCollider->radius = size.handRadius;
        blocker->colliderController->blockingBodyCollider->size = {size.bodyWidth, size.bodyHeight};
    }
}

}  // namespace InGame
