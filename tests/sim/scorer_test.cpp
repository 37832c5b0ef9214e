/*
 * Checks the statistics that a scorer gathers from a match, by staging single touches and landings
 * and reading the tally afterwards. The tally is fed in two ways: touches and points count as the
 * match reports them, while Watch adds the seconds it is given to shares such as crowding, judged
 * by where the players stand at that moment. So a test places the players first and watches after.
 * A staged rally opens with Attack or a serve, ends with Land, and needs AwaitServe before the
 * next one. The table tests clear the tally for each case while the scorer stays the same.
 */
#include "sim/scorer.h"

#include <nlohmann/json.hpp>

#include "engine/skeleton/skeleton_view.h"
#include "sim/drawn_body.h"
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
            // The left team stands at -2, -5, -8 and so on, the right team at the mirrored places.
            float x = 2;
            for (const Ref<Human>& human : Match().TeamOf(isLeft)) {
                human->Owner().SetLocalPosition({isLeft ? -x : x, 0});
                x += 3;
            }
        }
        // The scorer takes the running match, so it can only be made after StartMatch; hence the
        // optional.
        scorer.emplace(Match(), tally);
    }

    // The attacker hits from there, with the ball at its hand.
    void Attack(Human& attacker, float x) {
        attacker.SetLocalX(x);
        // OpenRally clears the server and throws the ball far up, so the ball is brought to the
        // hand only after it. The count of 2 leaves the attacker the third touch, and with no
        // server set the hit is not taken for a serve.
        OpenRally(*Match().TeamOf(attacker.isLeftTeam).at(2), 2);
        Throw(attacker.Owner().Position() + attacker.spikeOffset, {});
        Touch(attacker, JUMP_SPIKE_ATK);
    }

    // Keeps the place along the court and changes only the height; 0 puts the player back on the
    // floor.
    static void Lift(Human& human, float height) { human.Owner().SetLocalPosition({human.LocalPosition().x, height}); }

    // Declared before the scorer, which writes to it, so that it is destroyed after the scorer.
    sim::Tally tally;
    std::optional<sim::Scorer> scorer;
};

TEST_F(ScorerTest, CrowdingIsTheShareOfPlayInWhichTeamMatesStandOnEachOther) {
    Left(ePositionType::MB).SetLocalX(Left(ePositionType::WS).LocalPosition().x - 0.2f);
    scorer->Watch(1);
    EXPECT_EQ(tally.playSeconds, 0) << "the serve is not yet in play";

    // One crowded second out of 1 + 3 gives 0.25. Had the second before the attack counted as
    // well, the share would be 2 / 5.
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
        // Zero means up before the hit, so a jump already under way when the ball is struck counts
        // too.
        if (c.upAfter == 0) Lift(defender, 0.5f);
        Attack(Left(ePositionType::WS), c.attackerX);
        // Small steps let the scorer see when the defender leaves the floor: up at 0.3 s is inside
        // the half second, up at 0.8 s is too late. An attack from -9 is no front attack, so even
        // a defender who is up at the hit adds no block jump.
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
        // The attack leaves from -2, so a positive landing is on the blocker's side. After a
        // block, 20 and -20 are both out and give an error, while 8 and -8 are in court and give
        // none.
        Attack(Left(ePositionType::WS), -2);
        if (c.isBlock) Touch(Right(ePositionType::MB), BLOCKING);
        Land(c.landX);
        EXPECT_EQ(tally.attackErrors, c.errors) << c.isBlock << " " << c.landX;
        // The match must be done with this point and back at a serve before the next case can open
        // a rally.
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
        // Set after OpenRally, which clears the server.
        Match().serveHuman = &server;
        Touch(server, SERVE_UNDER);
        Land(c.landX);
        EXPECT_EQ(tally.serveMisses, c.misses) << c.landX;
        // A serve that misses must not be counted a second time as an attack error, not even the
        // long one.
        EXPECT_EQ(tally.attackErrors, 0) << c.landX;
        AwaitServe();
    }
}

