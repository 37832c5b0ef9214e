// What each kind of rewarded advert grants. An advert takes a while, so the window that asked for it may be gone.
#include "app/game_manager.h"
#include "lobby/attendance/attendance_popup.h"
#include "lobby/attendance/attendance_time_util.h"
#include "lobby/costume_shop/costume_buy_popup.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "match/setup/ladder_opponent.h"
#include "online/network_manager.h"
#include "profile/device_countdown.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

namespace {

void RefreshWindows() { UIManager::Instance().Refresh(); }

}  // namespace

// The grant runs later from the main loop's queue and reads `rewardType` and `option` only then,
// so both must stay as they were set until it has run.
void GameManager::QueueGrant() {
    mainLoopEvent.Add([this] { GrantPendingReward(); });
}

void GameManager::GrantPendingReward() {
    // Lives until this method returns, so it spans whichever handler runs below.
    const AnalyticsReason reason("AdsReward", NameOf(rewardType));
    // For kinds that need a number. An empty `option` grants nothing, instead of passing for slot
    // or index 0.
    const auto withOption = [this](void (GameManager::*grant)(int)) {
        if (option) (this->*grant)(*option);
    };
    switch (rewardType) {
        using enum eAdsRewardType;
        case ADSTIMEREWARD_1:
        case ADSTIMEREWARD_2:
        case ADSTIMEREWARD_3:
        case ADSTIMEREWARD_4:
        case ADSTIMEREWARD_5:
        // The number of the enum value is itself the slot, so renumbering these six would change
        // which slot is paid.
        case ADSTIMEREWARD_6: return OnReward_AdsTimeReward(ToInt(rewardType));
        case GACHA_ADSTIMEREWARD: return OnReward_GachaAdsTimeReward();
        case GACHA_SPECIAL_ADSTIMEREWARD: return OnReward_GachaSpecialAdsTimeReward();
        case NICKNAME_CHANGE: return OnReward_NickName();
        case MINIGAME_SCOREBONUS: return OnReward_MiniGameScoreBonus();
        case PVP_STAMINA: return withOption(&GameManager::OnReward_PvpStamina);
        case PVP_1000_AUTOMODE: return withOption(&GameManager::OnReward_Pvp1000AutoMode);
        case WIN_BONUS: return OnReward_WinBonus();
        case ATTENDANCETIMEREWARD: return withOption(&GameManager::OnReward_AttendanceTime);
        case COSTUME: return withOption(&GameManager::OnReward_Costume);
        case ATTENDANCEONEMOREAD: return withOption(&GameManager::OnReward_AttendanceOnMoreAd);
        case Max: return;
    }
}

void GameManager::OnReward_AdsTimeReward(int slot) {
    const std::optional<Reward> reward = userInfo().RunAdsTimeReward_Callback(slot, Now());
    // Without a reward there is nothing to show or store.
    if (!reward) return;
    // A ticket among the goods decides the window: such a reward is shown as a draw result, any
    // other by what was granted.
    const bool holdsTicket = reward->goods.Find(eMoneyType::TICKET) != nullptr;
    holdsTicket ? GachaResultPopup::ShowReward(*reward) : MoneyInfoPopup::Show(reward->granted.value());
    Save();
    RefreshWindows();
}

void GameManager::OnReward_GachaAdsTimeReward() {
    // The draw is made as the argument, so it is settled before the window opens.
    GachaResultPopup::Show(userInfo().RunGachaTimeReward_Ads_Callback(Now()));
    Save();
}

void GameManager::OnReward_GachaSpecialAdsTimeReward() {
    GachaResultPopup::Show(userInfo().RunGachaSpecialTimeReward_Ads_Callback(Now()));
    Save();
}

void GameManager::OnReward_NickName() {
    userInfo().RunNickName_Callback(Now());
    PopupUtil::Toast("UI_NickName_Success");
    Save();
    RefreshWindows();
}

