/*
 * Asks the player for a review in a yes/no popup once a far enough stage is reached. Either answer
 * raises reviewCount and saves, which stops later calls from asking again, and then runs the
 * action.
 */
#include "app/game_manager.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "data/tables/stage_rows.h"
#include "profile/user_info.h"
#include "services/promotion/more_manager.h"
#include "ui/popups/popup_util.h"

// On false the action has not run and will not, so the caller must go on itself.
bool GameManager::ShowReviewPopup(Callback action) {
    if (userInfo().reviewCount > 0) return false;
    // With meta_review at 10, stage 10 is still refused and stage 11 asks.
    if (userInfo().GetNowStageData().idx <= DataManager::Instance().meta_review) return false;

    const Callback goOn = [this, action = std::move(action)] {
        ++userInfo().reviewCount;
        Save();
        RunIfSet(action);
    };
    const Callback review = [this, goOn] {
        MoreManager::Instance().OpenMoregameUrl(packageName);
        goOn();
    };
    PopupUtil::ShowMessage({.title = GString::Get("UI_Review"),
                            .message = GString::Get("UI_ReviewPlz"),
                            .onYes = review,
                            .onNo = goOn,
                            .yesCaption = GString::Get("UI_Review")});
    return true;
}
