/*
 * Turns a player's touch into a new flight of the ball. Touch picks a key by the action the player
 * is in, and Launch looks up velocity and spin for that key and updates the predicted path. The
 * keys remain in lastActionType and lastEffectType, from which OnCollionBall_Human_Fx later shows
 * the touch and ShowLanding the ground. Touch therefore belongs before both; it also sets
 * lastTouchHuman, which ShowStrike uses unchecked. Intercept, PutBallAtHand and GiveBallTo serve
 * the scripted players of the derived modes.
 */
#include "match_ui/practice/practice_mode.h"

#include "ai/ai_context.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/view/touch_effects.h"

namespace InGame {

namespace {

using enum eHumanAction;
using Key = PracticeMode::Key;

constexpr float kCleanReceive = 1;

Vec2 HandOf(const Human& human) { return human.colliderController->spikeCollider->Owner().Position(); }

const BallFxData* EffectsOf(Key key) { return DataManager::Instance().GetBallFxData(key); }

// Without a move the toss goes straight up the plain key. Otherwise the run is compared with the
// facing: from x 3 towards movePosX 5 the player moves right, which gives the front toss if it
// faces right and the back toss if it faces left.
Key JumpTossKey(const Human& human) {
    if (!human.IsPlaying(MOVE)) return Key::TOSS_BALL2;
    const bool movesRight = human.LocalPosition().x < human.playingActionDic.Number(MOVE, eActionParam::movePosX);
    return movesRight == human.isRightDirection ? Key::TOSS_BALL2_FRONT : Key::TOSS_BALL2_BACK;
}

// Relies on the order of the enum: a key placed inside either range counts as a serve or spike
// here.
bool IsServeOrSpike(Key key) {
    return (key >= Key::SERVE_LV1 && key <= Key::SERVE_LV5) ||
           (key >= Key::SERVE_JUMP_SPIKE_LV1 && key <= Key::SPIKE_NET_LV10);
}

}  // namespace

void PracticeMode::Fields(FieldVisitor& field) {
    GameTemplate::Fields(field);
    field("player", player);
}

// ---- Flights

void PracticeMode::Touch(Human& human, Ball& touched) {
    // Max stands for no action, so a touch that matches no branch below shows nothing on landing.
    // lastEffectType is deliberately not reset.
    lastActionType = Key::Max;
    lastTouchHuman = &human;
    // Read before Launch replaces the velocity; the block and the receive pass it on as the speed
    // of their own flight.
    const float incomingSpeed = Length(touched.rb->Velocity());
    const auto hit = [&](Key key, float radius) {
        SetKind(key);
        Launch(human, touched, key, {.radius = radius});
    };

    // The first match wins, and a player can be in several actions at once, such as a move and a
    // jump toss. The order of these tests therefore matters.
    if (human.IsPlaying(JUMP_SPIKE_ATK)) {
        Spike(human, touched);
    } else if (human.IsPlaying(BLOCKING)) {
        // No SetKind here: lastActionType stays Max, so a blocked ball lands without a ground
        // effect.
        Launch(human, touched, Key::BLOCKING_LV3, {.speed = incomingSpeed});
    } else if (human.IsPlaying(SERVE_UNDER)) {
        // The ball must stop being kinematic before Launch gives it a velocity to fly with.
        touched.rb->SetKinematic(false);
        serveHuman = nullptr;
        isServeHandBall = false;
        hit(human.AttackRow().Serve_ActionType, 0);
    } else if (human.IsPlaying(SERVE)) {
        Serve(human, touched);
    } else if (human.IsPlaying(RECEIVE)) {
        human.AddStackAction(RECEIVE_END, {kCleanReceive});
        // The receive flies by one key and shows its strike by another. The trail goes by
        // lastEffectType, which still holds the key of the attack.
        lastActionType = Key::RECEIVE_BALL1_LV1;
        Launch(human, touched, Key::RECEIVE_BALL2,
               {.radius = human.receiveRadius + touched.radius, .speed = incomingSpeed});
    } else if (human.IsPlaying(TOSS)) {
        human.AddStackAction(TOSS_END);
        hit(Key::TOSS_BALL2, human.tossRadius + touched.radius);
        Aim(human, *player, &human != player);
    } else if (human.IsPlaying(SLIDING)) {
        hit(Key::SLIDING, 0);
    } else if (human.IsPlaying(JUMP_TOSS)) {
        hit(JumpTossKey(human), human.spikeRadius + touched.radius);
    }
}

// The net is tested first, so a jump serve hit close to it still uses the net key. For the user's
// player the distance between hand and ball counts, with x multiplied by TowardsNet(). The spin of
// the toss is dropped: Launch gets 0 instead.
void PracticeMode::Spike(Human& human, Ball& touched) {
    const StatAttackData& row = human.AttackRow();
    const bool isAtNet = std::abs(touched.Owner().LocalPosition().x) < netSpikePosX;
    const bool isServe = human.playingActionDic.Flag(JUMP, eActionParam::Serve);
    const Key key = isAtNet   ? row.SpikeNet_ActionType
                    : isServe ? row.JumpSpikeServe_ActionType
                              : row.SpikeNormal_ActionType;

    // A scripted player always meets the ball with the middle of its hand.
    const Vec2 offset =
        &human == player ? (touched.Owner().Position() - HandOf(human)) * Vec2{human.TowardsNet(), 1} : Vec2{};
    SetKind(key);
    Launch(human, touched, key, {.radius = human.spikeRadius + touched.radius, .offset = offset, .keepsSpin = false});
    serveJumpHuman = nullptr;
}

// Only tosses the ball; serveHuman stays set, whereas the underhand serve clears it. OnServeTossed
// comes last, so a derived mode finds the flight and its prediction ready.
void PracticeMode::Serve(Human& human, Ball& touched) {
    touched.rb->SetKinematic(false);
    isServeHandBall = false;
    SetKind(Key::SERVE_FLOATING);
    Launch(human, touched, Key::SERVE_FLOATING, {.speed = human.playingActionDic.Number(SERVE, eActionParam::Force)});
    Aim(human, *player, &human == player);
    OnServeTossed(human);
}

// The old spin goes into the calculation before the body gets its new one. The dots are updated
// last, when the body already has its new velocities.
void PracticeMode::Launch(const Human& human, Ball& touched, Key key, const Strike& strike) {
    Body& body = *touched.rb;
    const BallLaunch launch = DataManager::Instance().GetBallPhysicsInfoGroup(key).CalcVelocity(
        strike.radius, touched.Owner().LocalPosition(), strike.offset, strike.speed,
        strike.keepsSpin ? body.AngularVelocity() : 0, human.isLeftTeam);
    body.SetVelocity(launch.velocity);
    body.SetAngularVelocity(launch.angularVelocity);
    trajectory().UpdateDots(touched);
}

// Predicts the flight with its marker at the height of one player's jump and the other's reach.
void PracticeMode::Aim(const Human& jumper, const Human& reacher, bool isShown) {
    trajectory().UpdateDots(ball(), isShown, AI_Context::CalcJumpMaxProperties(jumper).height + reacher.spikeOffset.y);
}

// ---- Pieces of the scripted plays

PracticeMode::Interception PracticeMode::Intercept(const Human& human) {
    // The meeting height is the top of the jump plus the reach of the hand. It is registered as a
    // drop height before the path is updated, and only then is the drop read. Drop times are
    // absolute: a drop at 12.5 seen at 12.0 leaves 0.5 seconds, so a jump that rises for 0.4 is
    // due in 0.1.
    const JumpPoint peak = AI_Context::CalcJumpMaxProperties(human);
    const float height = peak.height + human.spikeOffset.y;
    trajectory().SetBallDrop(height, 0);
    trajectory().UpdateDots(ball());
    const BallDrop drop = trajectory().GetBallDrop(height);
    return {.x = drop.x, .secondsLeft = drop.time - Time::time(), .riseSeconds = peak.time};
}

void PracticeMode::PutBallAtHand(const Human& human) { ball().rb->Teleport(HandOf(human)); }

// Both fields go together: who serves, and that the ball is still in the hand. The serve branches
// of Touch take the ball out of the hand again.
void PracticeMode::GiveBallTo(Human& server) {
    serveHuman = &server;
    isServeHandBall = true;
}

// ---- Effects

void PracticeMode::OnCollionBall_Human_Fx(const Human& human) {
    // Comes first because AttachTrail creates nothing while its reference still holds an older
    // trail.
    EndTrails();
    if (lastEffectType != Key::Max) ShowTouchEffects(human);

    // The marker helps the user's player with the next hit, so only its own team counts: its own
    // serve toss, or a toss by a teammate.
    if (!player || human.isLeftTeam != player->isLeftTeam) return;
    const ActionSet feedsUser = &human == player ? ActionSet{SERVE} : ActionSet{TOSS, JUMP_TOSS};
    if (human.playingActionDic.ContainsAny(feedsUser)) Aim(*player, human, true);
}

void PracticeMode::ShowTouchEffects(const Human& human) {
    const bool isReceive = human.IsPlaying(RECEIVE);
    if (const BallFxData* row = EffectsOf(lastEffectType)) {
        AttachTrail(isReceive ? _fxTrail_Def : _fxTrail, isReceive ? row->FxTrail_Def : row->FxTrail);
    }
    if (const BallFxData* row = EffectsOf(isReceive ? lastActionType : lastEffectType)) {
        ShowStrike(*row);
        ShowSonic(*row);
    }
}

void PracticeMode::AttachTrail(Ref<Object>& trail, const std::string& name) {
    if (!trail) trail = ShowEffect(name, VisualOf(ball()), 0);
}

void PracticeMode::ShowStrike(const BallFxData& row) {
    PlaceEffect(ShowEffect(row.FxHit, Owner(), kHitSeconds), ball().Owner().Position(),
                lastTouchHuman->isRightDirection);
}

void PracticeMode::ShowSonic(const BallFxData& row) {
    if (!NamesEffect(row.FxSonic)) return;
    // The clamp covers a ball that is already below the receiving height, for which the effect
    // starts without a delay. With the drop at 10.8 and the time at 10.0, the tween waits for
    // kSonicFlightShare of 0.8 seconds. Position and heading are read when it fires, not now.
    const float flightSeconds = std::max(0.0f, trajectory().GetBallDrop(receivePosY).time - Time::time());
    Tween::After(this, flightSeconds * kSonicFlightShare, [this, name = row.FxSonic] {
        const float heading = AngleOf(Normalized(ball().rb->Velocity()));
        PlaceEffect(ShowEffect(name, Owner(), kHitSeconds), ball().Owner().Position(), true, heading);
    });
}

// Only the first landing after a touch shows.
void PracticeMode::ShowLanding() {
    // Taking the key and leaving Max in one step is what silences later bounces.
    const Key key = std::exchange(lastActionType, Key::Max);
    if (key == Key::Max || !lastTouchHuman) return;
    if (lastTouchHuman == player && IsServeOrSpike(key)) SoundManager::Instance().PlaySFX("blocking");

    const BallFxData* row = EffectsOf(key);
    if (!row) return;
    const Vec2 spot{ball().Owner().Position().x, 0};
    PlaceEffect(ShowEffect(row->FxGround, Owner(), kGroundSeconds), spot, lastTouchHuman->isRightDirection);
}

}  // namespace InGame
