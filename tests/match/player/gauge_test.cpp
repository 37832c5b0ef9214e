/*
 * Fills and spends a player's skill gauge by spikes, by time and by a supporter. The left player
 * takes on the unit and grade of the first skill row, and the gauge methods are called directly
 * instead of through a rally.
 */
#include "data/data_manager_qd.h"
#include "match/bare_court_test.h"

namespace InGame {
namespace {

class SkillGaugeTest : public BareCourtTest {
protected:
    SkillGaugeTest() {
        // The reference declared below is already bound, as member initializers run before this
        // body.
        left->idx = skill.UnitIdx;
        left->grade = skill.Grade;
    }

    void Spike(bool isOnlyGauge = false) {
        // SkillProcess looks for a playing spike; the action stays set after the call.
        left->playingActionDic.Set(eHumanAction::JUMP_SPIKE_ATK, {});
        left->SkillProcess(*ball, isOnlyGauge);
    }

    const SkillData& skill = DataManagerQD::GetTable<SkillData>().At(0);
};

TEST_F(SkillGaugeTest, SpikesFillTheGaugeAndTheNextOneStartsTheSkill) {
    left->SkillProcess(*ball, false);
    EXPECT_EQ(left->skillGuage, 0) << "only a spike counts";
    Spike();
    EXPECT_EQ(left->skillGuage, skill.Gauge);

    // Three ways to leave a full gauge unspent: the spike that fills it, a call for the gauge
    // alone, and a ball whose skill step is END. The sum stops at 1.
    left->skillGuage = 0.99f;
    Spike();
    Spike(true);
    ball->skillStep = eSkillStep::END;
    Spike();
    EXPECT_EQ(left->skillGuage, 1);
    EXPECT_FALSE(ball->skillHuman);

    // With no skill shot on the ball, the full gauge starts one and drops to zero.
    ball->skillStep = eSkillStep::Max;
    Spike();
    EXPECT_EQ(left->skillGuage, 0);
    EXPECT_EQ(ball->skillStep, eSkillStep::BEGIN);
    EXPECT_EQ(ball->skillData, &skill);
    EXPECT_EQ(ball->skillHuman, left);
    EXPECT_TRUE(ball->isLeftTeamATK);
}

TEST_F(SkillGaugeTest, TimeFillsOnlyTheGaugeOfAPlayerWithASkill) {
    Steps();
    for (int step = 0; step < 500; ++step) {
        left->UpdateSkillGuagePerSec();
        right->UpdateSkillGuagePerSec();
    }
    // 500 calls add 0.2, so one call adds 0.0004.
    EXPECT_NEAR(left->skillGuage, 0.2f, 1e-3f);
    EXPECT_EQ(right->skillGuage, 0);
}

TEST_F(SkillGaugeTest, ASupporterFeedsItsTeamsFirstPlayerExceptInTheFirstTutorial) {
    const SkillSupportGuageData& support = DataManagerQD::GetTable<SkillSupportGuageData>().At(0);
    right->idx = support.UnitIdx;
    right->grade = support.Grade;
    // Moved to the left team, so that its support goes to the left player.
    right->isLeftTeam = true;
    right->SkillSuportProcess();
    EXPECT_EQ(left->skillGuage, support.Ratio);

    Game().PlayInGameType = eInGameType::TUTORIAL_AUTO;
    right->SkillSuportProcess();
    // In this mode the player's own spike adds nothing either.
    Spike();
    EXPECT_EQ(left->skillGuage, support.Ratio);
}

}  // namespace
}  // namespace InGame
