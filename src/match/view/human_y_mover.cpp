/*
 * Moves the child's local y by one stride a step towards the depth that the ball's mover is
 * heading for, as long as the player is busy with the ball. A player who holds the ball or serves
 * is put at depth 0 at once instead, and one who is not busy stays at the depth last reached.
 */
#include "match/view/human_y_mover.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/game_template.h"
#include "match/player/human.h"
#include "match/view/ball_y_mover.h"

namespace InGame {

REGISTER_COMPONENT(HumanYMover);

namespace {

constexpr ActionSet kActionsForBall{eHumanAction::MOVE, eHumanAction::RECEIVE, eHumanAction::TOSS,
                                    eHumanAction::BLOCKING_CHARGE, eHumanAction::SLIDING};
// Nearer to the lane than this many steps, the player stays put and so never jitters across it.
constexpr float kNearEnoughSteps = 2;

template <class List>
bool IsListed(const List& list, const Human* human) {
    return std::find(list.begin(), list.end(), human) != list.end();
}

}  // namespace

void HumanYMover::Fields(FieldVisitor& field) {
    field.Optional("human", human);
    field("speedRatio", speedRatio);
}

void HumanYMover::OnStep() {
    if (!human || !GameManager::Instance().ai_context()) return;
    if (human->isHandBall() || human->isServeHuman()) return SetDepth(0);

    const BallYMover* ballMover = GameManager::Instance().game()->ball().ballYMover;
    if (!ballMover || !IsBusyWithBall()) return;
    const float step = human->moveSpd() * speedRatio * Time::fixedDeltaTime();
    const float way = ballMover->yDest() - Depth();
    // The stride is never shortened to fit, so the zone for staying put has to be wider than one
    // stride. With a stride of 0.1, a player 0.25 away moves to 0.15 away and then stops, because
    // 0.15 is less than 0.2.
    if (std::abs(way) >= kNearEnoughSteps * step) SetDepth(Depth() + std::copysign(step, way));
}

bool HumanYMover::IsBusyWithBall() const {
    const AI_Context& blackboard = *GameManager::Instance().ai_context();
    return isTrackingBall || human->playingActionDic.ContainsAny(kActionsForBall) ||
           IsListed(blackboard.defencers, human) || IsListed(blackboard.buffers, human);
}

void HumanYMover::SetDepth(float depth) { Owner().SetLocalPosition({Owner().LocalPosition().x, depth}); }

}  // namespace InGame
