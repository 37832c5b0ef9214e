// Drives a shield's animator: each event raises its flag for half a second.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;

class ShieldAni final : public Component {
public:
    void Init();
    void GotHit() { Raise(gotHit); }
    void Broken() { Raise(broken); }
    void Revive() { Raise(revive); }

private:
    struct Flag {
        std::string_view name;
        RoutineHandle lowering{};
    };

    void OnCreate() override;
    void Raise(Flag& flag);

    Ref<Animator> Anim;
    Flag gotHit{"isGotHit"};
    Flag broken{"isBroken"};
    Flag revive{"isRevive"};
};
