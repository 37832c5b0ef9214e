/*
 * Asks the game manager whether a rewarded advert is ready, and answers a real attempt with a
 * toast if not.
 */
#include "profile/rules/advert_readiness.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "ui/popups/popup_util.h"

bool RequireRewardAd(bool isOnlyCheck) {
    if (GameManager::Instance().isRewardReady()) return true;
    if (!isOnlyCheck) PopupUtil::CreateToastPopup(GString::Get("UI_Reward_NotReady"), PopupUtil::kToastSeconds, false);
    return false;
}
