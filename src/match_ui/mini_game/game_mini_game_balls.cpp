/*
 * Carries a ball from the pool through shot, spike and hit, and back. An inactive ball is a free
 * one: Shot wakes the first it finds, and ReturnToPool deactivates it and resets its Bullet, which
 * holds the state of the current flight. A human contact relaunches the ball, rates the touch and
 * arms it with damage; the first landing weakens that damage, and a monster hit spends the ball.
 * The collision handlers find their ball by its index in ballList.
 */
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/widgets/label.h"
#include "match/ball/ball.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match/view/touch_effects.h"
#include "match_ui/mini_game/bullet.h"
#include "match_ui/mini_game/game_mini_game.h"
#include "match_ui/mini_game/monster.h"
#include "ui/effects/floating_numbers.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

namespace {

constexpr float kBarrelLength = 4;
constexpr Vec2 kRecoil{0.21f, 0};
constexpr float kRecoilSeconds = 0.2f;
constexpr float kBarrelShakeStrength = 0.4f;
constexpr float kBarrelShakeSeconds = 0.1f;
constexpr ShakeStyle kBarrelShake{.vibrato = 10, .randomness = 0, .fadeOut = false};

constexpr float kPerfectFactor = 2;
constexpr float kWeakFactor = 0.5f;
constexpr float kBouncedFactor = 0.3f;

int Scaled(int damage, float factor) { return static_cast<int>(static_cast<float>(damage) * factor); }

void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

Ref<Object> Attach(const std::string& effect, const Ball& ball) {
    return ResourceManager::Instance().ShowInGameFx(effect, VisualOf(ball), 0);
}

}  // namespace

// ---- The pool and the cannon

void Game_MiniGame::Setup_Bullet(Ball& pooled) {
    Bullet& bullet = *pooled.Owner().GetOrAdd<Bullet>();
    for (Object* effect : {bullet.trail.Get(), bullet.special.Get()}) {
        if (effect) effect->SetActive(false);
    }
    bullet.isOnDamage = false;
    bullet.loss = 0;
    bullet.damage = 0;
    bullet.accuracy = 0;
    // Rolled while the ball is being reset, so Shot already finds its kind decided; a change of
    // specialRatio reaches a ball at its next reset.
    bullet.isSpecial = SharedRandom().Value() < specialRatio;
}

void Game_MiniGame::ReturnToPool(Ball& spent) {
    // A timer left running would pool the ball in the middle of its next flight, and StartTimer
    // would ignore the new one.
    spent.Get<Bullet>()->StopTimer();
    spent.Owner().SetActive(false);
    Setup_Bullet(spent);
}

void Game_MiniGame::StartLifeTimer(Ball& flying) {
    flying.Get<Bullet>()->StartTimer(ballLifeTime, [this, &flying] { ReturnToPool(flying); });
}

void Game_MiniGame::Spread() {
    // A shotCount of 2.5 lets i = 0, 1 and 2 through, so three balls are shot.
    for (int i = 0; static_cast<float>(i) < shotCount; ++i) Shot();
}

void Game_MiniGame::Shot() {
    const auto hidden = std::ranges::find_if(ballList, [](const Ball* each) { return !each->Owner().Active(); });
    if (hidden == ballList.end()) return;

    Ball& shot = **hidden;
    shot.Owner().SetActive(true);
    shot.rb->Teleport(shotPos);
    // Cleared after the teleport, so the jump from the ball's last spot leaves no streak.
    shot.ClearTrails();

    const float degrees = SharedRandom().Range(shotAngleMin, shotAngleMax);
    shot.rb->SetVelocity(DirectionOf(degrees) * SharedRandom().Range(shotForceMin, shotForceMax));
    // The spin of its last spike would bend this lob out of the player's reach.
    shot.rb->SetAngularVelocity(0);
    StartLifeTimer(shot);

    Bullet& bullet = *shot.Get<Bullet>();
    if (bullet.isSpecial) bullet.special = Attach(fxSpecial, shot);
    // While an earlier recoil still runs, further balls fly without a blast, so the barrel takes
    // the angle of the ball that started it and not of the rest of the volley.
    if (!seqCannon.IsActive()) FireCannon(degrees);
}

void Game_MiniGame::FireCannon(float degrees) {
    SpawnEffect(pBoom, Owner(), shotPos + kBarrelLength * DirectionOf(degrees), kEffectSeconds);
    cannon->SetRotation(degrees);
    seqCannon = Tween::Sequence(this)
                    .Append(Tween::PunchPosition(*support, kRecoil, kRecoilSeconds))
                    .Join(Tween::ShakeScale(*cannon, kBarrelShakeStrength, kBarrelShakeSeconds, kBarrelShake));
    PlaySound(sfxBoom);
}

// ---- Spikes