TEST_F(ScorerTest, APointEndsAsTheTouchesBeforeItTell) {
    using enum sim::eEnding;
    struct Case {
        const char* story;
        std::vector<std::pair<ePositionType, eHumanAction>> rightTouches;  // after the left team's serve or attack
        bool isServe;
        float landX;
        sim::eEnding ending;
    };
    using P = ePositionType;
    for (const Case& c : std::vector<Case>{
             {"an untouched serve in court", {}, true, 10, ace},
             {"a serve into the net", {}, true, -2, serve_error},
             {"a long serve", {}, true, 20, serve_error},
             {"a dug serve that drops", {{P::WS, RECEIVE}}, true, 10, receive_error},
             {"a dug serve that flies out", {{P::WS, RECEIVE}}, true, -20, receive_error},
             {"an attack in court", {}, false, 8, kill},
             {"an attack dug out", {{P::WS, RECEIVE}}, false, 20, kill},
             {"an attack off the block and out", {{P::MB, BLOCKING}}, false, 20, kill},
             {"an attack blocked down", {{P::MB, BLOCKING}}, false, -8, block},
             {"an attack long", {}, false, 20, attack_error},
             {"an attack into the net", {}, false, -4, attack_error},
             {"a dig set out", {{P::WS, RECEIVE}, {P::S, TOSS}}, false, 20, touch_out},
             {"a dig set into the other court", {{P::WS, RECEIVE}, {P::S, TOSS}}, false, -8, other},
         }) {
        tally = {};
        if (c.isServe) {
            Human& server = Left(ePositionType::WS);
            OpenRally(server, 0);
            Match().serveHuman = &server;
            Touch(server, SERVE_UNDER);
        } else {
            Attack(Left(ePositionType::WS), -2);
        }
        // The touches are played in list order, and the landing alone does not decide the ending:
        // at 20 an untouched attack is an attack_error, after a dig or a block it is a kill, and
        // after a dig and a set it is a touch_out.
        for (const auto& [position, action] : c.rightTouches) Touch(Right(position), action);
        Land(c.landX);
        EXPECT_EQ(tally.points, 1) << c.story;
        EXPECT_EQ(tally.endings[c.ending], 1) << c.story;
        AwaitServe();
    }
}

// Both points go into one tally, so each of the two endings has a share of 0.5. The report also
// lists the endings that did not occur, which is why its size must equal that of the enum.
TEST_F(ScorerTest, EndingsAreSharesOfAllPoints) {
    Attack(Left(ePositionType::WS), -2);
    Land(8);
    AwaitServe();
    Attack(Left(ePositionType::WS), -2);
    Land(20);
    AwaitServe();
    const nlohmann::json endings = nlohmann::json::parse(tally.Report())["endings"];
    EXPECT_EQ(endings["kill"], 0.5);
    EXPECT_EQ(endings["attack_error"], 0.5);
    double sum = 0;
    for (const auto& [name, share] : endings.items()) sum += share.get<double>();
    EXPECT_DOUBLE_EQ(sum, 1);
    EXPECT_EQ(endings.size(), MembersOf<sim::eEnding>().size());
}

// Crowding measures bodies by their centres; a drawn athlete reaches further, with its arms, hair and rim.
TEST_F(ScorerTest, OverlapCountsTeamMatesWhoseFiguresCoverEachOther) {
    // The attack puts the ball in play, since Watch adds no play time before the serve. Its
    // attacker then moves off to 12, clear of his own team-mates, so that only the left pair can
    // overlap.
    Attack(Right(ePositionType::WS), 3.5f);
    Right(ePositionType::WS).SetLocalX(12);
    Human& spiker = Left(ePositionType::WS);
    Human& middle = Left(ePositionType::MB);
    spiker.SetLocalX(-14);
    middle.SetLocalX(-2);
    const Rect alone = sim::DrawnBounds(spiker);
    ASSERT_FALSE(alone.Empty());
    EXPECT_GT(alone.Size().x, 0.8f) << "wider than the collider";
    EXPECT_GT(alone.Size().y, 2.4f) << "as tall as the figure";
    EXPECT_LT(alone.min.x, -14);
    EXPECT_GT(alone.max.x, -14);

    // Distances are shares of the measured width, so the cases hold if the figure is redrawn. Two
    // boxes of one width, 0.9 of it apart, would still share a tenth, and yet that must not count:
    // a slight touch of the edges is no overlap, while sharing 0.4 of the width is.
    const float width = alone.Size().x;
    struct Case {
        float apart;  // as a share of the figure's width
        bool isOverlapping;
    };
    for (const Case& c : std::vector<Case>{{0.3f, true}, {0.6f, true}, {0.9f, false}, {1.5f, false}}) {
        tally = {};
        middle.SetLocalX(-14 + c.apart * width);
        scorer->Watch(1);
        EXPECT_EQ(tally.overlapSeconds > 0, c.isOverlapping) << c.apart;
        EXPECT_EQ(sim::IsAnyTeamOverlapping(Match()), c.isOverlapping) << c.apart;
    }
    // A figure in the air does not cover one on the floor, however near along the court.
    middle.Owner().SetLocalPosition({-14.1f, alone.Size().y + 1});
    EXPECT_FALSE(sim::AreDrawnOverlapping(sim::DrawnBounds(spiker), sim::DrawnBounds(middle)));
    EXPECT_FALSE(sim::IsAnyTeamOverlapping(Match())) << "met along the court, but not in height";
}

