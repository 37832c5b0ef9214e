/*
 * Turns ball contacts into touches, points and team hp for two sides playing each other. A
 * player's contact updates the rally state and goes to HitResolver; one touch too many, or a ball
 * on the floor, ends in RunScore, which gives a single point to one side. The flags of the last
 * hit, ballCount and isLeftBall carry over from contact to contact, so each handler resets only
 * what its contact ends.
 */
#include "match/game_template_vs_mode.h"

#include "app/game_manager.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/rally/hit_resolver.h"
#include "profile/user_info.h"

namespace InGame {

namespace {

// FillHp applies this floor to the maximum as well, which keeps HpType from dividing by zero after
// a fill.
constexpr float kMinHp = 1;
// Shares of the maximum hp below which a team is tired, and spent.
constexpr float kTiredShare = 0.7f;
constexpr float kSpentShare = 0.3f;

constexpr float kNetKeeps = 0.2f;  // Of the ball's speed and spin.

constexpr float kShakeStrength = 0.5f;
constexpr float kShakeSeconds = 0.5f;
constexpr ShakeStyle kShakeStyle{.vibrato = 100, .randomness = 90};

// With a maximum of 100, 130 becomes 100 and -5 becomes 1.
float ClampHp(float value, float maximum) { return std::max(kMinHp, std::min(value, maximum)); }

// A second shake would take the first one's offset for the place to come back to.
void ShakeCamera() {
    const Camera* camera = Camera::Main();
    if (!camera || Tween::IsRunningOn(&camera->Owner())) return;
    Tween::ShakePosition(camera->Owner(), kShakeStrength, kShakeSeconds, kShakeStyle);
}

}  // namespace

void GameTemplate_VsMode::OnCollisionBall_Human(Human& human, const HumanContact& contact) {
    // Built first, because it must hold the previous toucher and the spike flag before the lines
    // below overwrite them.
    const Touch touch{.human = human, .contact = contact, .previous = lastTouchHuman, .wasSpike = isSpike};
    isSpike = isBlockingLv3 = isStrikeOne = isServeAttack = false;
    // A skill step outlasts its start by one touch: BEGIN turns into END here, and END turns into
    // Max at the touch after that.
    ball().skillStep = ball().skillStep == eSkillStep::BEGIN ? eSkillStep::END : eSkillStep::Max;
    lastTouchHuman = &human;
    lastActionType = eBallPhysicsDataKey::Max;
    CountTouch(human);

    lastTouchKind = HitResolver(*this, touch).Resolve();

    // Tested for equality so that the point is given once, on the touch that first passes the
    // limit; later touches raise the count further and score nothing.
    if (lastTouchKind == eTouchKind::dropped || ballCount != kMaxTouches + 1) return;
    RunScore(!human.isLeftTeam);
    ball().SetLayer(false);
}

void GameTemplate_VsMode::CountTouch(const Human& human) {
    if (human.isLeftTeam == isLeftBall) {
        ++ballCount;
    } else {
        // A block leaves the count at 0, so the blocking side still has all its touches; any other
        // first touch after the ball changes sides counts as 1.
        ballCount = human.IsPlaying(eHumanAction::BLOCKING) ? 0 : 1;
        isLeftBall = human.isLeftTeam;
    }
    // Comes last to override both branches: the serve does not use up a touch.
    if (&human == serveHuman) ballCount = 0;
}

void GameTemplate_VsMode::OnCollisionBall_Court(const CourtContact&) {
    // isStrikeOne is left standing because the camera shake below still reads it; the next touch
    // or serve clears it.
    isSpike = isBlockingLv3 = isServeAttack = false;

    const float x = ball().Owner().Position().x;
    const bool isIn = std::abs(x) < courtEndLinePosX;
    // Inside the court the half where the ball lands loses the point: x = -5 scores for the right.
    // Outside, the side that had the ball loses it: with the end line at 18, a left ball landing
    // at 20 also scores for the right. A ball at exactly 18 is out.
    RunScore(isIn ? x >= 0 : !isLeftBall);

    if (isStrikeOne || isStrikeWin) ShakeCamera();
    ball().SetLayer(false);
    RunIfSet(onCollisionCourt);
}

void GameTemplate_VsMode::OnCollisionBall_Wall() {
    isSpike = isServeAttack = false;
    lastEffectType = eBallPhysicsDataKey::Max;

    Body& body = *ball().rb;
    body.SetVelocity(body.Velocity() * kNetKeeps);
    body.SetAngularVelocity(body.AngularVelocity() * kNetKeeps);
    RunIfSet(onCollisionNet);
    // Comes after the slowdown, so that the dots are updated from the ball's new velocity.
    trajectory().UpdateDots(ball());
}

void GameTemplate_VsMode::RunScore(bool isLeftScore) {
    isRecentLeftScore = isLeftScore;
    ++(isLeftScore ? score : score2);
    if (isLeftScore) userInfo().RunMission(eMissionType::SCORE, 1);
}

UserInfo& GameTemplate_VsMode::userInfo() const { return GameManager::Instance().userInfo(); }

void GameTemplate_VsMode::SetHp(float value) { _hp = ClampHp(value, _hpMax); }

void GameTemplate_VsMode::SetHp2(float value) { _hp2 = ClampHp(value, _hp2Max); }

void GameTemplate_VsMode::AddHp(bool isLeft, float amount) { isLeft ? SetHp(_hp + amount) : SetHp2(_hp2 + amount); }

void GameTemplate_VsMode::FillHp(bool isLeft, float maximum) {
    (isLeft ? _hpMax : _hp2Max) = (isLeft ? _hp : _hp2) = std::max(kMinHp, maximum);
}

// Returns 0 for fresh, 1 for tired and 2 for spent. Both limits belong to the better state: of 100
// hp, 70 gives 0, 30 gives 1 and 29 gives 2.
int GameTemplate_VsMode::HpType(bool isLeft) const {
    const float teamHp = isLeft ? _hp : _hp2;
    const float maximum = isLeft ? _hpMax : _hp2Max;
    // As a share, because 0.3f * 100 rounds to just above 30.
    const float share = teamHp / maximum;
    if (share < kSpentShare) return 2;
    return share < kTiredShare ? 1 : 0;
}

}  // namespace InGame
