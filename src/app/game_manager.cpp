/*
 * Holds what outlasts a single scene: per-frame chores, the reaction to the app's return, scene
 * changes, the restart and the server-corrected clock. SceneLoad stores what the match needs and
 * starts a routine that brings up the loading scene, which then loads the target. The loading
 * flag, CurLoadingScene and isResetting together keep a second change from starting.
 */
#include "app/game_manager.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/scene_names.h"
#include "app/time.h"
#include "data/gstring.h"
#include "engine/io/preferences.h"
#include "engine/io/wall_clock.h"
#include "engine/io/window_policy.h"
#include "engine/scene/scenes.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {
constexpr int kFrameRate = 60;
constexpr float kNoticeCycleSeconds = 600;
// Long enough to read a sentence; it blocks no touch.
constexpr float kUnsavedProgressSeconds = 4;
constexpr float kLoadingPollSeconds = 0.05f;
constexpr int kDaysPerWeek = 7;
}  // namespace

void GameManager::Init() {
    WindowPolicy& window = Service<WindowPolicy>();
    window.frameRate = kFrameRate;
    window.isMultiTouch = true;
    window.keepsScreenAwake = true;
}

void GameManager::OnFrame() {
    mainLoopEvent.RunPresent();
    CountNoticeTime();
    TellOfUnsavedProgress();
}

// Once for each time that saving stops working; play goes on, and the next save tries again.
void GameManager::TellOfUnsavedProgress() {
    const bool isFailing = Service<Preferences>().IsFailing();
    // A failure before initialisation is complete is not marked as told, so the toast still comes
    // afterwards if saving goes on failing.
    if (isFailing && !isToldOfUnsavedProgress && IsInitComplated) {
        PopupUtil::CreateToastPopup(GString::Get("UI_SaveFailed_Device"), kUnsavedProgressSeconds, false);
        isToldOfUnsavedProgress = true;
    }
    if (!isFailing) isToldOfUnsavedProgress = false;
}

void GameManager::CountNoticeTime() {
    if (pvpNoticeCycle == 0) {
        // Starts full, as if the 600 seconds had already gone by. After that the count only runs
        // while it is below the cycle.
        pvpNoticeCycle = pvpNoticeTime = kNoticeCycleSeconds;
    } else if (pvpNoticeTime < pvpNoticeCycle) {
        pvpNoticeTime += Time::deltaTime();
    }
}

void GameManager::OnAppPause(bool pause) {
    // Acts only on the return to the app, and only during a game.
    if (pause || !IsInGame) return;
    if (PlayInGameType == eInGameType::USERMATCH) {
        // A user match gets no pause menu; it only raises this flag.
        isKickLobby = true;
        return;
    }
    const Ref<Object> wipes = UIManager::Instance().Loading;
    // A scene change shows either as a live loading scene or as a child under the Loading object,
    // which may itself be null.
    const bool isChangingScene = CurLoadingScene || (wipes && wipes->ChildCount() > 0);
    if (PlayInGameType != eInGameType::Max && !isChangingScene) InGame::InGameMenuPopup::OpenIfPlaying();
}

// The flag is static, and must not outlive the run that set it.
void GameManager::OnDestroy() { SetIsLoading(false); }

bool GameManager::IsLoading() const { return LoadingScene::isLoading; }
void GameManager::SetIsLoading(bool value) { LoadingScene::isLoading = value; }

bool GameManager::IsFirstPlay() const { return !Service<Preferences>().HasKey(UserDataController::kPreferencesKey); }

void GameManager::SceneLoad(eLoadingType type, const PlayRequest& param) {
    // Done before the guard, so even a refused request puts the time scale back to default.
    Time::SetTimeScale(eTimeScaleType::Default);
    if (IsLoading() || CurLoadingScene || isResetting) return;
    SetIsLoading(true);

    if (LeadsToMatch(type)) {
        // A request without a game type or stage keeps the previous one, while the reward and hot
        // time below are overwritten each time.
        PlayInGameType = param.gameType.value_or(PlayInGameType);
        PlayStageIdx = param.stageIdx.value_or(PlayStageIdx);
        PlayStageReward = param.stageReward;
        ChallengeStageHotTime = param.hotTime;
    }
    UIManager::Instance().HoldForSceneChange(true);
    // The handle is kept so that ResetGame can stop the routine halfway.
    enteringLoadingScene = StartRoutine(EnterLoadingScene(type));
}

Routine GameManager::EnterLoadingScene(eLoadingType type) {
    Time::SetTimeScale(eTimeScaleType::Default);
    // Additive, so the current scene stays loaded beneath while the routine polls for
    // CurLoadingScene.
    Service<Scenes>().Load(LoadingScene::LoadingSceneName, LoadMode::Additive);
    while (!CurLoadingScene) co_await Seconds(kLoadingPollSeconds);

    // The scale is set again after each wait, since other code may have changed it in the frames
    // between.
    Time::SetTimeScale(eTimeScaleType::Default);
    co_await NextFrame();
    Time::SetTimeScale(eTimeScaleType::Default);
    CurLoadingScene->LoadScene(type);
    Time::SetTimeScale(eTimeScaleType::Default);
}

void GameManager::KickOutGame() { Engine::Get().Quit(); }

void GameManager::ResetGame() {
    // A scene change that went on for the rest of this frame could load its target over the intro.
    isResetting = true;
    enteringLoadingScene.Stop();
    if (CurLoadingScene) CurLoadingScene->StopAllRoutines();
    // The stopped routines can no longer lower the flag, and left up it would make SceneLoad
    // refuse.
    SetIsLoading(false);
    Time::SetTimeScale(eTimeScaleType::Default);

    Scenes& scenes = Service<Scenes>();
    for (const char* name : {kManagersRoot, "ConsentManager", "AdsManager"}) {
        // Objects that are not there are skipped, so a reset also works before all of them exist.
        if (const Ref<Object> object = scenes.Find(name)) object->Destroy();
    }
    scenes.Load(kIntroScene);
}

// Both clocks add the server offset to the device's time: with an offset of two minutes, 10:00 on
// the device reads 10:02.
DateTime GameManager::Now() const { return Service<WallClock>().LocalNow() + localInfo.timeSpanServerUnbiased(); }
DateTime GameManager::UtcNow() const { return Service<WallClock>().UtcNow() + localInfo.timeSpanServerUnbiased(); }

TimeSpan GameManager::RemainTomorrow(std::optional<DateTime> nowDate) const {
    const DateTime base = nowDate.value_or(Now());
    // At 22:30 this gives an hour and a half; at midnight sharp a full day, never zero.
    return base.Date().AddDays(1) - base;
}

DateTime GameManager::NextMonday(std::optional<DateTime> nowDate) const {
    const DateTime base = nowDate.value_or(Now());
    // The added week keeps the difference from going negative, which would spoil the remainder
    // below.
    const int sinceMonday = static_cast<int>(base.DayOfWeek()) - static_cast<int>(Weekday::Monday) + kDaysPerWeek;
    // A Monday has remainder 0 and leads to the Monday a week later; a Wednesday has 2 and adds 5
    // days. The result is at midnight and always after the base.
    return base.Date().AddDays(kDaysPerWeek - sinceMonday % kDaysPerWeek);
}
