#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/data_manager.h"
#include "data/data_manager_qd.h"
#include "data/gstring.h"
#include "data/tables/encryptor.h"
#include "online/network_manager.h"
#include "services/remote_config/remote_config_manager.h"

namespace {
constexpr float kStepGapSeconds = 0.5f;
}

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
    RemoteConfigManager::Instance();
    Log::Debug("complateTask : {}", first);
}

Routine GameManager::InitNetworkManager_Run() { co_return; }
