/*
 * Queues the lobby's windows for building ahead of time and works through the queue while nothing
 * happens. OnEnable collects the paths whose templates are not built yet, and OnLateFrame measures
 * how long the lobby has been quiet before it lets the rehearsal run. IsBusy decides what counts
 * as quiet by comparing input, loading and the open windows with what it saw last time. Any
 * activity sets the measured time back to zero.
 */
#include "lobby/main/lobby_rehearsal.h"

#include "app/game_manager.h"
#include "data/gstring.h"
#include "data/gstring_key.h"
#include "engine/markup/templates.h"
#include "engine/scene/frame_clock.h"
#include "engine/widgets/input.h"
#include "engine/widgets/label.h"
#include "ladder/league/entry/purchase_popups.h"
#include "ladder/league/lineup/user_match_popup.h"
#include "ladder/league/series/user_matching_popup.h"
#include "ladder/pvp/board/pvp_popup.h"
#include "ladder/pvp/challenge/pvp_info_popup.h"
#include "ladder/pvp/challenge/pvp_match_popup.h"
#include "ladder/pvp/challenge/pvp_revenge_popup.h"
#include "ladder/pvp/rewards/pvp_reward_info_popup.h"
#include "ladder/pvp/stamina/pvp_stamina_popup.h"
#include "lobby/account/leave_popup.h"
#include "lobby/account/login_popup.h"
#include "lobby/account/nick_name_popup.h"
#include "lobby/account/preferences_lock_account_popup.h"
#include "lobby/account/preferences_save_popup.h"
#include "lobby/attendance/attendance_popup.h"
#include "lobby/collection/collection_popup.h"
#include "lobby/competition/challenge_popup.h"
#include "lobby/competition/challenge_rank_popup.h"
#include "lobby/competition/leaderboard_help_popup.h"
#include "lobby/competition/leaderboard_popup.h"
#include "lobby/costume_shop/costume_buy_popup.h"
#include "lobby/developer/cheat_manager.h"
#include "lobby/developer/cheat_popup.h"
#include "lobby/developer/server_test_popup.h"
#include "lobby/draw/gacha_money_popup.h"
#include "lobby/draw/gacha_popup.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/info/how_to_play_popup.h"
#include "lobby/info/position_info_popup.h"
#include "lobby/info/power_toast_popup.h"
#include "lobby/info/sub_content_popup.h"
#include "lobby/main/exit_popup.h"
#include "lobby/mission/mission_popup.h"
#include "lobby/odds/attendance7_rate_popup.h"
#include "lobby/odds/costume_rate_popup.h"
#include "lobby/odds/gacha_rate_popup.h"
#include "lobby/settings/option_popup.h"
#include "lobby/shop/ads_time_reward_popup.h"
#include "lobby/shop/shop_popup.h"
#include "lobby/status/ability_rate_popup.h"
#include "lobby/units/grade_up_popup.h"
#include "lobby/units/unit_grade_up_popup.h"
#include "ui/popups/common_popup.h"
#include "ui/popups/controll_guide_popup.h"
#include "ui/popups/dimmed_popup.h"
#include "ui/popups/toast_popup.h"
#include "ui/windows/ui_manager.h"

namespace {

// Creates a temporary of each window just to ask for its path, so the windows need a default
// constructor and a path() that works before Init. The braces keep the order of the template
// arguments.
template <class... Windows>
std::vector<std::string> PathsOf() {
    return {Windows().path()...};
}

}  // namespace

std::vector<std::string> LobbyRehearsal::WindowPaths() {
    std::vector<std::string> paths =
        PathsOf<UserMatchPopup, ChallengeRankPopup, AttendancePopup, UserMatchingPopup, GachaPopup, OptionPopup,
                PvpPopup, CollectionPopup, ChallengePopup, AdsTimeRewardPopup, DimmedPopup, PvpRewardInfoPopup,
                PvpMatchPopup, UnitGradeUpPopup, MissionPopup, GachaResultPopup, ToastPopup, LeaderboardPopup,
                UserMatchTicketPopup, CostumeRatePopup, PvpInfoPopup, ShopPopup, HowToPlayPopup, SubContentPopup,
                PvpStaminaPopup, MoneyInfoPopup, UserMatchEnergyPopup, AbilityRatePopup, GachaRatePopup, LeavePopup,
                LeaderboardHelpPopup, LoginPopup, Attendance7RatePopup, PowerToastPopup, GachaMoneyPopup,
                PositionInfoPopup, CommonPopup, NickNamePopup, CostumeBuyPopup, ExitPopup, PvpRevengePopup,
                PreferencesSavePopup, PreferencesLockAccountPopup>();
    // These two offer their path as a constant, so no object is needed.
    paths.insert(paths.end(), {GradeUpPopup::kPath, ControllGuidePopup::kPath});
    // The developer's windows are in reach only where the developer's button shows.
    if (CheatManager::Instance().isCheatPopupOn) {
        const std::vector<std::string> developers = PathsOf<CheatPopup, ServerTestPopup>();
        paths.insert(paths.end(), developers.begin(), developers.end());
    }
    return paths;
}

void LobbyRehearsal::OnEnable() {
    // Enabling can happen more than once; clearing first keeps paths from being queued twice.
    rehearsal.Clear();
    rehearsal.fillTexts = FillKeyedTexts;
    const Templates& templates = Service<Templates>();
    for (const std::string& path : WindowPaths()) {
        // A window opened earlier already has its template, and rehearsing it would gain nothing.
        if (!templates.IsBuilt(path)) rehearsal.Add(path);
    }
    quietSeconds = 0;
}

void LobbyRehearsal::OnLateFrame() {
    // Once the queue is empty, the frame costs no more than this check.
    if (!rehearsal.HasWork()) return;
    if (IsBusy()) {
        quietSeconds = 0;
        return;
    }
    // Unscaled time lets the wait go on even if the game's time is slowed or stopped. At 60 frames
    // a second, the 0.25 seconds pass after about 15 quiet frames; from then on every quiet frame
    // does a share of work until something resets the count.
    quietSeconds += Service<FrameClock>().UnscaledDeltaTime();
    if (quietSeconds >= kQuietSeconds) rehearsal.Run(kMillisecondsPerFrame);
}

// Updates windowsSeen as well as answering, so call it once a frame: a second call would miss the
// change that the first one reported.
bool LobbyRehearsal::IsBusy() {
    const Input& input = Service<Input>();
    // The release counts too, so the frame in which a press ends is still busy.
    const bool isTouched = input.PointerHeld() || input.PointerUp() || !input.Typing().empty();
    UIManager& windows = UIManager::Instance();
    std::vector<Ref<UIElement>> open = windows.OpenWindows();
    // Evaluated before the return and apart from the other conditions, so that a touch cannot skip
    // the update of windowsSeen and leave a stale list for the next frame.
    const bool hasWindowsChanged = open != windowsSeen;
    windowsSeen = std::move(open);
    // A closing window fades with the touches blocked.
    const bool isChanging = windows.IsTouchBlock || (windows.Loading && windows.Loading->ChildCount() > 0);
    return isTouched || hasWindowsChanged || isChanging || GameManager::Instance().IsLoading();
}
