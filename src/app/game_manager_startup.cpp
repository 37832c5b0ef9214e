#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/encryptor.h"
#include "engine/io/http.h"
#include "engine/io/wall_clock.h"
#include "online/network_manager.h"
#include "online/protocol/server_api.h"
#include "online/social_manager.h"
#include "services/remote_config/remote_config_manager.h"
#include "ui/popups/common_popup.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr float kStepGapSeconds = 0.5f;

// Over whatever the scene opened first, once no other message is open: there is one message window, and a message
// put in place of another would drop the answer that one waits for. Only an answer counts as told: a game closed
// before it tells again.
Routine TellOfStartOver() {
    co_await Until([] { return !UIManager::Instance().GetOpened<CommonPopup>(); });
    if (!GameManager::Instance().UserDataController.IsStartOverUntold()) co_return;
    const Callback told = [] { GameManager::Instance().UserDataController.MarkToldOfStartOver(); };
    PopupUtil::ShowMessage({.title = GString::Get("UI_MessagePopup_Notify"),
                            .message = GString::Get("UI_SaveUnreadable"),
                            .onYes = told,
                            .onNo = told});
}

}  // namespace

Routine GameManager::InitDefaultManagerAsync(Callback onComplate) {
    if (IsInitComplated) {
        RunIfSet(onComplate);
        co_return;
    }
    _asyncInitComplateActionQueue.push_back(onComplate);
    if (std::exchange(IsInitStart, true)) co_return;

    // The routine belongs to the calling scene, which outlives this manager by a moment in a full restart.
    const Ref<GameManager> self = this;
    InitDataAndSound();
    co_await Seconds(kStepGapSeconds);
    self->InitOutsideServices();
    co_await Seconds(kStepGapSeconds);
    self->InitProfile();
    StartRoutine(InitNetworkManager());
}

// Nothing here needs a number culture: no parser or formatter of ours looks at the locale.
void GameManager::InitDataAndSound() {
    Encryptor::EncryptBytesFiles();
    GString::InitGameLanguage();
    DataManagerQD::Load();
    DataManager::Instance();
    SoundManager::Instance();
}

void GameManager::InitProfile() {
    UserDataController.Load();
    localInfo = LocalInfo::Load();
}

Routine GameManager::InitNetworkManager() {
    const Future<> chain = StartTask(InitNetworkManager_Run());
    const Future<> timeUp = StartTask(Delay(Seconds(NetworkManager::Instance().LoginWaitingTime)));
    const int first = co_await FirstOf(chain, timeUp);

    IsInitComplated = true;
    for (const Callback& waiting : std::exchange(_asyncInitComplateActionQueue, {})) {
        Guarded("start-up callback", [&] { RunIfSet(waiting); });
    }
    if (UserDataController.IsStartOverUntold()) StartRoutine(TellOfStartOver());
    RemoteConfigManager::Instance();
    Log::Debug("complateTask : {}", first);
}

Routine GameManager::InitNetworkManager_Run() {
    co_await SocialManager::Instance().SigninPlatformAuth();
    co_await NetworkManager::Instance().AutoLogin();
    co_await NetworkManager::Instance().LoadPublicData();
}

Routine GameManager::RequestServerTime(std::function<void(DateTime)> onResponse) {
    HttpRequest request;
    request.url = "https://" + ServerApi::hostUri() + "/";
    const HttpResponse response = co_await Service<Http>().Send(request);

    const std::optional<DateTime> serverTime =
        response.Succeeded() ? DateTime::Parse(response.Header("date").value_or("")) : std::nullopt;
    if (serverTime) localInfo.SetTimespanServerUnbiased(*serverTime - Service<WallClock>().UtcNow());
    if (onResponse) onResponse(serverTime ? Service<WallClock>().ToLocal(*serverTime) : DateTime::Earliest());
}
