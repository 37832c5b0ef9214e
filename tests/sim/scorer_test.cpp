#include "sim/scorer.h"

#include "support/match_test.h"

using namespace InGame;
using enum eHumanAction;

namespace {

class ScorerTest : public MatchTest {
protected:
    void SetUp() override {
        StartMatch();
        // Far enough apart that nobody stands on anybody.
        for (const bool isLeft : {true, false}) {
            float x = 2;
            for (const Ref<Human>& human : Match().TeamOf(isLeft)) {
                human->Owner().SetLocalPosition({isLeft ? -x : x, 0});
                x += 3;
            }
        }
        scorer.emplace(Match(), tally);
    }

    // The attacker hits from there, with the ball at its hand.
    void Attack(Human& attacker, float x) {
        attacker.SetLocalX(x);
        OpenRally(*Match().TeamOf(attacker.isLeftTeam).at(2), 2);
        Throw(attacker.Owner().Position() + attacker.spikeOffset, {});
        Touch(attacker, JUMP_SPIKE_ATK);
    }

    static void Lift(Human& human, float height) { human.Owner().SetLocalPosition({human.LocalPosition().x, height}); }

    sim::Tally tally;
    std::optional<sim::Scorer> scorer;
};

TEST_F(ScorerTest, CrowdingIsTheShareOfPlayInWhichTeamMatesStandOnEachOther) {
    Left(ePositionType::MB).SetLocalX(Left(ePositionType::WS).LocalPosition().x - 0.2f);
    scorer->Watch(1);
    EXPECT_EQ(tally.playSeconds, 0) << "the serve is not yet in play";

    Attack(Right(ePositionType::WS), 3.5f);
    scorer->Watch(1);
    Left(ePositionType::MB).SetLocalX(-12);
    scorer->Watch(3);
    EXPECT_NEAR(tally.Crowding(), 0.25, 1e-6);
}

TEST_F(ScorerTest, AFrontAttackCountsABlockJumpOfAFrontDefenderUpWithinHalfASecond) {
    struct Case {
        float attackerX;
        float defenderX;
        float upAfter;  // seconds after the hit; below 0 never
        int frontAttacks;
        int blockJumps;
    };
    for (const Case& c : std::vector<Case>{
             {-1.5f, 0.8f, 0, 1, 1},
             {-1.5f, 0.8f, 0.3f, 1, 1},
             {-1.5f, 0.8f, 0.8f, 1, 0},
             {-1.5f, 0.8f, -1, 1, 0},
             {-1.5f, 9, 0, 1, 0},
             {-9, 0.8f, 0, 0, 0},
         }) {
        tally = {};
        Human& defender = Right(ePositionType::MB);
        defender.Owner().SetLocalPosition({c.defenderX, 0});
        if (c.upAfter == 0) Lift(defender, 0.5f);
        Attack(Left(ePositionType::WS), c.attackerX);
        for (float seconds = 0.1f; seconds < 1; seconds += 0.1f) {
            if (c.upAfter > 0 && seconds >= c.upAfter) Lift(defender, 0.5f);
            scorer->Watch(0.1f);
        }
        Lift(defender, 0);
        EXPECT_EQ(tally.frontAttacks, c.frontAttacks) << c.attackerX << " " << c.defenderX << " " << c.upAfter;
        EXPECT_EQ(tally.blockJumps, c.blockJumps) << c.attackerX << " " << c.defenderX << " " << c.upAfter;
    }
}

TEST_F(ScorerTest, AnAttackErrorIsAnAttackThatLosesTheRallyOrABlockThatPutsTheBallOut) {
    struct Case {
        bool isBlock;
        float landX;  // for the left team's attacker
        int errors;
    };
    for (const Case& c : std::vector<Case>{
             {false, 20, 1},  // long
             {false, -4, 1},  // into the net and back
             {false, 8, 0},   // a kill
             {true, 20, 1},   // blocked out behind the blocker
             {true, 8, 0},    // tooled into the court: the attacker's point
             {true, -8, 0},   // blocked down
             {true, -20, 1},  // blocked out on the attacker's side
         }) {
        tally = {};
        Attack(Left(ePositionType::WS), -2);
        if (c.isBlock) Touch(Right(ePositionType::MB), BLOCKING);
        Land(c.landX);
        EXPECT_EQ(tally.attackErrors, c.errors) << c.isBlock << " " << c.landX;
        AwaitServe();
    }
}

TEST_F(ScorerTest, AServeMissIsAServeThatLosesThePointUntouched) {
    struct Case {
        float landX;  // for the left team's server
        int misses;
    };
    for (const Case& c : std::vector<Case>{
             {-2, 1},  // into the net
             {20, 1},  // long, which the match calls an attack out
             {10, 0},  // an ace
         }) {
        tally = {};
        Human& server = Left(ePositionType::WS);
        OpenRally(server, 0);
        Match().serveHuman = &server;
        Touch(server, SERVE_UNDER);
        Land(c.landX);
        EXPECT_EQ(tally.serveMisses, c.misses) << c.landX;
        EXPECT_EQ(tally.attackErrors, 0) << c.landX;
        AwaitServe();
    }
}

}  // namespace
