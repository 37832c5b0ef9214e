/*
 * Turns hits by spiked balls into lost hp and shows them with a shake, a tint and an effect.
 * OnTriggerEnter applies the damage and then hands the ball to the mode, which shows the number
 * and pools it. The patrol loops from Patroll until OnFrame sees that the round is over.
 */
#include "match_ui/mini_game/monster.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_view.h"
#include "match/ball/ball.h"
#include "match/view/touch_effects.h"
#include "match_ui/mini_game/bullet.h"
#include "match_ui/mini_game/game_mini_game.h"

namespace InGame {

REGISTER_COMPONENT(Monster);

namespace {

constexpr float kFlinchStrength = 0.4f;
constexpr float kFlinchSeconds = 0.2f;
constexpr ShakeStyle kFlinch{.vibrato = 30, .randomness = 0, .fadeOut = false};
constexpr float kFlashSeconds = 0.1f;

Game_MiniGame& Mode() { return *GameManager::Instance().game_miniGame(); }

}  // namespace

void Monster::Fields(FieldVisitor& field) {
    field("pHitEffect", pHitEffect);
    field("colorHit", colorHit);
    field("sfxHit", sfxHit);
    field("patrollXStart", patrollXStart);
    field("patrollXDest", patrollXDest);
    field("patrollDuration", patrollDuration);
    field("defaultScale", defaultScale);
    field("hp", hp);
    field("hpMax", hpMax);
}

void Monster::Patroll() {
    Owner().SetLocalPosition({patrollXStart, Owner().LocalPosition().y});
    // patrollDuration covers the way there and back: 4 means 2 seconds each way. Ending at the
    // start keeps the loop from jumping.
    sequence = Tween::Sequence(this)
                   .Append(Tween::MoveX(Owner(), patrollXDest, patrollDuration / 2))
                   .Append(Tween::MoveX(Owner(), patrollXStart, patrollDuration / 2))
                   .Loop();
}

void Monster::OnFrame() {
    if (sequence.IsActive() && !Mode().IsPlaying()) sequence.Kill();
}

void Monster::OnTriggerEnter(Collider& other) {
    const Ref<Bullet> bullet = other.Get<Bullet>();
    if (!bullet || !bullet->isOnDamage || !Mode().IsPlaying()) return;

    const Vec2 point = other.Owner().Position();
    // Damage comes first: the mode's call below refreshes the score and then pools the ball, which
    // sets bullet->damage to 0.
    OnDamage(bullet->damage);
    Mode().OnCollisionBall_Monster(*this, other.Get<Ball>()->idx);
    SpawnEffect(pHitEffect, Mode().Owner(), point, Game_MiniGame::kEffectSeconds);
    Flash();
    SoundManager::Instance().PlaySFX(sfxHit);
}

void Monster::OnDamage(int damage) {
    hp -= damage;
    OnDamage_Detail(damage);
}

void Monster::OnDamage_Detail(int /*damage*/) {
    // Hits can overlap, so the end sets a fixed scale rather than one read in the middle of a
    // shake.
    Tween::ShakeScale(Owner(), kFlinchStrength, kFlinchSeconds, kFlinch).OnComplete([this] {
        Owner().SetScale(defaultScale);
    });
}

void Monster::Flash() {
    // Each sprite returns to white, not to the tint it had at the start, which on a quick second
    // hit could be a half-faded colorHit.
    for (SpriteView* sprite : Owner().GetAllInChildren<SpriteView>()) {
        Tween::Sequence(sprite)
            .Append(Tween::Tint(*sprite, colorHit, kFlashSeconds))
            .Append(Tween::Tint(*sprite, kWhite, kFlashSeconds));
    }
}

}  // namespace InGame
