// The persistent application object. It holds what must survive every scene change (the profile, the device settings,
// the state of the match being prepared or played) and runs start-up, scene changes, the game clock and the adverts.
// Its methods are spread over game_manager_*.cpp by topic.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "app/main_loop_queue.h"
#include "app/manager.h"
#include "app/scenes/loading_type.h"
#include "data/enums/money_type.h"
#include "engine/core/date_time.h"
#include "profile/local_info.h"
#include "profile/user_data_controller.h"
#include "services/ads/ads_reward_type.h"

class LoadingScene;
struct AdRevenue;
struct MatchInfo;

namespace InGame {
class AI_Context;
class Game_3vs3;
class Game_MiniGame;
class Game_Training;
class Game_Tutorial;
class GameTemplate;
class GameTemplate_VsMode;
}  // namespace InGame

class GameManager final : public Manager<GameManager> {
public:
    // ---- Start-up

    void Init();
    // Every scene that can come first starts this. Only the first call does the work; every call's `onComplate` runs
    // once, when start-up is complete.
    Routine InitDefaultManagerAsync(Callback onComplate);
    // Reads the clock of the game server's host and stores the offset. A failure answers the earliest time.
    Routine RequestServerTime(std::function<void(DateTime)> onResponse);

    // ---- Scenes and the application

    // Dropped while another change runs.
    void SceneLoad(eLoadingType type, const PlayRequest& param = {});
    bool IsLoading() const;
    void SetIsLoading(bool value);

    void KickOutGame();
    // A full restart inside the process: every manager is dropped and rebuilt from the preferences.
    void ResetGame();

    // Asks for a store review, at most once per profile, and runs `action` when the box is answered.
    // When it answers false nothing was shown and the caller goes on by itself.
    bool ShowReviewPopup(Callback action);

    // ---- Profile

    // Ask afresh after every wait: the cloud save may replace the profile.
    UserInfo& userInfo() const { return UserDataController.userInfo(); }
    bool IsFirstPlay() const;
    void Save() { UserDataController.Save(); }
    void Load() { UserDataController.Load(); }

    // ---- The running match mode: null outside a match scene, or when the mode is of another kind

    // Players, ball and AI ask many times a step, so the typed answers are kept beside the mode.
    InGame::GameTemplate* game() {
        if (InGame::GameTemplate* cached = _game.Get()) return cached;
        return FindGame();
    }
    InGame::GameTemplate_VsMode* game_VsMode() { return game() ? _game_VsMode.Get() : nullptr; }
    InGame::Game_3vs3* game_3vs3() { return game() ? _game_3vs3.Get() : nullptr; }
    InGame::Game_MiniGame* game_miniGame();
    InGame::Game_Training* game_Training();
    InGame::Game_Tutorial* game_tutorial();
    InGame::AI_Context* ai_context();

    // ---- The game clock: local time corrected by the stored offset to the server's

    DateTime Now() const;
    // The same moment in UTC.
    DateTime UtcNow() const;
    // Both count from `Now` unless another base time is given.
    TimeSpan RemainTomorrow(std::optional<DateTime> nowDate = {}) const;
    DateTime NextMonday(std::optional<DateTime> nowDate = {}) const;

    // ---- Adverts

    bool isRewardReady() const;
    // False, with a toast, when no advert is ready. Nothing is granted unless it is watched to its reward.
    bool ShowRewardAd(eAdsRewardType kind, std::optional<int> withOption = {});
    // Grants on the next frame, without an advert.
    bool ShowRewardAd_Free(eAdsRewardType kind, std::optional<int> withOption = {});
    // Only once the review prompt was answered and the early stages are cleared. The caller goes on at once.
    void ShowInterstitial();
    // The adapter that served the loaded interstitial; empty when none is loaded.
    std::string MediationName() const;

    std::string packageName = "com.tanquel.ktro";
    ::UserDataController UserDataController;
    LocalInfo localInfo;
    bool IsInitStart = false;
    bool IsInitComplated = false;
    MainLoopQueue mainLoopEvent;

    // The lobby shows a ladder notice when the time has reached the cycle, and sets the time back to 0.
    float pvpNoticeCycle = 0;
    float pvpNoticeTime = 0;

    Ref<LoadingScene> CurLoadingScene;

    int PlayStageIdx = 0;
    bool PlayStageReward = false;
    eInGameType PlayInGameType = eInGameType::Max;
    eInGameType PrevInGameType = eInGameType::Max;  // of the match just left, until the lobby is back
    bool ChallengeStageHotTime = false;
    bool IsInGame = false;
    bool isMiniGameScoreBonus = false;
    bool isAIMode = false;
    bool isKickLobby = false;  // the running league match must end

    // Up to two goods offered for watching an advert after a win.
    eMoneyType WinBonusType = eMoneyType::Max;
    int WinBonusAmount = 0;
    eMoneyType WinBonusType2 = eMoneyType::Max;
    int WinBonusAmount2 = 0;
    Callback OnWinBonus;

    // The league or three-team ladder series in progress.
    std::shared_ptr<::MatchInfo> MatchInfo;
    int matchRetryCount = 0;

    // The rewarded advert whose grant is pending.
    eAdsRewardType rewardType = eAdsRewardType::Max;
    std::optional<int> option;

private:
    void OnFrame() override;
    void OnAppPause(bool pause) override;
    void OnDestroy() override;

    // Looks for the mode of the scene and keeps its typed answers.
    InGame::GameTemplate* FindGame();
    void InitDataAndSound();
    void InitOutsideServices();
    void InitProfile();
    Routine InitNetworkManager();
    Routine InitNetworkManager_Run();

    Routine EnterLoadingScene(eLoadingType type);
    void CountNoticeTime();
    void TellOfUnsavedProgress();

    void ConnectAds(bool hasConsent);
    void OnAdPaidEvent(const std::string& unitId, const AdRevenue& revenue);
    void QueueGrant();
    void GrantPendingReward();
    void OnReward_AdsTimeReward(int slot);
    void OnReward_GachaAdsTimeReward();
    void OnReward_GachaSpecialAdsTimeReward();
    void OnReward_NickName();
    void OnReward_MiniGameScoreBonus();
    void OnReward_PvpStamina(int teamCount);
    void OnReward_Pvp1000AutoMode(int index);
    void OnReward_WinBonus();
    void OnReward_AttendanceTime(int step);
    void OnReward_Costume(int costume);
    void OnReward_AttendanceOnMoreAd(int dayType);

    bool isToldOfUnsavedProgress = false;
    std::deque<Callback> _asyncInitComplateActionQueue;
    Ref<InGame::GameTemplate> _game;
    Ref<InGame::GameTemplate_VsMode> _game_VsMode;
    Ref<InGame::Game_3vs3> _game_3vs3;
    RoutineHandle enteringLoadingScene;
    bool isResetting = false;
};
