/*
 * Turns what a player's colliders touch into match events. The court can end a jump serve; a live
 * ball starts the collider's delay, is reported to the current game, and then puts a short delay
 * on a whole team. Without a game, or while the refresh time is above zero, both kinds of contact
 * are dropped.
 */
#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"

namespace InGame {

namespace {

constexpr const char* kSlideEffect = "Fx_Ball_Receive_Sliding_01";
constexpr float kSlideEffectSeconds = 3;

}  // namespace

void Human::TriggerFunction(Collider& collision, bool isHardBlock) {
    if (colliderController->GetRefreshTime() > 0 || !GameManager::Instance().game()) return;
    if (collision.Owner().Tag() == kCourtTag) return OnCourtContact();
    if (Ball::IsLive(collision.Owner())) OnBallContact(collision, isHardBlock);
}

void Human::OnCourtContact() {
    ServeState* serving = GameManager::Instance().game()->Serving();
    // Only the player that holds the mark can clear it, so a team mate landing during the serve
    // changes nothing.
    if (serving && serving->landingEndsJumpServe && serving->serveJumpHuman == this) serving->serveJumpHuman = nullptr;
}

void Human::OnBallContact(Collider& ballCollider, bool isHardBlock) {
    colliderController->SetDelay();
    const Vec2 point = ballCollider.ClosestPoint(Owner().Position());
    GameManager::Instance().game()->OnCollisionBall_Human(*this, {isHardBlock, ballCollider.Get<Ball>()->idx, point});

    // Team mates who stand close together must not each get a touch of the same ball.
    if (const Game_3vs3* match = GameManager::Instance().game_3vs3()) {
        // The side is read after the game has handled the touch, so a change made there decides
        // which team waits.
        for (Human* member : match->TeamOf(match->isLeftBall)) {
            member->colliderController->SetDelayMini();
        }
    }

    if (!IsPlaying(eHumanAction::SLIDING) || !Owner().Parent()) return;
    // The effect hangs on the player's parent, so it stays where the ball was instead of sliding
    // along.
    Object* effect = ResourceManager::Instance().ShowInGameFx(kSlideEffect, *Owner().Parent(), kSlideEffectSeconds);
    if (effect) effect->SetPosition(ballCollider.Owner().Position());
}

}  // namespace InGame
