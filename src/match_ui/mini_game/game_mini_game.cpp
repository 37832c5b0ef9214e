/*
 * Runs the mode from setup through intro and timed play to the final score. Init chains Setup into
 * an intro sequence whose last step calls BeginRound, which sets isPlaying; from then on OnStep
 * fires volleys and counts gameTimer down until GameStop clears the flag. Score reads the monsters
 * afresh on each call, so there is no running total to keep in step. The window opened in Setup is
 * driven from here, and its wait times pace the intro.
 */
#include "match_ui/mini_game/game_mini_game.h"

#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "engine/render/camera.h"
#include "match/ball/ball.h"
#include "match/player/human.h"
#include "match_ui/mini_game/in_game_ui_mini_game.h"
#include "match_ui/mini_game/monster.h"
#include "match_ui/practice/staging.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(Game_MiniGame);

namespace {

constexpr int kAdvertFactor = 2;
constexpr float kCameraSeconds = 1.5f;
constexpr float kWalkTargetX = 20;
constexpr float kEdgeMargin = 1;

}  // namespace

void Game_MiniGame::Init() {
    Setup();
    Tween_Intro();
}

void Game_MiniGame::Setup() {
    GameManager& manager = GameManager::Instance();
    // Taking the flag also clears it, so a bonus earned once doubles one game and not the next.
    if (std::exchange(manager.isMiniGameScoreBonus, false)) isAds = true;
    bestScore = manager.userInfo().GetMiniGameScore();
    Setup_Pool();
    CastFirstUnit(*player);

    hud = UIManager::Instance().Open<InGameUI_MiniGame>(UI::InGame);
    hud->Refresh();
    playEndInfo.play_category = "mini";
    playEndInfo.category_best_stage = bestScore;
}

void Game_MiniGame::Setup_Pool() {
    // Contacts look balls up with ballList.at(), so a copy's idx must equal its place in the list:
    // numbering from 1 leaves place 0 to the scene's ball.
    for (int idx = 1; idx <= ballCapacity; ++idx) {
        const Ref<Ball> copy = ball().Owner().Clone(ball().Owner().Parent())->Get<Ball>();
        copy->idx = idx;
        copy->Owner().SetActive(false);
        Setup_Bullet(*copy);
        ballList.push_back(copy);
    }
    Setup_Bullet(ball());
}

void Game_MiniGame::Tween_Intro() {
    Camera& camera = *Camera::Main();
    camera.halfHeight = FitToScreenWidth(camera.halfHeight);
    camera.Owner().SetPosition(cameraStartPos);
    player->Owner().SetPosition(playerStartPos);
    player->Owner().SetActive(false);

    hud->Tween_FadeIn();
    Tween::Sequence(this)
        .Wait(hud->fadeInTime)
        .Append(Tween::Move(camera.Owner(), cameraDestPos, kCameraSeconds))
        .Call([this] {
            player->Owner().SetActive(true);
            // The target lies beyond the default playerDestPos, so the wait below ends the walk
            // rather than arrival. From -25 to -6 is 19 units: at a speed of 9.5, MOVE_STOP comes
            // after 2 seconds.
            player->AddStackAction(eHumanAction::MOVE, {kWalkTargetX});
        })
        .Wait(std::abs(playerDestPos.x - playerStartPos.x) / player->moveSpd())
        .Call([this] {
            player->AddStackAction(eHumanAction::MOVE_STOP);
            hud->Tween_Intro();
        })
        .Wait(hud->introTime)
        .Call([this] { BeginRound(); });
}

void Game_MiniGame::BeginRound() {
    // GameStart can queue another intro; a round already running keeps its timer.
    if (isPlaying) return;
    gameTimer = gameTime;
    UIManager::Instance().Refresh();
    isPlaying = true;
    // isPlaying has to be set by the next frame, as a monster kills its patrol when no round is
    // playing.
    monsters.at(0)->Patroll();
}

