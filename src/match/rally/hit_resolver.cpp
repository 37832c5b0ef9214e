/*
 * Chooses a hit from the action the toucher is playing and gives the ball its new flight. Each
 * handler may judge the touch, move the ball and record a key in the mode before it launches.
 * Table-driven hits go through `SetFlight` and timed sets through `AimFlight`; both end in
 * `Launch`, which stops running serve scripts and sets velocity and spin. Skill shots and scripted
 * serves bypass that path, and a ball that beats its receiver simply keeps its motion.
 */
#include "match/rally/hit_resolver.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/flight/human_spike.h"
#include "match/game_template_vs_mode.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/rally/defence.h"
#include "match/view/ball_y_mover.h"
#include "profile/user_info.h"

namespace InGame {

namespace {

using enum eHumanAction;

// Rows of `TechniqueInfo`.
constexpr int kQuickAttack = 1;
constexpr int kBackAttack = 2;

constexpr float kBackSetMark = 1;  // The number of a `TOSS_END` that follows a back set.
constexpr float kQuickTossTopspin = 100;

}  // namespace

// Speed and spin are copied before any handler runs, because `Launch` overwrites them on the body
// and digs and blocks still need the incoming values.
HitResolver::HitResolver(GameTemplate_VsMode& mode, const Touch& touch)
    : mode(mode),
      touch(touch),
      human(touch.human),
      ball(mode.ball()),
      blackboard(GameManager::Instance().ai_context()),
      incomingSpeed(Length(ball.rb->Velocity())),
      incomingSpin(ball.rb->AngularVelocity()) {}

// The order decides when several actions play at once: a player with both `SLIDING` and `RECEIVE`
// makes a slide.
eTouchKind HitResolver::Resolve() {
    if (human.IsPlaying(SERVE)) return FloatingServe();
    if (human.IsPlaying(SERVE_UNDER)) return UnderhandServe();
    if (human.IsPlaying(SLIDING)) return Slide();
    if (human.IsPlaying(RECEIVE)) return Receive();
    if (human.IsPlaying(TOSS)) return Toss();
    // With any other ball count a blocker is not treated as one, and the tests below go on looking
    // for an attack or a jump toss.
    if (human.IsPlaying(BLOCKING) && mode.ballCount == 0) return Block();
    if (human.IsPlaying(JUMP_SPIKE_ATK)) return Spike();
    if (human.IsPlaying(JUMP_PAINT_ATK)) return Feint();
    if (human.IsPlaying(JUMP_TOSS)) return JumpToss();
    return eTouchKind::other;
}

// ---- Serves

eTouchKind HitResolver::FloatingServe() {
    // The ball is moved first, since `SetFlight` works out the launch from where the ball is.
    ball.Owner().SetPosition(human.ServePoint());
    ReleaseServe(Key::SERVE_FLOATING, human.playingActionDic.Number(SERVE, eActionParam::Force));
    return eTouchKind::serve_toss;
}

eTouchKind HitResolver::UnderhandServe() {
    mode.serveHuman = nullptr;
    ReleaseServe(human.AttackRow().Serve_ActionType, 0);
    return eTouchKind::serve_under;
}

void HitResolver::ReleaseServe(Key key, float speed) {
    // The body stops being kinematic before it gets its velocity, so that physics carries the
    // launch on.
    ball.rb->SetKinematic(false);
    mode.isServeHandBall = false;
    mode.isServeAttack = true;
    SetKind(key);
    SetFlight(key, {.speed = speed});
}

// ---- Defence

eTouchKind HitResolver::Slide() {
    const bool isLesson = GameManager::Instance().PlayInGameType == eInGameType::TUTORIAL_AUTO;
    if (isLesson && &human != mode.PlayerAuto) return eTouchKind::other;

    JudgeSlide(mode, touch);
    // Unlike `SetKind`, this leaves `lastEffectType` as the previous hit set it; `Dig` does the
    // same.
    mode.lastActionType = Key::SLIDING;
    SetFlight(Key::SLIDING, {});
    CountMission(eMissionType::SLIDING);
    // While this is set, the court check ignores the floor, including a landing that is already
    // waiting out its delay.
    ball.isUpBall = true;
    return eTouchKind::slide;
}

eTouchKind HitResolver::Receive() {
    const ReceiveQuality quality = JudgeReceive(mode, touch);
    human.AddStackAction(RECEIVE_END, {static_cast<float>(quality)});
    // From the second touch on the ball is dug whatever the quality. Only a first receive can let
    // it fly on.
    if (mode.ballCount > 1) {
        Dig(mode.ballCount == 2 ? Key::RECEIVE_BALL2 : Key::RECEIVE_BALL3);
        return eTouchKind::receive;
    }

    ball.Owner().SetPosition(touch.contact.point);
    switch (quality) {
        case ReceiveQuality::Clean:
        case ReceiveQuality::Scrambled:
            Dig(quality == ReceiveQuality::Clean ? Key::RECEIVE_BALL1_LV1 : Key::RECEIVE_BALL1_LV3);
            ball.isUpBall = true;
            break;
        // Falls through on purpose: both outcomes set `isOnceExtendDirty` and launch nothing, so
        // the ball keeps its velocity. Only this one records a key.
        case ReceiveQuality::Overpowered: mode.lastActionType = Key::RECEIVE_BALL1_LV2; [[fallthrough]];
        case ReceiveQuality::Missed: mode.isOnceExtendDirty = true;
    }
    return eTouchKind::receive;
}

void HitResolver::Dig(Key key) {
    mode.lastActionType = key;
    // The ball's own radius is added to the player's reach, so the distance runs between the two
    // centres.
    SetFlight(key, {.radius = human.receiveRadius + ball.radius, .speed = incomingSpeed});
    MoveDepth();
}

eTouchKind HitResolver::Block() {
    const bool isHard = touch.contact.isHardBlock;
    mode.isBlockingLv3 = mode.isStrikeOne = isHard;
    const Key key = isHard ? Key::BLOCKING_LV3 : Key::BLOCKING_LV2;
    SetKind(key);

    // The ball is brought to the blocker's x but keeps its height, and this becomes the start of
    // the rebound.
    ball.Owner().SetPosition({human.Owner().Position().x, BallPosition().y});
    SetFlight(key, {.speed = incomingSpeed});
    // With `true` a hard block can never start a skill, even on a full gauge.
    if (isHard) ChargeSkills(true);
    CountMission(eMissionType::BLOCKING);
    return eTouchKind::block;
}

// ---- Sets

eTouchKind HitResolver::Toss() {
    const bool isLastTouch = mode.ballCount >= GameTemplate_VsMode::kMaxTouches;
    // The last allowed touch skips the back set, which would keep the ball for a team mate.
    if (!isLastTouch && TryBackToss()) return eTouchKind::back_toss;

    human.AddStackAction(TOSS_END);
    PlainToss(isLastTouch ? Key::TOSS_BALL3 : Key::TOSS_BALL2, human.tossRadius);
    return eTouchKind::toss;
}

eTouchKind HitResolver::JumpToss() {
    if (mode.ballCount >= GameTemplate_VsMode::kMaxTouches) {
        // On the last touch neither the quick set nor the direction of movement is considered.
        PlainToss(Key::TOSS_BALL3, human.spikeRadius);
    } else if (!TryQuickToss()) {
        PlainToss(JumpTossKey(), human.spikeRadius);
    }
    return eTouchKind::jump_toss;
}

void HitResolver::PlainToss(Key key, float handRadius) {
    SetKind(key);
    SetFlight(key, {.radius = handRadius + ball.radius});
    MoveDepth();
}

bool HitResolver::TryBackToss() {
    if (!blackboard) return false;
    const AI_Context_BackAttack& back = blackboard->AI_Context_BackAttack();
    if (!back.IsPreparedBy(human)) return false;
    const auto [target, seconds] = back.CalcHitProperties(*back.backer);
    // `AimFlight` divides by this time, so it must be above zero. Nothing has been changed yet,
    // and the caller can still make a plain toss.
    if (seconds <= 0) return false;

    human.AddStackAction(TOSS_END, {kBackSetMark});
    SetKind(Key::TOSS_BALL2_BACK);
    AimFlight(target, seconds, 0);
    return true;
}

bool HitResolver::TryQuickToss() {
    if (!blackboard) return false;
    AI_Context_QuickAttack& quick = blackboard->AI_Context_QuickAttack();
    const float seconds = quick.quickHitTime - Time::time();
    // A meeting time that has passed gives zero or less, and the caller falls back to a plain jump
    // toss.
    if (!quick.isAbleQuickHit || seconds <= 0) return false;

    quick.isQuickToss = true;
    SetKind(Key::TOSS_BALL2_FRONT);
    AimFlight(quick.quickHitPos, seconds, -kQuickTossTopspin * human.TowardsNet());
    return true;
}

HitResolver::Key HitResolver::JumpTossKey() const {
    if (!human.IsPlaying(MOVE)) return Key::TOSS_BALL2;
    const bool movesRight = human.Owner().Position().x < human.playingActionDic.Number(MOVE, eActionParam::movePosX);
    // At x 2 with a target of 5 the player moves right: facing right gives the front key, facing
    // left the back key.
    return movesRight == human.isRightDirection ? Key::TOSS_BALL2_FRONT : Key::TOSS_BALL2_BACK;
}

// ---- Attacks

eTouchKind HitResolver::Spike() {
    mode.isSpike = mode.isStrikeOne = true;
    const bool isServe = human.playingActionDic.Flag(JUMP, eActionParam::Serve);
    const StatAttackData& row = AttackRowWithTechnique(human);

    Key key = row.SpikeNormal_ActionType;
    // This test comes before the serve test, so close to x 0 the net key wins when both apply.
    if (std::abs(ball.Owner().LocalPosition().x) < mode.netSpikePosX) {
        key = row.SpikeNet_ActionType;
    } else if (isServe) {
        // A jump server strikes only its own toss.
        if (!touch.previous || touch.previous->ePositionType != human.ePositionType) {
            // The touch was already counted, so the previous toucher is put back as the last one,
            // or null if there was none.
            mode.lastTouchHuman = touch.previous;
            return eTouchKind::dropped;
        }
        mode.isServeAttack = true;
        key = row.JumpSpikeServe_ActionType;
    }
    SetKind(key);

    const float radius = human.spikeRadius + ball.radius;
    const Vec2 offset = SpikeOffset(radius);
    // Has to happen before `ChargeSkills`. If a skill starts there, the launch below is skipped
    // and nothing later would stop a serve script that is still running.
    if (!CarriesSkill()) StopScriptedServes();
    ChargeSkills(false);

    // A skill shot, old or just started, moves the ball itself.
    if (!CarriesSkill() && !(isServe && TryScriptedServe(key, radius, offset))) {
        // Also the fallback for a jump serve whose script could not start.
        SetFlight(key, {.radius = radius, .offset = offset, .keepsSpin = false});
        MoveDepth();
    }
    mode.serveJumpHuman = nullptr;
    CountMission(eMissionType::SPIKE);
    return SpikeKind(isServe);
}

// False when the flight table has no path for this contact. A player that cannot fly one leaves the ball alone.
bool HitResolver::TryScriptedServe(Key key, float radius, Vec2 offset) {
    return !human.spike || human.spike->StartSpike(mode.isLeftBall, key, radius, offset);
}

// The user's spike depends on where the hand meets the ball, the AI's on chance.
Vec2 HitResolver::SpikeOffset(float radius) const {
    if (blackboard && &human != mode.player && &human != mode.PlayerAuto) {
        const float angle = SharedRandom().Range(blackboard->hitAngleMin, blackboard->hitAngleMax);
        // The share scales the contact radius: a radius of 0.8 and a share of 0.5 put the contact
        // 0.4 from the centre, in the drawn direction.
        const float share = SharedRandom().Range(blackboard->hitMagMin, blackboard->hitMagMax);
        return radius * share * DirectionOf(angle);
    }
    // A back attack counts as a hit through the centre, whatever the hand's real position.
    return human.techniqueIdx == kBackAttack ? Vec2{} : BallPosition() - SpikeHandPosition();
}

eTouchKind HitResolver::SpikeKind(bool isServe) const {
    // Only a skill that has just begun gives this name. A ball still carrying an older skill is
    // named after the attack.
    if (ball.skillStep == eSkillStep::BEGIN) return eTouchKind::skill;
    if (isServe) return eTouchKind::serve_jump;
    if (human.techniqueIdx == kQuickAttack) return eTouchKind::quick;
    return human.techniqueIdx == kBackAttack ? eTouchKind::back_attack : eTouchKind::spike;
}

eTouchKind HitResolver::Feint() {
    const Key key = human.AttackRow().SpikePaint_ActionType;
    SetKind(key);
    // Taken from ball to hand, the reverse of `SpikeOffset`, and with x multiplied by the
    // direction to the net; the two offsets are not interchangeable.
    const Vec2 offset = (SpikeHandPosition() - BallPosition()) * Vec2{human.TowardsNet(), 1};
    SetFlight(key, {.radius = human.spikeRadius + ball.radius, .offset = offset, .keepsSpin = false});
    ChargeSkills(false);
    MoveDepth();
    return eTouchKind::feint;
}

void HitResolver::ChargeSkills(bool isOnlyGauge) {
    if (CarriesSkill()) return;
    human.SkillProcess(ball, isOnlyGauge);
    // Comes after the skill, so if the toucher is also the team's first player, the support goes
    // into the gauge that was just emptied.
    human.SkillSuportProcess();
}

// ---- Shared steps

void HitResolver::SetKind(Key key) { mode.lastActionType = mode.lastEffectType = key; }

void HitResolver::SetFlight(Key key, const Strike& strike) {
    // The terms start from the ball's current local position, so a caller that moves the ball must
    // do it before this call.
    const BallLaunch launch = DataManager::Instance().GetBallPhysicsInfoGroup(key).CalcVelocity(
        strike.radius, ball.Owner().LocalPosition(), strike.offset, strike.speed, strike.keepsSpin ? incomingSpin : 0,
        human.isLeftTeam);
    Launch(launch.velocity, launch.angularVelocity);
}

// The parabola that reaches `target` after so many seconds.
void HitResolver::AimFlight(Vec2 target, float seconds, float spin) {
    // Velocity is the distance less the fall, divided by the time. With gravity -10, one second
    // and a target 4 to the right at the same height, the fall is -5 and the velocity is (4, 5).
    const Vec2 fall = 0.5f * ball.rb->Gravity() * seconds * seconds;
    Launch((target - BallPosition() - fall) / seconds, spin);
    MoveDepth();
}

void HitResolver::Launch(Vec2 velocity, float spin) {
    StopScriptedServes();
    ball.rb->SetVelocity(velocity);
    ball.rb->SetAngularVelocity(spin);
    // Comes last, so that the dots are drawn from the new velocity and spin.
    mode.trajectory().UpdateDots(ball);
}

void HitResolver::StopScriptedServes() {
    // All players are searched, because the running script may belong to somebody other than the
    // toucher.
    for (Human* player : mode.Everyone()) {
        if (player->spike && player->spike->IsRun()) player->spike->StopSpike();
    }
    mode.onCollisionCourt = mode.onCollisionNet = nullptr;
}

// The drawn ball drifts to a new depth lane by the time it lands.
void HitResolver::MoveDepth() {
    const float landingTime = mode.GetBall_Court().time;
    // The landing time belongs to the new flight, so callers launch first. Without a positive time
    // the ball keeps its lane.
    if (ball.ballYMover && landingTime > 0) ball.ballYMover->SetProperty(Time::time(), landingTime, 0);
}

void HitResolver::CountMission(eMissionType mission) {
    // Only the user's own player earns progress; `PlayerAuto` does not.
    if (&human == mode.player) mode.userInfo().RunMission(mission, 1);
}

// `Max` means no skill, so a ball at `END` still counts as carrying one.
bool HitResolver::CarriesSkill() const { return ball.skillStep != eSkillStep::Max; }

Vec2 HitResolver::BallPosition() const { return ball.Owner().Position(); }

Vec2 HitResolver::SpikeHandPosition() const { return human.colliderController->spikeCollider->Owner().Position(); }

}  // namespace InGame
