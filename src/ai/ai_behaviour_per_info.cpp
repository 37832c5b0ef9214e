/*
 * Loads a player's chances from the source that fits the match, and turns the sliding chance into
 * a yes or no. The four setups differ in their lookup by rate type, which they hand to Fill to
 * assign the fields. UpdateFlag works from the loaded SlidingPer and, during a match, from human,
 * so both must be set before it rolls.
 */
#include "ai/ai_behaviour_per_info.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager_qd.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human.h"
#include "match/setup/in_game_helper.h"
#include "profile/match_info.h"
#include "profile/user_info.h"

namespace InGame {

template <class RateOf>
void AI_Behaviour_Per_Info::Fill(RateOf rateOf) {
    SpikeServePer = rateOf(eAiRateType::SPIKE_SERVE);
    SlidingPer = rateOf(eAiRateType::SLIDING);
    DirectKillPer = rateOf(eAiRateType::DIRECT_ATK);
    BlockingPer = rateOf(eAiRateType::BLOCKING);
    // PAINT feeds the decoy jump and PAINT_ATK the feint; swapping these look-alikes would still
    // compile.
    FakePer = rateOf(eAiRateType::PAINT);
    PaintAtkPer = rateOf(eAiRateType::PAINT_ATK);
    DoubleATKPer = rateOf(eAiRateType::DOUBLE_ATK);
    QuickPer = rateOf(eAiRateType::FAST_ATK);
    JumpTossPer = rateOf(eAiRateType::JUMPTOSS);
    BackAtkPer = rateOf(eAiRateType::BACK_ATK);
}

void AI_Behaviour_Per_Info::Setup_For_UnitAiRateData(ePositionType position) {
    const GameManager& manager = GameManager::Instance();
    const MatchInfo* series = manager.MatchInfo.get();
    Fill([&](eAiRateType type) {
        return manager.userInfo().GetTeamUnitAiRate(position, type, series != nullptr, series ? series->round : 0);
    });
}

void AI_Behaviour_Per_Info::Setup_For_PvpUnitInfo(ePositionType position) {
    const std::vector<float> rates = InGameHelper::OpponentSnapshot().value().unitInfos.at(ToInt(position)).rate;
    Fill([&](eAiRateType type) { return rates.at(ToInt(type)); });
}

void AI_Behaviour_Per_Info::Setup_For_UserMatchPvpUnitInfo(ePositionType position) {
    const MatchInfo& series = *GameManager::Instance().MatchInfo;
    // The opponent's units lie round after round in one list. With three positions, position 1 in
    // round 2 is entry 1 + 3 * 2 = 7.
    const PvpUnitInfo& unit = series.otherPvpInfo.unitInfos.at(ToInt(position) + kPositionCount * series.round);
    Fill([&](eAiRateType type) { return unit.rate.at(ToInt(type)); });
}

void AI_Behaviour_Per_Info::Setup_For_InfoGameInfo(ePositionType position) {
    const int key = position == ePositionType::Max ? 0 : InGameHelper::InGameInfo().Team(position);
    const StageUnitData& unit = DataManagerQD::GetTable<StageUnitData>().At(key);
    const AiRateData& rates = DataManagerQD::GetTable<AiRateData>().At(unit.AiRateIdx);
    Fill([&](eAiRateType type) { return rates.Rate(type); });
}

void AI_Behaviour_Per_Info::UpdateFlag() {
    float chance = SlidingPer;
    if (const GameTemplate_VsMode* game = GameManager::Instance().game_VsMode()) {
        const float hp = human->isLeftTeam ? game->hp() : game->hp2();
        const auto covers = [hp](const SlidingInfo& row) { return row.Hp >= hp; };
        // A Down of 0.25 turns a chance of 0.4 into 0.3, and one above 1 is cut off at 0. With no
        // matching row the chance stays as loaded.
        if (const SlidingInfo* tiredness = DataManagerQD::GetTable<SlidingInfo>().FindIf(covers))
            chance = std::max(chance * (1 - tiredness->Down), 0.0f);
    }
    // A roll of exactly 0 would pass even a chance of 0, so a player whose own chance is 0 is
    // excluded here.
    mayDive = chance >= SharedRandom().Value() && SlidingPer != 0;
}

}  // namespace InGame
