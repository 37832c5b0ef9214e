/*
 * Carries out a scene change as one routine spread over many frames. `LoadScene` notes the kind of
 * change and starts `ChangeScene`, which closes the wipe, drops the other scenes, loads the target
 * beside this scene and opens the wipe again. The order matters: scenes are swapped only while the
 * wipe covers them, and this scene goes last because the routine runs on its component.
 * `GameManager` points to the component from `OnStart` until the scene unloads itself.
 */
#include "app/scenes/loading_scene.h"

#include "app/game_manager.h"
#include "app/scenes/scene_names.h"
#include "app/sound_manager.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "lobby/competition/challenge_popup.h"
#include "lobby/competition/challenge_rank_popup.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(LoadingScene);

namespace {

constexpr float kFirstMatchPollSeconds = 0.05f;

const char* MatchSceneOf(eInGameType type) {
    switch (type) {
        case eInGameType::MINIGAME: return "GameScene_MiniGame";
        case eInGameType::TUTORIAL: return "GameScene_Tutorial";
        case eInGameType::TRAINING: return "GameScene_Training";
        default: return LoadingScene::GameSceneName;
    }
}

// `Max` and numbers outside the enum name no target. `ChangeScene` then skips wipe and loading and
// only cleans up.
bool HasTarget(eLoadingType type) { return ToInt(type) >= 0 && type < eLoadingType::Max; }

}  // namespace

void LoadingScene::Fields(FieldVisitor& field) {
    field("Cam", Cam);
    field("uiCanvase", uiCanvase);
    field("Obj_QuickWipe", Obj_QuickWipe);
    field("Obj_QuickWipeBody", Obj_QuickWipeBody);
    field("Img_Silhouette_Main", Img_Silhouette_Main);
    field("Img_Silhouette_Sub", Img_Silhouette_Sub);
    field("loadingWaitingSec", loadingWaitingSec);
}

void LoadingScene::OnStart() {
    // Off at first, as the old scene is still there; `ChangeScene` switches it on just before that
    // scene is unloaded.
    Cam->Owner().SetActive(false);
    GameManager::Instance().CurLoadingScene = this;
    Obj_QuickWipe->SetActive(false);
    SoundManager::Instance().ClearBGM();
}

// Returns while the change is still under way; `isLoading` tells when it has ended.
void LoadingScene::LoadScene(eLoadingType value) {
    LoadingType = value;
    isLoading = true;
    StartRoutine(ChangeScene());
}

Routine LoadingScene::ChangeScene() {
    using enum eLoadingType;
    if (HasTarget(LoadingType)) {
        GameManager::Instance().IsInGame = LoadingType == MAINLOBBY_TO_INGAME || LoadingType == TITLE_TO_INGAME;
        CurLoadingObj = Obj_QuickWipe;
        co_await LoadingAction(true);

        Cam->Owner().SetActive(true);
        UnloadSceneAsync();
        // Nothing awaits the unloading itself; this pause leaves it some time before the next load
        // begins.
        co_await Seconds(loadingWaitingSec);
        co_await LoadTarget();

        // Opened while the wipe still covers the screen, with a frame to spare before it leaves.
        if (LoadingType == INGAME_TO_MAINLOBBY) OpenLobbyReturnPopups();
        if (LoadingType == INGAME_TO_MAINLOBBY || LoadingType == INGAME_TO_INGAME) co_await NextFrame();
        co_await LoadingAction(false);
    }
    // Also reached without a target, so the hold on the windows is released in either case.
    UIManager::Instance().HoldForSceneChange(false);
    UnloadLoadingScene();
    isLoading = false;
}

Routine LoadingScene::LoadTarget() {
    // The match scene depends on the game type, which must be set before the change starts.
    // Changes that do not lead to a match go to the lobby.
    const char* target = LeadsToMatch(LoadingType) ? MatchSceneOf(GameManager::Instance().PlayInGameType) : kLobbyScene;
    const Future<> loaded = Service<Scenes>().Load(target, LoadMode::Additive);
    // The way from the title into a match checks every 0.05 seconds, the others every frame.
    const Wait poll = LoadingType == eLoadingType::TITLE_TO_INGAME ? Seconds(kFirstMatchPollSeconds) : NextFrame();
    while (!loaded.Done()) co_await Wait(poll);
    loaded.Get();
}

// Leaving a series clears the game type, so that is known by the previous one.
void LoadingScene::OpenLobbyReturnPopups() {
    using enum eInGameType;
    GameManager& game = GameManager::Instance();
    const eInGameType played = game.PlayInGameType;
    // Reading the previous type also resets it, so it counts for one return to the lobby only.
    const eInGameType previous = std::exchange(game.PrevInGameType, Max);
    // With the current type cleared and `PVP3` as the previous one, this is true: the ranking
    // opens, the challenge window does not.
    const bool wasSeries = played == USERMATCH || previous == USERMATCH || previous == PVP3;
    if (played == CHALLENGE || played == PVP || wasSeries) UIManager::Instance().Open<ChallengeRankPopup>();
    // A challenge opens both windows, this one second.
    if (played == CHALLENGE) UIManager::Instance().Open<ChallengePopup>();
}

Routine LoadingScene::LoadingAction(bool isIn) { return isIn ? WipeIn() : WipeOut(); }

void LoadingScene::UnloadSceneAsync() {
    Scenes& scenes = Service<Scenes>();
    for (const std::string& name : scenes.Loaded()) {
        // This scene is spared because the routine that is changing scenes still runs in it.
        if (name != LoadingSceneName) scenes.Unload(name);
    }
}

void LoadingScene::UnloadLoadingScene() {
    // Cleared before the unload, so that `GameManager` does not keep pointing to a component that
    // is going away.
    GameManager::Instance().CurLoadingScene = nullptr;
    Service<Scenes>().Unload(LoadingSceneName);
}
