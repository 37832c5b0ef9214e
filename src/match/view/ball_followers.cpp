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

// It follows the ball as that is drawn, so it keeps up with scripted flights and glides in slow motion.
void BallShadow::OnLateFrame() {
    const Vec2 ball = Tr_Ball->DrawnTransform().origin;
    const float depth = ballYMover ? ballYMover->yCur() : 0;
    const Vec2 place{ball.x, ballYMover ? depth : Tr_Ball->LocalPosition().y};
    DrawUprightAt(Owner(), place);

    Distance = std::hypot(ball.y - place.y, depth);
    if (IsAlphaToDistance) sprite->color = {0, 0, 0, std::max(0.0f, MaxShadowAlpha - AlphaPerDistance * Distance)};
}

void BallTracking::OnFrame() {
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
    const auto dot = static_cast<size_t>(std::clamp(secondsLeft * alpha / timeStamp, 0.0f, lastDot));
    Owner().SetPosition(trajectory.dotsList[dot]->Owner().Position());
    Owner().SetWorldRotation(AngleOf(Normalized(game->ball().rb->Velocity())));
}

}  // namespace InGame