void Game_MiniGame::OnCollisionBall_Human(Human& human, const HumanContact& contact) {
    PlayTouchSounds(human, SlideSound::Silent);
    Ball& spiked = *ballList.at(contact.ballIdx);
    Bullet& bullet = *spiked.Get<Bullet>();

    const Vec2 position = spiked.Owner().LocalPosition();
    const StatAttackData& row = human.AttackRow();
    bullet.actionType = std::abs(position.x) < netSpikePosX ? row.SpikeNet_ActionType : row.SpikeNormal_ActionType;

    const float reach = human.spikeRadius + spiked.radius;
    const Vec2 offset = spiked.Owner().Position() - human.colliderController->spikeCollider->Owner().Position();
    const BallLaunch launch = DataManager::Instance()
                                  .GetBallPhysicsInfoGroup(bullet.actionType)
                                  .CalcVelocity(reach, position, offset, 0, 0, human.isLeftTeam);
    spiked.rb->SetVelocity(launch.velocity * (bullet.isSpecial ? specialForceScala : 1));
    spiked.rb->SetAngularVelocity(launch.angularVelocity);

    // Reach is the distance at which hand and ball just touch, so this falls from 1 at the centre
    // to 0 there: a reach of 2 and an offset of 0.5 give 0.75.
    bullet.accuracy = 1 - Length(offset) / reach;
    // Reads the ball's new velocity and its accuracy, so both must be set by now.
    Setup_Bullet_Damage(spiked, human.atk);
    ShowSpike(spiked);
    // StartTimer does nothing while the shot's timer runs, so that one is stopped first and the
    // spiked ball gets a full ballLifeTime.
    bullet.StopTimer();
    StartLifeTimer(spiked);
}

void Game_MiniGame::Setup_Bullet_Damage(const Ball& spiked, int attack) const {
    Bullet& bullet = *spiked.Get<Bullet>();
    // Attack 50 and speed 23.7 make a power of 73. With the default thresholds an accuracy of 0.9
    // doubles it to 146, 0.5 keeps 73 and 0.2 gives 36, as Scaled cuts off fractions. For a
    // special ball specialForceScala counts here too, through the speed.
    const int power = attack + static_cast<int>(Length(spiked.rb->Velocity()));
    const float rating = bullet.accuracy >= accPerfect ? kPerfectFactor : bullet.accuracy >= accGood ? 1 : kWeakFactor;
    bullet.isOnDamage = true;
    bullet.damage = Scaled(power, rating);
    if (bullet.isSpecial) bullet.damage = Scaled(bullet.damage, specialDamageScala);
}

void Game_MiniGame::ShowSpike(Ball& spiked) {
    Bullet& bullet = *spiked.Get<Bullet>();
    bullet.trail = Attach(bullet.isSpecial ? fxTrailSpecial : fxTrailNormal, spiked);
    ShowAt(spiked, bullet.isSpecial ? fxStrikeSpecial : fxStrikeNormal, kEffectSeconds);
    // A weak touch gets no rating, just the strike's own effect and sound.
    if (bullet.accuracy >= accGood) {
        const bool isPerfect = bullet.accuracy >= accPerfect;
        ShowAt(spiked, isPerfect ? fxPerfect : fxGood, 0);
        PlaySound(isPerfect ? sfxPerfect : sfxGood);
    }
    PlaySound(bullet.isSpecial ? sfxStrikeSpecial : sfxStrikeNormal);
}

void Game_MiniGame::ShowAt(const Ball& place, const std::string& effect, float seconds) {
    PlaceEffect(ResourceManager::Instance().ShowInGameFx(effect, Owner(), seconds), place.Owner().Position());
}

// ---- Where a spike ends

void Game_MiniGame::OnCollisionBall_Court(const CourtContact& contact) {
    const Ball& landed = *ballList.at(contact.ballIdx);
    Bullet& bullet = *landed.Get<Bullet>();
    // A ball that was not spiked returns before loss is counted. The first landing after a spike
    // turns a damage of 146 into 43; later ones change nothing, and the ball can still hit a
    // monster.
    if (!bullet.isOnDamage || ++bullet.loss > 1) return;

    bullet.damage = Scaled(bullet.damage, kBouncedFactor);
    PlaySound("blocking");
    if (bullet.isSpecial) Fx_GroundByActionType(bullet.actionType, landed.Owner().Position());
}

void Game_MiniGame::Fx_GroundByActionType(eBallPhysicsDataKey key, Vec2 position) {
    // Max is what Bullet::OnEnable sets before any spike, so there is no row to look up for it.
    const BallFxData* row = key == eBallPhysicsDataKey::Max ? nullptr : DataManager::Instance().GetBallFxData(key);
    if (row)
        SpawnEffect(ResourceManager::Instance().LoadInGameFx(row->FxGround), Owner(), {position.x, 0}, kGroundSeconds);
}

void Game_MiniGame::OnCollisionBall_Monster(const Monster& monster, int ballIdx) {
    Ball& spent = *ballList.at(ballIdx);
    const Bullet& bullet = *spent.Get<Bullet>();
    ShowAt(spent, bullet.isSpecial ? fxHitSpecial : fxHitNormal, kEffectSeconds);
    PlaySound(bullet.isSpecial ? sfxHitSpecial : sfxHitNormal);

    const Object* number = SpawnEffect(bullet.isSpecial ? pDmgFont_big : pDmgFont, Owner(),
                                       monster.Owner().Position() + dmgFontOffset, kEffectSeconds);
    number->Get<Fx_DmgFont>()->Tmp_Dmg->SetText(std::to_string(bullet.damage));
    UIManager::Instance().Refresh();
    // Comes last, as it clears the damage and rolls isSpecial anew, and the lines above still read
    // both.
    ReturnToPool(spent);
}

}  // namespace InGame