// Team-mates far apart are not posed, which holds only while no figure reaches further than the measure assumes.
TEST_F(ScorerTest, AFigureDrawnFurtherFromItsFeetThanAssumedIsReported) {
    Human& spiker = Left(ePositionType::WS);
    spiker.SetLocalX(-14);
    Left(ePositionType::MB).SetLocalX(-10);
    EXPECT_FALSE(sim::IsAnyTeamOverlapping(Match()));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Scaling the drawn child leaves the player's own position alone. The pair, 4 apart, is still
    // told to be apart, but now one error is logged. TakeErrors removes it from the list, or the
    // fixture would fail the test for it at the end.
    spiker.Owner().GetInChildren<SkeletonView>(Search::All)->Owner().SetScale({4, 4});
    EXPECT_FALSE(sim::IsAnyTeamOverlapping(Match()));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("further than")));
}

TEST_F(ScorerTest, NetClumpLeavesOutAttacksUntilTheBallIsOver) {
    Attack(Left(ePositionType::WS), -2);
    Match().ballCount = 2;
    for (const bool isLeft : {true, false}) {
        for (const Ref<Human>& human : Match().TeamOf(isLeft)) human->SetLocalX(isLeft ? -1.5f : 1.5f);
    }
    Right(ePositionType::WS).SetLocalX(12);
    scorer->Watch(1);
    EXPECT_NEAR(tally.NetClump(), 1, 1e-6) << "five at the net";

    Human& attacker = Left(ePositionType::WS);
    // The action and the height together make the jump. Both are undone a second later, yet the
    // time on the floor is left out too, until Throw puts the ball at x = 3, beyond the net.
    attacker.playingActionDic.Set(JUMP, {});
    Lift(attacker, 0.5f);
    scorer->Watch(1);
    attacker.playingActionDic.Clear();
    Lift(attacker, 0);
    scorer->Watch(1);
    EXPECT_NEAR(tally.NetClump(), 1, 1e-6) << "from the jump on, until the ball is over";
    Throw({3, 3}, {5, 0});
    scorer->Watch(1);
    EXPECT_NEAR(tally.NetClump(), 1, 1e-6);
    Right(ePositionType::MB).SetLocalX(6);
    scorer->Watch(2);
    // Counted are the first second, the one after the ball crossed, and these two with four at the
    // net: 2 / 4. Had the two seconds from the jump on counted as clumped, the share would be 4 /
    // 6, which the checks for 1 above could not tell.
    EXPECT_NEAR(tally.NetClump(), 0.5, 1e-6) << "four at the net";
}

TEST_F(ScorerTest, DeepCoverIsTheShareOfIncomingFlightsWithSomebodyDeep) {
    Human& server = Left(ePositionType::WS);
    OpenRally(server, 0);
    Match().serveHuman = &server;
    server.SetLocalX(-25);
    // The ball moves towards positive x, so the right team is the one that has to cover.
    Throw({-20, 3}, {12, 6});
    Touch(server, SERVE_UNDER);
    for (const Ref<Human>& human : Match().rightTeam) human->SetLocalX(6);
    scorer->Watch(1);
    Right(ePositionType::WS).SetLocalX(13);
    scorer->Watch(3);
    // One second with the whole team at 6 and three with one player at 13 give 3 / 4.
    EXPECT_NEAR(tally.DeepCover(), 0.75, 1e-6);

    // The answer flies the other way: now the server's side needs somebody deep.
    for (const Ref<Human>& human : Match().leftTeam) human->SetLocalX(-5);
    Attack(Right(ePositionType::WS), 3.5f);
    scorer->Watch(4);
    // Four uncovered seconds join the same tally: 3 / 8.
    EXPECT_NEAR(tally.DeepCover(), 0.375, 1e-6);
}

}  // namespace
