/*
 * Holds the title by polling one condition after another, then asks for the scene change. A wait
 * that has been passed is not taken up again, so a window that can open later than its own wait
 * needs a second one further down.
 */
#include "app/scenes/title_scene.h"

#include "app/game_manager.h"
#include "lobby/account/preferences_lock_account_popup.h"
#include "lobby/account/preferences_save_popup.h"
#include "ui/popups/common_popup.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(TitleScene);

namespace {

constexpr float kPollSeconds = 0.5f;

// The condition is tested before the first sleep, so one that is already false costs no time.
// Otherwise the title moves on up to half a second late. The number only goes to the log.
Routine WaitWhile(bool (*isHeldUp)(), int checkNumber) {
    while (isHeldUp()) {
        Log::Debug("Title Process({})", checkNumber);
        co_await Seconds(kPollSeconds);
    }
}

bool IsStartingUp() { return !GameManager::Instance().IsInitComplated; }

template <class Window>
bool IsOpen() {
    return UIManager::Instance().GetOpened<Window>();
}

}  // namespace

Routine TitleScene::TitleProcess() {
    co_await WaitWhile(IsStartingUp, 28);
    co_await WaitWhile(IsOpen<PreferencesSavePopup>, 34);
    co_await WaitWhile(IsOpen<PreferencesLockAccountPopup>, 40);
    co_await WaitWhile(IsOpen<CommonPopup>, 46);
    // A message at the start may have held the title while the login opened the save choice.
    co_await WaitWhile(IsOpen<PreferencesSavePopup>, 34);

    GameManager& manager = GameManager::Instance();
    if (manager.IsFirstPlay()) {
        manager.SceneLoad(eLoadingType::TITLE_TO_INGAME, {eInGameType::TUTORIAL_AUTO});
    } else {
        manager.SceneLoad(eLoadingType::TITLE_TO_MAINLOBBY);
    }
}
