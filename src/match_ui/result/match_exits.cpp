/*
 * Turns each way out of a match into a scene load by the game manager, optionally held back by an
 * advert and a review request.
 */
#include "match_ui/result/match_exits.h"

#include "app/game_manager.h"
#include "app/scenes/loading_scene.h"

namespace InGame::MatchExits {

bool IsSceneChanging() { return GameManager::Instance().IsLoading() || GameManager::Instance().CurLoadingScene; }

void ToLobby() { GameManager::Instance().SceneLoad(eLoadingType::INGAME_TO_MAINLOBBY); }

void ToMatch(const PlayRequest& request) { GameManager::Instance().SceneLoad(eLoadingType::INGAME_TO_INGAME, request); }

void Replay() { ToMatch({.hotTime = GameManager::Instance().ChallengeStageHotTime}); }

// False means that no review was asked for, so `leave` runs here; otherwise the popup has it and
// runs it after the answer.
void AfterReview(Callback leave) {
    if (!GameManager::Instance().ShowReviewPopup(leave)) leave();
}

void AfterAdvertAndReview(Callback leave) {
    GameManager::Instance().ShowInterstitial();
    AfterReview(std::move(leave));
}

}  // namespace InGame::MatchExits
