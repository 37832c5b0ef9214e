/*
 * Three components read the match ball and place their own objects by it. The shadow computes its
 * floor height and alpha in the physics step and is placed in the late frame, the tracking point
 * moves every frame, and the pointer is placed once per enable.
 */
#include "match/view/ball_followers.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/render/sprite_view.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_template.h"
#include "match/view/ball_y_mover.h"
#include "match/view/drawn_place.h"

namespace InGame {

REGISTER_COMPONENT(BallShadow);
REGISTER_COMPONENT(BallTracking);
REGISTER_COMPONENT(TrajectoryPointer);

void BallShadow::Fields(FieldVisitor& field) {
    field("Tr_Ball", Tr_Ball);
    field.Optional("ballYMover", ballYMover);
    field("IsAlphaToDistance", IsAlphaToDistance);
}

void BallShadow::OnCreate() { sprite = Get<SpriteView>(); }

void BallShadow::OnStep() {
    const float ballY = Tr_Ball->Position().y;
    const float depth = ballYMover ? ballYMover->yCur() : 0;
    // With a mover, the floor under the ball is its lane's depth; without one, it is the ball's
    // local height.
    floorY = ballYMover ? depth : Tr_Ball->LocalPosition().y;
    // For a ball at height 7 in a lane of depth 3, this is hypot(4, 3) = 5, and the alpha becomes
    // 0.75 - 0.03 * 5 = 0.6. From a distance of 25 on, the shadow is invisible.
    Distance = std::hypot(ballY - floorY, depth);
    if (IsAlphaToDistance) sprite->color = {0, 0, 0, std::max(0.0f, MaxShadowAlpha - AlphaPerDistance * Distance)};
}

// The ball is drawn between its last two steps, and its shadow with it.
void BallShadow::OnLateFrame() { DrawUprightAt(Owner(), {Tr_Ball->DrawnTransform().origin.x, floorY}); }

void BallTracking::OnFrame() {
    // Once found, the ball stays the target, so the game is asked only while there is none.
    if (!target) {
        const GameTemplate* game = GameManager::Instance().game();
        if (!game) return;
        target = &game->ball().Owner();
    }
    prevPosition = target->DrawnTransform().origin;
    Owner().SetPosition(prevPosition);
}

void TrajectoryPointer::Fields(FieldVisitor& field) {
    field("alpha", alpha);
    field("timeStamp", timeStamp);
}

void TrajectoryPointer::OnEnable() {
    const GameTemplate* game = GameManager::Instance().game();
    if (!game || timeStamp <= 0 || game->trajectory().dotsList.empty()) return;

    Trajectory& trajectory = game->trajectory();
    const float secondsLeft = trajectory.GetBallDrop(game->receivePosY).time - Time::time();
    const auto lastDot = static_cast<float>(trajectory.dotsList.size() - 1);
    // With 1 second left, alpha 0.5 and dots 0.2 seconds apart, this gives 2.5 and so dot 2.
    // Clamping before the cast matters, as a drop time already past would make the value negative,
    // which does not convert to size_t.
    const auto dot = static_cast<size_t>(std::clamp(secondsLeft * alpha / timeStamp, 0.0f, lastDot));
    Owner().SetPosition(trajectory.dotsList[dot]->Owner().Position());
    Owner().SetWorldRotation(AngleOf(Normalized(game->ball().rb->Velocity())));
}

}  // namespace InGame
