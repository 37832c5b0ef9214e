/*
 * Decides which ball contacts count and what they lead to. A touch passes the filters for skill
 * defence, blocking and pauses, then goes through the base class, the effects, the AI flags and
 * the listeners, in that order. A landing is judged for a strike win, scored by the base class and
 * shown, and only then is the ball's skill state cleared. WatchRestingBall, called on each active
 * step, supplies a landing when a ball comes to rest without one.
 */
#include "ai/ai_context.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/tables/skill_rows.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/rally/defence.h"

namespace InGame {

namespace {

using enum eHumanAction;

constexpr int kStrikeWinOdds = 3;  // One in so many.
constexpr float kStrikeWinTimeScale = 0.1f;
constexpr float kStrikeWinSeconds = 1;

// A ball this low and this slow, for so many steps, no longer bounces.
constexpr float kRestingGap = 0.05f;
constexpr float kRestingSpeed = 0.5f;
constexpr int kRestingSteps = 10;

// The left team's court lies at negative x, so a velocity of -3 moves towards it. A ball with no
// horizontal speed counts as moving towards the right team's court.
bool MovesTowardsCourtOf(const Ball& ball, const Human& human) {
    return (ball.rb->Velocity().x < 0) == human.isLeftTeam;
}

bool IsServing(const Human& human) {
    return human.playingActionDic.ContainsAny({SERVE, SERVE_UNDER}) ||
           human.playingActionDic.Flag(JUMP, eActionParam::Serve);
}

// An underhand serve, or any kind of spike.
bool IsLessonHit(eBallPhysicsDataKey key) {
    using enum eBallPhysicsDataKey;
    // Both tests are ranges over the enum, so they depend on the order in which its values are
    // declared.
    return (key >= SERVE_LV1 && key <= SERVE_LV5) || (key >= SERVE_JUMP_SPIKE_LV1 && key <= SPIKE_NET_LV10);
}

}  // namespace

// ---- Touches

void Game_3vs3::OnCollisionBall_Human(Human& human, const HumanContact& contact) {
    // While a skill defence is open, only a sliding player's touch counts. It closes the defence
    // and then goes on as an ordinary touch.
    if (ai_context->skillDefencer) {
        if (!human.IsPlaying(SLIDING)) return;
        EndSkillDefence();
    }
    // A blocker lets a ball pass that is moving away from its own court.
    if (human.IsPlaying(BLOCKING) && !MovesTowardsCourtOf(ball(), human)) return;
    if (IsBetweenRallies()) return;

    // Compares with the previous toucher, so it comes before the base class handles this contact.
    // A server who touches the ball again keeps the serve flag.
    if (&human != lastTouchHuman) ai_context->isServeBall = false;
    GameTemplate_VsMode::OnCollisionBall_Human(human, contact);
    OnCollionBall_Human_Fx(human);
    OnCollionBall_Human_SFX(human);

    lastTouchHumanActions = human.playingActionDic.Keys();
    lastTouchHumanActionTime = Time::time();
    if (IsServing(human)) ai_context->isServeBall = true;
    UpdateReceiveFlags(human);

    onTouch.Raise(human, lastTouchKind);
    // Equality, not "at least", so the point is started at the first touch over the limit and not
    // again at higher counts.
    if (ballCount == kMaxTouches + 1) StartPoint("whistle_score");
    ai_context->UpdateFlags();
    onCollisionBall_Human.Raise(human);
    RefreshHud();
}

void Game_3vs3::UpdateReceiveFlags(const Human& toucher) {
    // A left player's ball that will drop at x = 3 goes over, since 3 is not below 0; one dropping
    // at -2 stays on the player's own side.
    const bool goesOver = toucher.isLeftTeam != (GetBallDrop_Receive() < 0);
    if (goesOver) {
        ai_context->isReceive = ai_context->isBlocking = true;
    } else if (toucher.playingActionDic.ContainsAny({RECEIVE, SLIDING, JUMP_TOSS})) {
        // A dig or jump toss that stays on its own side ends the need to receive but leaves
        // isBlocking as it was. Other touches that stay change neither flag.
        ai_context->isReceive = false;
    }
}

void Game_3vs3::OnCollisionBall_Wall() {
    GameTemplate_VsMode::OnCollisionBall_Wall();
    RemoveTrail();
}

// ---- Landings

void Game_3vs3::OnCollisionBall_Court(const CourtContact& contact) {
    if (contact.isHumanOverlap || IsBetweenRallies()) return;
    serveJumpHuman = nullptr;

    // A defender who dives for a skill shot always gets there.
    if (Human* defender = ai_context->skillDefencer) {
        // The landing is turned into a touch by the defender. If the defender is not sliding yet,
        // the landing is ignored and the rally stays open.
        if (defender->IsPlaying(SLIDING)) OnCollisionBall_Human(*defender, {});
        return;
    }

    const bool isLesson = GameType() == eInGameType::TUTORIAL_AUTO;
    // Has to run before the skill step is reset further down, because it recognises a skill shot
    // by that step.
    if (!isLesson) JudgeStrikeWin();
    GameTemplate_VsMode::OnCollisionBall_Court(contact);
    onCollisionBall_Court.Raise();

    ai_context->isReceive = ai_context->isBlocking = false;
    ai_context->UpdateFlags();
    ShowLandingMark(contact.point);
    RefreshHud();
    StartPoint("02. Point_Whistle");

    if (lastEffectType != eBallPhysicsDataKey::Max) {
        Fx_GroundByActionType(lastEffectType, contact.point.x, contact.point.y);
        if (isLesson && lastTouchHuman == leftTeam.at(0) && IsLessonHit(lastActionType)) {
            SoundManager::Instance().PlaySFX("blocking");
        }
    }
    // Cleared after the ground effect, which still reads the skill's data from the ball.
    if (ball().skillStep != eSkillStep::Max) {
        ball().skillStep = eSkillStep::Max;
        ball().skillData = nullptr;
    }
    EndSkillDefence();
}

void Game_3vs3::JudgeStrikeWin() {
    const bool isSkillShot = ball().skillStep == eSkillStep::BEGIN;
    isStrikeWin = isSkillShot || std::ranges::find(strikeWinTypes, lastEffectType) != strikeWinTypes.end();
    if (isSkillShot) ReboundSkillShot();
    if (!isStrikeWin) return;

    if (std::abs(ball().Owner().Position().x) <= courtEndLinePosX) {
        // A skill shot follows its row, while other hits depend on a random draw.
        isStrikeWin = isSkillShot ? ball().skillData->IsScoreSlow == 1 : SharedRandom().Range(0, kStrikeWinOdds) == 0;
        if (isStrikeWin) {
            Time::Slow(kStrikeWinTimeScale, kStrikeWinSeconds);
            // Unscaled, because at a time scale of 0.1 a scaled second would last ten real ones.
            Tween::After(this, kStrikeWinSeconds, [this] { isStrikeWin = false; }).Unscaled();
        }
    }
    SoundManager::Instance().PlaySFX("Strike_win_time_slow");
}

void Game_3vs3::ReboundSkillShot() {
    const bool byLeft = ball().isLeftTeamATK;
    for (Human* defender : TeamOf(!byLeft)) {
        defender->AddStackAction(RECEIVE_END, {static_cast<float>(ReceiveQuality::Overpowered)});
    }
    // Reflect is written for a left attacker: (3, 4) becomes (-3, 4) when the right team attacks.
    ball().rb->SetVelocity(ball().Reflect * Vec2{byLeft ? 1 : -1, 1});
}

void Game_3vs3::EndSkillDefence() {
    ai_context->skillskillDefenceCheckers.clear();
    ai_context->skillDefencer = nullptr;
    ball().isSkillTrajectory = false;
    ball().dropTime = 0;
    ball().dropX = 0;
}

// A ball whose every bounce was ignored meets the floor no more, and would leave the rally open for good.
void Game_3vs3::WatchRestingBall() {
    const Ball& played = ball();
    const Vec2 position = played.Owner().Position();
    const bool isResting = position.y <= played.radius + kRestingGap && !played.rb->IsKinematic() &&
                           std::abs(played.rb->Velocity().y) < kRestingSpeed && Ball::IsLive(played.Owner());
    // The steps must be consecutive; a single one that fails the test starts the count again. A
    // kinematic ball is left out because a script may be holding it low and still.
    restingSteps = isResting ? restingSteps + 1 : 0;
    if (restingSteps < kRestingSteps) return;

    restingSteps = 0;
    // Must come before the landing, which would otherwise return early at an open skill defence
    // and score nothing.
    EndSkillDefence();
    OnCollisionBall_Court({.ballIdx = played.idx, .point = {position.x, 0}});
}

}  // namespace InGame