void Game_MiniGame::OnStep() {
    if (!isPlaying) return;
    shotTime += Time::fixedDeltaTime();
    // shotTime starts at 0, so the first volley comes a full shotCycle into the round.
    if (shotTime >= shotCycle) {
        Spread();
        shotTime = 0;
        SoundManager::Instance().PlaySFX("minigame_cannon");
        UIManager::Instance().Refresh();
    }
    gameTimer -= Time::fixedDeltaTime();
    if (gameTimer <= 0) GameStop();
    player->SetLocalX(std::max(player->LocalPosition().x, ScreenLeftX() + kEdgeMargin));
}

void Game_MiniGame::GameStop() {
    // Only the first call in a round gets past this, so the result is saved and reported once.
    if (!std::exchange(isPlaying, false)) return;
    const int finalScore = ScoreAll();
    // bestScore itself is left alone, since the window still compares the result with it. An equal
    // score saves nothing.
    if (finalScore > bestScore) {
        GameManager::Instance().userInfo().ClearMiniGame(finalScore);
        GameManager::Instance().Save();
    }
    playEndInfo.playtime = PlayedSeconds();
    playEndInfo.score = finalScore;
    playEndInfo.play_result = "Win";
    Analytics_PlayEndEvent();

    // An early stop leaves time on the clock; zeroing it before the refresh makes the window show
    // 0s.
    gameTimer = 0;
    UIManager::Instance().Refresh();
    hud->Tween_Outtro();
}

int Game_MiniGame::Score() const {
    int score = 0;
    for (const Monster* monster : monsters) score += monster->Damage();
    return score;
}

// With the bonus a score of 340 counts as 680, and that is also what gets saved as the best.
int Game_MiniGame::ScoreAll() const { return isAds ? Score() * kAdvertFactor : Score(); }

void Game_MiniGame::Fields(FieldVisitor& field) {
    GameTemplate::Fields(field);
    field("player", player);
    field("monsters", monsters);
    field("cameraStartPos", cameraStartPos);
    field("cameraDestPos", cameraDestPos);
    field("playerStartPos", playerStartPos);
    field("playerDestPos", playerDestPos);
    field("cannon", cannon);
    field("support", support);
    field("pBoom", pBoom);
    field("pDmgFont", pDmgFont);
    field("pDmgFont_big", pDmgFont_big);
    field("dmgFontOffset", dmgFontOffset);
    field("fxTrailNormal", fxTrailNormal);
    field("fxTrailSpecial", fxTrailSpecial);
    field("fxStrikeNormal", fxStrikeNormal);
    field("fxStrikeSpecial", fxStrikeSpecial);
    field("fxHitNormal", fxHitNormal);
    field("fxHitSpecial", fxHitSpecial);
    field("fxPerfect", fxPerfect);
    field("fxGood", fxGood);
    field("fxSpecial", fxSpecial);
    field("sfxStrikeNormal", sfxStrikeNormal);
    field("sfxStrikeSpecial", sfxStrikeSpecial);
    field("sfxHitNormal", sfxHitNormal);
    field("sfxHitSpecial", sfxHitSpecial);
    field("sfxPerfect", sfxPerfect);
    field("sfxGood", sfxGood);
    field("sfxBoom", sfxBoom);
    field("ballCapacity", ballCapacity);
    field("shotPos", shotPos);
    field("gameTime", gameTime);
    field("gameTimer", gameTimer);
    field("shotCycle", shotCycle);
    field("shotCount", shotCount);
    field("shotAngleMin", shotAngleMin);
    field("shotAngleMax", shotAngleMax);
    field("shotForceMin", shotForceMin);
    field("shotForceMax", shotForceMax);
    field("ballLifeTime", ballLifeTime);
    field("specialRatio", specialRatio);
    field("specialForceScala", specialForceScala);
    field("specialDamageScala", specialDamageScala);
    field("accPerfect", accPerfect);
    field("accGood", accGood);
}

}  // namespace InGame
