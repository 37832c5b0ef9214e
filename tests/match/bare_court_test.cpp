/*
 * Builds the bare court from markup and gives tests the means to step it, hand over the serve and
 * throw the ball. The constructor looks up the players, the ball and the predictor once, through
 * the mode that the markup links them to.
 */
#include "match/bare_court_test.h"

using namespace InGame;

REGISTER_COMPONENT(BareMode);

BareCourtTest::BareCourtTest() {
    const Ref<Object> world = Build(R"(
        <object name="World">
          <PhysicsRules gravity="0,-18"/>
          <BareMode leftTeam="Left" rightTeam="Right" ballList="Ball" trajectoryList="Trajectory"/>
          <object name="Floor" tag="Court" pos="0,-1.256"><BoxCollider size="400,2"/></object>
          <include template="InGame/Ball" pos="100,0"/>
          <include template="InGame/Trajectory"/>
          <include template="InGame/Player" name="Left" pos="-5,0"/>
          <include template="InGame/Player" name="Right" left="false" pos="5,0"/>
        </object>)");
    mode = world->Get<BareMode>();
    left = mode->leftTeam[0];
    right = mode->rightTeam[0];
    ball = &mode->ball();
    trajectory = &mode->trajectory();
    // Half a step ahead, so that rounding never gives a frame no step or two.
    RunFrames(1, kStep * 1.5f);
}

int BareCourtTest::StepsUntilEnd(const Human& human, eHumanAction action) {
    // At the fixture's step this is ten seconds of play. A result of 500 therefore means that the
    // action was still running when the wait ended.
    constexpr int kPatience = 500;
    int steps = 0;
    do {
        Steps();
    } while (++steps < kPatience && human.IsPlaying(action));
    return steps;
}

void BareCourtTest::GiveServe() {
    mode->serveHuman = left;
    mode->isServeHandBall = true;
}

void BareCourtTest::Throw(Vec2 from, Vec2 velocity, float spin) {
    // The ball waits out of play at x 100, so its layer is set before it is moved. Place, velocity
    // and spin are all replaced, which leaves nothing of an earlier flight.
    ball->SetLayer(true);
    ball->rb->Teleport(from);
    ball->rb->SetVelocity(velocity);
    ball->rb->SetAngularVelocity(spin);
}