void GameManager::OnReward_MiniGameScoreBonus() {
    // Kept in this manager because it outlasts the scene change, so the next mini game can still
    // read it.
    isMiniGameScoreBonus = true;
    SceneLoad(eLoadingType::INGAME_TO_INGAME, {.gameType = eInGameType::MINIGAME});
}

void GameManager::OnReward_PvpStamina(int teamCount) {
    userInfo().BuyStamina_Ads_Callback(teamCount, Now());
    Save();
    RefreshWindows();
    // The team count tells which stamina it is; the amount is 1.
    MoneyInfoPopup::Show(MoneyInfo({eMoneyType::STAMINA, teamCount}, 1));
}

void GameManager::OnReward_Pvp1000AutoMode(int index) {
    const LeaderBoardInfo& opponents = NetworkManager::Instance().leaderBoardInfoChooseList[LeaderBoard::kLadder];
    // The list may have been drawn anew while the advert played: without the opponent there is no match to grant.
    if (index < 0 || index >= static_cast<int>(opponents.userInfoList.size()) || !opponents.userInfoList[index]) {
        Log::Warning("No ladder opponent {} is left for the advert's match", index);
        return;
    }
    Service<LadderOpponent>().pvpInfo = opponents.userInfoList[index]->GetPvpInfo();
    {
        // This narrower reason covers only the stamina spent. The block ends it before the save
        // and the scene change.
        const AnalyticsReason reason("Pvp_Challenge");
        isAIMode = true;
        // One stamina is taken from the store of the chosen team size: 3 for `PVP3`, otherwise 1.
        userInfo().AddStamina(PlayInGameType == eInGameType::PVP3 ? 3 : 1, -1, Now());
    }
    Save();
    SceneLoad(eLoadingType::MAINLOBBY_TO_INGAME, {.gameType = eInGameType::PVP, .stageIdx = index});
}

void GameManager::OnReward_WinBonus() {
    // Reading a bonus also clears it: the type goes back to `Max` and the amount to 0, so the same
    // bonus cannot be paid twice. The answer tells whether anything was paid.
    const auto payOut = [this](eMoneyType& type, int& amount) {
        if (type == eMoneyType::Max || amount <= 0) return false;
        userInfo().AddMoney(std::exchange(type, eMoneyType::Max), std::exchange(amount, 0));
        Save();
        return true;
    };
    // The first goods decide. When they are empty, the second are not looked at and the callback
    // does not run; when they are paid, the second may be missing without harm.
    if (payOut(WinBonusType, WinBonusAmount)) {
        payOut(WinBonusType2, WinBonusAmount2);
        RunIfSet(OnWinBonus);
    }
    // Dropped even when nothing was paid, so a later win cannot run the callback of this one.
    OnWinBonus = {};
}

void GameManager::OnReward_AttendanceTime(int step) { AttendanceTimeUtil::Take(step); }

void GameManager::OnReward_Costume(int costume) {
    userInfo().AddMoney({eMoneyType::COSTUME, costume}, 1);
    userInfo().lastCostumeAdDate = DeviceDateText();
    UIManager::Instance().Close<CostumeBuyPopup>();
    // Takes the costume's number and not the window, which has been closed by now.
    CostumeBuyPopup::Conclude(costume);
    RefreshWindows();
}

void GameManager::OnReward_AttendanceOnMoreAd(int dayType) {
    const Ref<AttendancePopup> window = UIManager::Instance().GetOpened<AttendancePopup>();
    // The day the open window was showing goes before the clock: opened at 23:59, with the advert
    // ending at 00:01, it still claims the earlier day.
    const DateTime date = window ? window->openDate : Now();
    std::optional<Reward> reward;
    // A `dayType` that is neither calendar leaves `reward` empty, and it is handed on empty.
    if (dayType == AttendancePopup::kWeekCalendar) reward = userInfo().RunAttendance7Ad(date, false);
    if (dayType == AttendancePopup::kMonthCalendar) reward = userInfo().RunAttendance28Ad(date, false);
    Save();
    AttendancePopup::ShowClaim(reward, date);
}
