/*
 * Shows and plays what accompanies a contact: hit, sonic and ground effects, the ball's trail, the
 * landing mark and the predicted arc. Touch effects are looked up by the type of the hit and are
 * left out during a skill shot, whose trail and ground effect come from its own data. `_fxTrail`
 * holds the one trail attached to the ball, and it must be given up before another can be
 * attached. The effects named in the table are loaded into a pool on enable and unloaded on
 * disable.
 */
#include "ai/ai_context.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/data_manager.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/view/ball_y_mover.h"
#include "match/view/touch_effects.h"

namespace InGame {

namespace {

using enum eHumanAction;

constexpr float kTechniqueSeconds = 1.5f;
constexpr float kLandingMarkSeconds = 3;
constexpr float kTrailFadeSeconds = 3;
constexpr float kDugTrailLag = 0.02f;  // A dug ball drags its trail on to the arms.
constexpr int kNoTechnique = -1;

// Null when the name names no effect.
Object* ShowEffect(const std::string& name, Object& parent, float seconds) {
    return NamesEffect(name) ? ResourceManager::Instance().ShowInGameFx(name, parent, seconds).Get() : nullptr;
}

// The height comes from the ball's lane when it has a mover; otherwise the point is used
// unchanged.
Vec2 InLaneOf(const Ball& ball, Vec2 point) { return ball.ballYMover ? Vec2{point.x, ball.ballYMover->yCur()} : point; }

// Null during a skill shot, which brings its own effects.
const BallFxData* TouchEffectsOf(const Ball& ball, eBallPhysicsDataKey actionType) {
    return ball.skillStep == eSkillStep::Max ? DataManager::Instance().GetBallFxData(actionType) : nullptr;
}

}  // namespace

void Game_3vs3::Load_Pool() {
    for (const BallFxData& row : DataManagerQD::GetTable<BallFxData>()) {
        for (const std::string* name : {&row.FxHit, &row.FxHit_Def, &row.FxGround, &row.FxSonic, &row.FxTrail}) {
            if (NamesEffect(*name)) ResourceManager::Instance().LoadInGameFxPool(*name);
        }
    }
}

void Game_3vs3::UnLoad_Pool() {
    // The manager may already be gone when the match is disabled, for instance at shutdown, so
    // this is checked before Instance is called.
    if (!ResourceManager::IsNull()) ResourceManager::Instance().UnLoadInGameFxPool();
}

// ---- Touches

void Game_3vs3::OnCollionBall_Human_Fx(const Human& human) {
    // The flag works once: it suppresses the effects and the prediction of a single contact and is
    // cleared in the same step.
    if (std::exchange(isOnceExtendDirty, false)) return;
    if (lastEffectType != eBallPhysicsDataKey::Max) ShowTouchEffects(human);
    ShowPrediction(human);
}

void Game_3vs3::ShowTouchEffects(const Human& human) {
    // A dig gets no hit effects of its own; it only lets the old trail go.
    if (human.playingActionDic.ContainsAny({RECEIVE, SLIDING})) return LetTrailGo(kDugTrailLag);

    // The old trail has to go first, because AttachTrail does nothing while one is still held.
    LetTrailGo(0);
    Fx_SonicOfActionType(lastEffectType);
    Fx_StrikeOfActionType(lastEffectType);
    Fx_TrailOfActionType(lastEffectType);

    // The technique effect needs a chosen technique, no skill shot in progress and an attacking
    // jump spike.
    if (human.techniqueIdx == kNoTechnique || ball().skillStep != eSkillStep::Max) return;
    if (!human.IsPlaying(JUMP_SPIKE_ATK)) return;
    const Vec2 hand = human.Owner().Position() + human.colliderController->spikeCollider->Owner().LocalPosition();
    PlaceEffect(ShowEffect("Fx_Skill_Spike", Owner(), kTechniqueSeconds), hand, human.isLeftTeam);
}

// The user sees the arc of its own serve toss; a team mate's set is predicted for it too.
void Game_3vs3::ShowPrediction(const Human& human) {
    // PlayerAuto stands in when there is no `player`; with neither, nothing is predicted.
    const Human* user = player ? player : PlayerAuto;
    if (!user) return;

    if (&human == user) {
        if (!human.IsPlaying(SERVE)) return;
        trajectory().UpdateDots(ball(), true, AI_Context::CalcJumpMaxProperties(human).height + human.spikeOffset.y);
    } else if (human.isLeftTeam == user->isLeftTeam && human.playingActionDic.ContainsAny({TOSS, JUMP_TOSS}) &&
               !ai_context->AI_Context_QuickAttack().isQuickToss) {
        // The last argument can be true only when PlayerAuto stands in for the user and the
        // toucher has prepared a back attack.
        trajectory().UpdateDots(ball(), false, 0, !player && ai_context->AI_Context_BackAttack().IsPreparedBy(human));
    }
}

void Game_3vs3::OnCollionBall_Human_SFX(const Human& human) { PlayTouchSounds(human, SlideSound::Heard); }

void Game_3vs3::Fx_SonicOfActionType(eBallPhysicsDataKey actionType) {
    const BallFxData* row = TouchEffectsOf(ball(), actionType);
    if (!row || !NamesEffect(row->FxSonic)) return;

    // A drop time of 12 at time 10.5 leaves 1.5 seconds of flight. A drop time already past gives
    // 0 instead of a negative delay.
    const float flightSeconds = std::max(0.0f, trajectory().GetBallDrop(receivePosY).time - Time::time());
    // The name is copied for the later call, while heading and position are read when the delay
    // ends, so the effect appears where the ball is by then.
    Tween::After(this, flightSeconds * kSonicFlightShare, [this, name = row->FxSonic] {
        const float heading = AngleOf(Normalized(ball().rb->Velocity()));
        PlaceEffect(ShowEffect(name, Owner(), kHitSeconds), VisualPosition(ball()), true, heading);
    });
}

void Game_3vs3::Fx_StrikeOfActionType(eBallPhysicsDataKey actionType) {
    const BallFxData* row = TouchEffectsOf(ball(), actionType);
    if (!row || !lastTouchHuman) return;
    Object* effect = ShowEffect(row->FxHit, Owner(), kHitSeconds);
    PlaceEffect(effect, VisualPosition(ball()), lastTouchHuman->isRightDirection);
}

// ---- The trail

void Game_3vs3::Fx_TrailOfActionType(eBallPhysicsDataKey actionType) {
    if (const BallFxData* row = TouchEffectsOf(ball(), actionType)) AttachTrail(row->FxTrail);
}

void Game_3vs3::Fx_FreeTrailOfSkillData(const SkillData& skillData) { AttachTrail(skillData.TrailFxName); }

void Game_3vs3::AttachTrail(const std::string& name) {
    // A name without an effect leaves the field null, so a later call can still attach a trail.
    if (!_fxTrail) _fxTrail = ShowEffect(name, VisualOf(ball()), 0);
}

// The trail stays behind and fades.
void Game_3vs3::LetTrailGo(float lagSeconds) {
    // Emptying the field at once lets the next trail be attached while this one is still fading.
    Object* trail = std::exchange(_fxTrail, nullptr);
    if (!trail) return;

    DestroyAfter(*trail, kTrailFadeSeconds);
    StopEmitting(*trail);
    // The trail moves from the ball's visual to the parent of the match object, so it no longer
    // follows the ball. Keeping its world placement prevents a jump at that moment.
    const auto detach = [trail, home = Owner().Parent()] { trail->SetParent(home, Keep::World); };
    if (lagSeconds > 0) {
        Tween::After(trail, lagSeconds, detach);
    } else {
        detach();
    }
}

// Unlike LetTrailGo, this hides the trail at once, without a fade.
void Game_3vs3::RemoveTrail() {
    if (Object* trail = std::exchange(_fxTrail, nullptr)) trail->SetActive(false);
}

// ---- Landings

void Game_3vs3::ShowLandingMark(Vec2 point) {
    // A copy is placed for each landing, so a new mark does not move one that is still showing.
    Object& mark = *pObj_Fx_BallDropPoint->Clone(&Owner());
    mark.SetPosition(InLaneOf(ball(), point));
    DestroyAfter(mark, kLandingMarkSeconds);
}

void Game_3vs3::Fx_GroundByActionType(eBallPhysicsDataKey actionType, float x, float y) {
    const BallFxData* row = DataManager::Instance().GetBallFxData(actionType);
    // The row is required even for a skill shot, although the skill's own effect is then shown
    // instead of the row's.
    if (!lastTouchHuman || !row) return;

    // Relies on the caller clearing the ball's skill step only after this call; otherwise a skill
    // shot would get the ordinary effect.
    const SkillData* skill = ball().skillStep == eSkillStep::Max ? nullptr : ball().skillData;
    if (skill) SoundManager::Instance().PlaySFX(skill->GroundSfxName);
    Object* effect = ShowEffect(skill ? skill->GroundFxName : row->FxGround, Owner(), kGroundSeconds);

    const Vec2 position = InLaneOf(ball(), {x, y});
    if (skill && skill->IsGroundMatch == 1) {
        const Vec2 hand = lastTouchHuman->colliderController->spikeCollider->Owner().Position();
        // The effect is turned from the landing point towards the hitting hand: with the hand at
        // (2, 3) and the landing at (5, 0) it points along (-3, 3), up and to the left. The angle
        // carries the direction, so the facing stays fixed.
        PlaceEffect(effect, position, true, AngleOf(hand - position));
    } else {
        PlaceEffect(effect, position, lastTouchHuman->isRightDirection);
    }
}

}  // namespace InGame
