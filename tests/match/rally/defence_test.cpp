/*
 * Works out the quality of a dig from the levels of attacker and defender, and what the dig does
 * to the ball and to the team's HP. The constructor replaces the odds table so that each row can
 * give one result, Attack sets up levels, HP and the incoming ball, and Dig makes the touch and
 * reads the quality from the request that the touch has queued. Attack must come before each Dig,
 * because it also clears the queue and resets the HP.
 */
#include "support/match_test.h"

namespace {

using namespace InGame;
using enum eHumanAction;
using Key = eBallPhysicsDataKey;

// Doubles as a marker: a ball that still has exactly this velocity was not dug up.
constexpr Vec2 kIncoming{-20, -10};

// The odds leave nothing to chance: for a fresh team, a lead of n levels gives quality n + 1.
class DefenceTest : public MatchTest {
protected:
    // A lead of four finds a row whose rates are all zero; a lead of five finds no row.
    static constexpr int kNoOdds = 4;
    static constexpr int kNoRow = 5;

    DefenceTest() {
        // The last two rows serve a tired team at a lead of zero: HpType 1 turns quality 1 into 2,
        // and HpType 2 turns it into 3.
        UseTable<StatDefRateData>({
            {.CompMin = 0, .CompMax = 0, .ReceiveBall1_Lv1_Rate = 1, .SlidingDamage = 22},
            {.CompMin = 1, .CompMax = 1, .ReceiveBall1_Lv2_Rate = 1},
            {.CompMin = 2, .CompMax = 2, .ReceiveBall1_Lv3_Rate = 1},
            {.CompMin = 3, .CompMax = 3, .Receive_Out = 1},
            {.CompMin = kNoOdds, .CompMax = kNoOdds},
            {.HpType = 1, .ReceiveBall1_Lv2_Rate = 1},
            {.HpType = 2, .ReceiveBall1_Lv3_Rate = 1},
        });
        UseTable<TechniqueInfo>({{.idx = 1, .AddIdx = 2}});
        StartMatch();
        Right().techniqueIdx = -1;
    }

    // The right spiker has just sent the ball to a defender who is so many levels ahead of it.
    void Attack(int levelsAhead, bool isSpike = true, float hp = 100) {
        // Takes the lowest status of the defence row that lies so many rows past the attacker's
        // own.
        Left().def = DataManagerQD::GetTable<StatDefenseData>().At(Right().AttackRow().idx + levelsAhead).StatusMin;
        Left().ClearStackAction();
        OpenRally(Right());
        Match().FillHp(true, 100);
        Match().SetHp(hp);
        Match().isSpike = isSpike;
        Throw({-9, 1}, kIncoming);
    }

    // Answers the quality.
    int Dig() {
        Touch(Left(), RECEIVE);
        // Read before any step runs, while the answer is still waiting in the queue.
        const ActionRequest& request = Left().StackActionList().at(0);
        EXPECT_EQ(request.action, RECEIVE_END);
        return static_cast<int>(request.values[0]);
    }
};

TEST_F(DefenceTest, QualityDecidesTheFlightAndTheDrain) {
    const struct {
        int quality;
        Key key;
        bool isDugUp;
        float hpAfterSpike;
        float hpOtherwise;
    } cases[] = {
        {1, Key::RECEIVE_BALL1_LV1, true, 80, 95},
        {2, Key::RECEIVE_BALL1_LV2, false, 60, 90},
        {3, Key::RECEIVE_BALL1_LV3, true, 50, 85},
        {4, Key::Max, false, 100, 100},
    };
    for (const auto& expected : cases) {
        for (const bool isSpike : {true, false}) {
            Attack(expected.quality - 1, isSpike);
            EXPECT_EQ(Dig(), expected.quality);
            EXPECT_EQ(Match().lastActionType, expected.key);
            EXPECT_EQ(Ball().isUpBall, expected.isDugUp);
            // Quality 2 has a key and a drain of its own, but leaves the ball's flight as it was,
            // like a miss.
            EXPECT_EQ(Ball().rb->Velocity() != kIncoming, expected.isDugUp);
            EXPECT_EQ(Match().hp(), isSpike ? expected.hpAfterSpike : expected.hpOtherwise);
        }
    }
}

TEST_F(DefenceTest, ATiredTeamRollsOnWorseOddsAndKeepsOneHp) {
    // Both limits belong to the better side: 70 still rolls as fresh and 30 as half tired.
    for (const auto& [hp, quality] : {std::pair{70.0f, 1}, {69.0f, 2}, {30.0f, 2}, {29.0f, 3}}) {
        Attack(0, true, hp);
        EXPECT_EQ(Dig(), quality) << hp;
    }
    // The last dig had quality 3, which drains 50 from 29; the result stops at 1.
    EXPECT_EQ(Match().hp(), 1);
}

TEST_F(DefenceTest, ATechniqueRaisesTheAttackAndASkillShotOverpowers) {
    Attack(2);
    Right().techniqueIdx = 1;
    // The technique adds two attack levels, so the lead of 2 shrinks to 0 and the quality from 3
    // to 1.
    EXPECT_EQ(Dig(), 1);

    Attack(2);
    Ball().skillStep = eSkillStep::BEGIN;
    // Neither the 3 of the plain lead nor the 1 with the technique: a skill shot sets the quality
    // without the roll, and the dig ends the skill.
    EXPECT_EQ(Dig(), 2);
    EXPECT_EQ(Ball().skillStep, eSkillStep::END);
}

TEST_F(DefenceTest, WithNothingToRollTheDigIsCleanAndFree) {
    // The last two start from a lead of 3, which would be a miss, and take away the opposing
    // attacker: nobody touched last, or a team mate did.
    const std::function<void()> cases[] = {
        [&] { Attack(kNoOdds); },
        [&] { Attack(kNoRow); },
        [&] { Attack(3), Match().lastTouchHuman = nullptr; },
        [&] { Attack(3), OpenRally(Left(ePositionType::MB), 1); },
    };
    for (const auto& prepare : cases) {
        prepare();
        EXPECT_EQ(Dig(), 1);
        EXPECT_EQ(Match().hp(), 100);
    }
}

TEST_F(DefenceTest, OnlyASlideOfTheAiAtASpikeDrains) {
    const auto hpAfterSlide = [&](int levelsAhead, bool isSpike) {
        Attack(levelsAhead, isSpike);
        Touch(Left(), SLIDING);
        return Match().hp();
    };
    // The row's SlidingDamage of 22 comes off the full 100.
    EXPECT_EQ(hpAfterSlide(0, true), 78);
    EXPECT_EQ(hpAfterSlide(0, false), 100);
    EXPECT_EQ(hpAfterSlide(kNoRow, true), 100);
    // From here on the defender is the player set as PlayerAuto, whose slide costs nothing.
    Match().PlayerAuto = &Left();
    EXPECT_EQ(hpAfterSlide(0, true), 100);
}

}  // namespace
