/*
 * Raises animator flags and lowers each by its own timer, so that different events do not cut each
 * other short.
 */
#include "ui/effects/shield_ani.h"

#include "engine/tween/animator.h"

REGISTER_COMPONENT(ShieldAni);

namespace {

constexpr std::string_view kIdleState = "brokenshield_ui_anim_idle";
constexpr float kFlagSeconds = 0.5f;

}  // namespace

void ShieldAni::OnCreate() { Anim = Get<Animator>(); }

void ShieldAni::Init() {
    for (const Flag* flag : {&gotHit, &broken, &revive}) Anim->SetBool(flag->name, false);
    Anim->Play(kIdleState);
}

void ShieldAni::Raise(Flag& flag) {
    Anim->SetBool(flag.name, true);
    // Without this, a repeated event would be lowered early by the first timer.
    flag.lowering.Stop();
    flag.lowering = After(Seconds(kFlagSeconds), [this, name = flag.name] { Anim->SetBool(name, false); });
}
