/*
 * Rates a receive and charges the team hp for receives and slides. A receive draws its quality
 * from odds that depend on the gap between the two levels; the tutorial and a finishing skill may
 * then replace it, and the cost follows the final quality. A slide draws nothing and takes its
 * damage straight from the same table.
 */
#include "match/rally/defence.h"

#include <array>
#include <optional>

#include "app/game_manager.h"
#include "app/kt_util.h"
#include "data/data_manager.h"
#include "match/ball/ball.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human.h"

namespace InGame {

namespace {

// By quality.
constexpr std::array<float, 4> kSpikeDrain{20, 40, 50, 0};
// The index is the quality less one: a `Scrambled` receive, 3, costs 50 after a spike and 15 after
// anything else.
constexpr std::array<float, 4> kOtherDrain{5, 10, 15, 0};

template <class Row>
const Row* RowWithIdx(int idx) {
    return DataManagerQD::GetTable<Row>().FindIf([idx](const Row& row) { return row.idx == idx; });
}

const StatDefRateData* RatesOf(const GameTemplate_VsMode& mode, const Human& defender, const StatAttackData& attack) {
    // A defence row of 12 against an attack row of 10 gives 2; a negative number means that the
    // attacker is ahead.
    const int levelsAhead = defender.DefenseRow().idx - attack.idx;
    return DataManager::Instance().GetStatDefRateData(levelsAhead, mode.HpType(defender.isLeftTeam));
}

// Nothing without an attacker, or without odds for the two levels.
std::optional<ReceiveQuality> Roll(const GameTemplate_VsMode& mode, const Touch& touch) {
    if (!touch.previous) return std::nullopt;
    const StatDefRateData* rates = RatesOf(mode, touch.human, AttackRowWithTechnique(*touch.previous));
    if (!rates) return std::nullopt;

    // The order must match `ReceiveQuality`, because the drawn index plus one becomes the quality:
    // index 0 is `Clean` and index 3 is `Missed`.
    const std::array weights{rates->ReceiveBall1_Lv1_Rate, rates->ReceiveBall1_Lv2_Rate, rates->ReceiveBall1_Lv3_Rate,
                             rates->Receive_Out};
    const int drawn = KtUtil::GetRate(weights);
    if (drawn < 0) return std::nullopt;
    return static_cast<ReceiveQuality>(drawn + 1);
}

}  // namespace

const StatAttackData& AttackRowWithTechnique(const Human& attacker) {
    const StatAttackData& row = attacker.AttackRow();
    const auto* technique = RowWithIdx<TechniqueInfo>(attacker.techniqueIdx);
    const auto* raised = technique ? RowWithIdx<StatAttackData>(row.idx + technique->AddIdx) : nullptr;
    // An `AddIdx` of 2 on row 10 asks for row 12; if there is none, the attacker keeps row 10.
    return raised ? *raised : row;
}

ReceiveQuality JudgeReceive(GameTemplate_VsMode& mode, const Touch& touch) {
    const Human& receiver = touch.human;
    // Later touches make no roll, so they start as `Clean` and cost no hp even if the quality is
    // replaced below.
    const std::optional<ReceiveQuality> rolled = mode.ballCount > 1 ? std::nullopt : Roll(mode, touch);

    ReceiveQuality quality = rolled.value_or(ReceiveQuality::Clean);
    if (GameManager::Instance().PlayInGameType == eInGameType::TUTORIAL_AUTO) {
        quality = &receiver == mode.PlayerAuto ? ReceiveQuality::Clean : ReceiveQuality::Overpowered;
    }
    if (mode.ball().skillStep == eSkillStep::END) quality = ReceiveQuality::Overpowered;

    // A roll exists only if there was a previous toucher, so `previous` can be read here. A ball
    // from a team mate costs nothing.
    if (rolled && touch.previous->isLeftTeam != receiver.isLeftTeam) {
        const auto& drain = touch.wasSpike ? kSpikeDrain : kOtherDrain;
        mode.AddHp(receiver.isLeftTeam, -drain.at(static_cast<size_t>(quality) - 1));
    }
    return quality;
}

void JudgeSlide(GameTemplate_VsMode& mode, const Touch& touch) {
    const Human& slider = touch.human;
    // The first player on the left is spared only in a mode that has a `player` or a `PlayerAuto`.
    const bool isUsers = (mode.player || mode.PlayerAuto) && &slider == mode.leftTeam.at(0);
    if (!touch.wasSpike || !touch.previous || isUsers) return;

    if (const StatDefRateData* rates = RatesOf(mode, slider, touch.previous->AttackRow())) {
        mode.AddHp(slider.isLeftTeam, static_cast<float>(-rates->SlidingDamage));
    }
}

}  // namespace InGame
