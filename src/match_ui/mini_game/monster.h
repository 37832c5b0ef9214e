// A target of the cannon mini-game. It never dies: its hp runs on below 0, and what it has lost is the score.
#pragma once

#include "engine/audio/sound_name.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace InGame {

class Monster final : public Component, public ContactListener {
public:
    // Back and forth until the round ends.
    void Patroll();
    void OnDamage(int damage);
    // The flinch alone.
    void OnDamage_Detail(int damage);

    int Damage() const { return hpMax - hp; }
    int Hp() const { return hp; }
    int HpMax() const { return hpMax; }

    void OnTriggerEnter(Collider& other) override;
    void Fields(FieldVisitor& field) override;

private:
    void OnFrame() override;
    void Flash();

    Ref<Object> pHitEffect;
    Color colorHit;
    SoundName sfxHit;
    float patrollXStart = 0;
    float patrollXDest = 0;
    float patrollDuration = 0;  // There and back.
    Vec2 defaultScale{1, 1};
    int hp = 0;
    int hpMax = 0;
    Tween sequence;
};

}  // namespace InGame
