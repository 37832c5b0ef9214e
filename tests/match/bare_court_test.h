// A fixture with two players, the ball and its predictor on a floor, under a mode that has no rules: it has a serve
// state and notes the touches that are reported to it.
#pragma once

#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_template.h"
#include "match/player/human.h"
#include "match/player/serve_state.h"
#include "support/game_test.h"

class BareMode final : public InGame::GameTemplate, public InGame::ServeState {
public:
    void Init() override {}
    void OnCollisionBall_Human(InGame::Human&, const InGame::HumanContact& contact) override {
        touches.push_back(contact);
    }
    void OnCollisionBall_Wall() override {}
    void OnCollisionBall_Court(const InGame::CourtContact&) override {}
    ServeState* Serving() override { return this; }

    std::vector<InGame::HumanContact> touches;
};

class BareCourtTest : public GameTest {
protected:
    static constexpr float kStep = 0.02f;

    BareCourtTest();

    // Each is one frame with one physics step.
    void Steps(int count = 1) { RunFrames(count, kStep); }
    // Until the action has ended, counting the step that admits it.
    int StepsUntilEnd(const InGame::Human& human, InGame::eHumanAction action);
    // The left player takes the ball in hand.
    void GiveServe();
    void Throw(Vec2 from, Vec2 velocity, float spin = 0);

    Ref<BareMode> mode;
    Ref<InGame::Human> left;   // At -5.
    Ref<InGame::Human> right;  // At 5.
    Ref<InGame::Ball> ball;    // Out of play, far off.
    Ref<InGame::Trajectory> trajectory;
};
