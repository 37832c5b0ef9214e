#include "app/game_manager.h"
#include "data/gstring.h"
#include "ui/popups/popup_util.h"

bool GameManager::isRewardReady() const { return false; }

bool GameManager::ShowRewardAd(eAdsRewardType kind, std::optional<int> withOption) {
    if (isRewardReady()) return ShowRewardAd_Free(kind, withOption);
    PopupUtil::CreateToastPopup(GString::Get("UI_Reward_NotReady"), PopupUtil::kToastSeconds, false);
    return false;
}

bool GameManager::ShowRewardAd_Free(eAdsRewardType kind, std::optional<int> withOption) {
    rewardType = kind;
    option = withOption;
    return true;
}
