// The cannon mini-game, a timed score attack: a cannon lobs balls over the net and the user spikes them into monsters.
// How cleanly a ball is met sets its damage, and the damage dealt is the score.
#pragma once

#include <string>

#include "data/enums/ball_physics_data_key.h"
#include "engine/audio/sound_name.h"
#include "engine/tween/tween.h"
#include "match/game_template.h"

namespace InGame {

class InGameUI_MiniGame;
class Monster;

class Game_MiniGame final : public GameTemplate {
public:
    static constexpr float kEffectSeconds = 2;

    void Init() override;
    void GameStart() { Tween_Intro(); }
    void GameStop();

    bool IsPlaying() const { return isPlaying; }
    // From before this round.
    int BestScore() const { return bestScore; }
    int Score() const;
    // With the advert's bonus.
    int ScoreAll() const;

    // One ball, unless all are in flight; and one volley of them.
    void Shot();
    void Spread();
    void ReturnToPool(Ball& spent);
    void Setup_Bullet(Ball& pooled);
    void Setup_Bullet_Damage(const Ball& spiked, int attack) const;

    void OnCollisionBall_Human(Human& human, const HumanContact& contact) override;
    void OnCollisionBall_Wall() override {}
    void OnCollisionBall_Court(const CourtContact& contact) override;
    void OnCollisionBall_Monster(const Monster& monster, int ballIdx);
    void Fx_GroundByActionType(eBallPhysicsDataKey key, Vec2 position);

    void Fields(FieldVisitor& field) override;

    std::vector<Ref<Monster>> monsters;  // The first patrols.
    float gameTimer = 0;                 // Seconds left.
    float shotCycle = 0;
    float shotCount = 0;  // Balls in a volley, rounded up.
    float ballLifeTime = 0;
    float specialRatio = 0;
    float specialForceScala = 0;
    float specialDamageScala = 0;

private:
    void OnStep() override;

    void Setup();
    void Setup_Pool();
    void Tween_Intro();
    void BeginRound();
    void StartLifeTimer(Ball& flying);
    void FireCannon(float degrees);
    void ShowSpike(Ball& spiked);
    void ShowAt(const Ball& place, const std::string& effect, float seconds);

    Vec2 cameraStartPos{-22, 5.701761f};
    Vec2 cameraDestPos{-22, 5.701761f};
    Vec2 playerStartPos{-25, 0};
    Vec2 playerDestPos{-6, 0};

    Ref<Object> cannon, support;
    Ref<Object> pBoom, pDmgFont, pDmgFont_big;
    Vec2 dmgFontOffset{};
    std::string fxTrailNormal, fxTrailSpecial, fxStrikeNormal, fxStrikeSpecial, fxHitNormal, fxHitSpecial;
    std::string fxPerfect, fxGood, fxSpecial;
    SoundName sfxStrikeNormal, sfxStrikeSpecial, sfxHitNormal, sfxHitSpecial, sfxPerfect, sfxGood, sfxBoom;

    int ballCapacity = 0;  // Besides the scene's own ball.
    Vec2 shotPos{};
    float gameTime = 0;
    float shotTime = 0;                        // Since the last volley.
    float shotAngleMin = 0, shotAngleMax = 0;  // Degrees.
    float shotForceMin = 0, shotForceMax = 0;  // Court units a second.
    float accPerfect = 0.85f;
    float accGood = 0.3f;

    Ref<InGameUI_MiniGame> hud;
    Tween seqCannon;
    bool isAds = false;
    bool isPlaying = false;
    int bestScore = 0;
};

}  // namespace InGame
