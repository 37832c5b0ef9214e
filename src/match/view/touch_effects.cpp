/*
 * Helpers that place, copy and time the effects of a touch, and choose its sounds from the actions
 * that the player is performing. SpawnEffect schedules the end of its copy through DestroyAfter,
 * so its caller has nothing to clean up.
 */
#include "match/view/touch_effects.h"

#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/tween/tween.h"
#include "match/ball/ball.h"
#include "match/player/human.h"
#include "match/view/ball_y_mover.h"

namespace InGame {

// A blank cell and the none marker both count as no effect.
bool NamesEffect(std::string_view name) { return !name.empty() && name != kNone; }

void PlaceEffect(Object* effect, Vec2 position, bool facesRight, float degrees) {
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetTurn({0, facesRight ? 0 : 180});
    effect->SetRotation(degrees);
}

void StopEmitting(Object& effect) {
    for (ParticleEmitter* emitter : effect.GetAllInChildren<ParticleEmitter>()) emitter->Stop();
}

void DestroyAfter(Object& object, float seconds) {
    Tween::After(&object, seconds, [&object] { object.Destroy(); });
}

Object* SpawnEffect(const Object* original, Object& parent, Vec2 position, float seconds) {
    if (!original) return nullptr;
    Object* effect = original->Clone(&parent);
    effect->SetPosition(position);
    DestroyAfter(*effect, seconds);
    return effect;
}

// Without a depth mover the ball's own object stands in, so callers get an object either way.
Object& VisualOf(const Ball& ball) { return ball.ballYMover ? *ball.ballYMover->target : ball.Owner(); }

void PlayTouchSounds(const Human& human, SlideSound slide) {
    using enum eHumanAction;
    // A jump serve and a spike share the same attack action, and only this flag on the jump tells
    // them apart.
    const bool isJumpServe = human.playingActionDic.Flag(JUMP, eActionParam::Serve);
    const std::pair<ActionSet, const char*> sounds[] = {
        {{BLOCKING}, "blocking"},
        {{SERVE}, "floating"},
        {{SERVE_UNDER}, "under_hand_serve"},
        {{RECEIVE}, "receive"},
        {slide == SlideSound::Heard ? ActionSet{SLIDING} : ActionSet{}, "receive"},
        {{TOSS, JUMP_TOSS}, "toss"},
        {{JUMP_SPIKE_ATK}, isJumpServe ? "jump_spike_serve" : "spike"},
        {{JUMP_PAINT_ATK}, "paint"},
    };
    // The search does not stop at the first match, so actions from two rows sound together, while
    // TOSS and JUMP_TOSS share a row and give one sound. A silent slide has an empty set, which
    // matches nothing.
    for (const auto& [actions, sound] : sounds) {
        if (human.playingActionDic.ContainsAny(actions)) SoundManager::Instance().PlaySFX(sound);
    }
}

}  // namespace InGame
