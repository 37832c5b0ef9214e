/*
 * Feeds hand-made terms to the formula that turns a contact into a launch, without letting a ball
 * fly. The first test takes one term at a time and checks how its input is mapped onto its range;
 * the second checks how several terms combine and how the result is mirrored.
 */
#include "data/tables/ball_physics_info.h"
#include "match/bare_court_test.h"

namespace {

using enum BallPhysicsInfo::PhysicsType;
using enum BallPhysicsInfo::EnvironmentType;
using HitVelocityTest = BareCourtTest;

// With equal ends the random pick has one possible result, which makes the term exact.
BallPhysicsInfo Fixed(BallPhysicsInfo::PhysicsType output, float value) { return {output, RANDOM, value, value}; }

TEST_F(HitVelocityTest, EachInputMapsTheContactOntoTheTermsRange) {
    struct Case {
        BallPhysicsInfo::EnvironmentType input;
        Vec2 ballPos;
        Vec2 offset;
        float expected;
    };
    // The range runs from -30 to 30, and inputs beyond its ends are not cut off: an OFFSET_Y of
    // 0.5 gives 30, and 1 gives 60. OFFSET_CENTER goes by distance, so {0.6, 0.8}, at distance 1,
    // gives -90.
    const Case cases[] = {
        {OFFSET_X, {}, {-0.5f, 9}, -30},
        {OFFSET_Y, {}, {9, 0.5f}, 30},
        {OFFSET_Y, {}, {0, 1}, 60},
        {OFFSET_CENTER, {}, {}, 30},
        {OFFSET_CENTER, {}, {0.6f, 0.8f}, -90},
        {OFFSET_ANGLE, {}, {}, 30},
        {OFFSET_ANGLE, {}, {-1, -1}, -15},
        {GLOBAL_X, {-25, 0}, {}, -30},
        {GLOBAL_X, {4.5f, 0}, {}, 15},
        {GLOBAL_Y, {0, 2.5f}, {}, -15},
        {GLOBAL_Y, {0, 14}, {}, 30},
        {ATTACKLINE_INSIDE, {-9, 0}, {}, -30},
        {ATTACKLINE_INSIDE, {}, {}, 12},
        {{}, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const BallPhysicsInfoGroup group{{{FORCE_X, c.input, -30, 30}}};
        EXPECT_NEAR(group.CalcVelocity(0.5f, c.ballPos, c.offset, 0, 0, true).velocity.x, c.expected, 1e-3f)
            << NameOf(c.input);
    }
}

// The ball comes in with speed 4 and spin 50.
TEST_F(HitVelocityTest, TermsAddUpAndMirrorForTheRightTeam) {
    struct Case {
        std::vector<BallPhysicsInfo> terms;
        Vec2 velocity;
        float leftSpin;
        float rightSpin;
    };
    // Angles add up: 15 and 30 make 45, and a force of 10 then gives 7.071 both ways. A negative
    // force leaves the incoming speed of 4. The last spin would be 20000 and is held at 18000.
    const Case cases[] = {
        {{}, {4, 0}, 50, 50},
        {{Fixed(FORCE, 10), Fixed(ANGLE, 15), Fixed(ANGLE, 30)}, {7.071f, 7.071f}, 50, 50},
        {{Fixed(FORCE, -3), Fixed(ANGLE, 90)}, {0, 4}, 50, 50},
        {{Fixed(FORCE_X, 3), Fixed(FORCE_Y, -1), Fixed(MULTI_FORCE, 2)}, {6, -2}, 50, 50},
        {{Fixed(TORQUE, -100), Fixed(MULTI_TORQUE, 3)}, {4, 0}, -300, 300},
        {{Fixed(TORQUE, 10000), Fixed(MULTI_TORQUE, 2)}, {4, 0}, 18000, -18000},
    };
    for (const Case& c : cases) {
        for (const bool isLeft : {true, false}) {
            const BallLaunch launch = BallPhysicsInfoGroup{c.terms}.CalcVelocity(0, {}, {}, 4, 50, isLeft);
            EXPECT_NEAR(launch.velocity.x, isLeft ? c.velocity.x : -c.velocity.x, 1e-3f);
            EXPECT_NEAR(launch.velocity.y, c.velocity.y, 1e-3f);
            // A spin set by a torque changes sign for the right team, while the incoming 50 is
            // kept as it is.
            EXPECT_EQ(launch.angularVelocity, isLeft ? c.leftSpin : c.rightSpin);
        }
    }
}

}  // namespace
