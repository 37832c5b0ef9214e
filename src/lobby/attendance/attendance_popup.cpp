/*
 * Runs the attendance window: two calendars, each with a claim and an advert bonus, and a tab of
 * timed steps. OnRefresh is the hub: it shows the panel of the chosen tab, sets the dots of all
 * three tabs, and fills in only what is on show. RunClaim and IsBonusOpen pick the profile's
 * method by tab, and a flag decides whether that method checks or claims. Claims and calendar
 * cells go by openDate, which Init fixes, while the dots ask the game clock each time.
 */
#include "lobby/attendance/attendance_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "data/data_manager.h"
#include "data/gstring.h"
#include "engine/core/text_format.h"
#include "engine/io/wall_clock.h"
#include "engine/widgets/toggle.h"
#include "lobby/attendance/attendance_items.h"
#include "lobby/attendance/attendance_time_item.h"
#include "lobby/draw/gacha_result_popup.h"
#include "lobby/main/main_lobby_ui.h"
#include "lobby/odds/attendance7_rate_popup.h"
#include "lobby/odds/gacha_rate_popup.h"
#include "profile/user_info.h"
#include "ui/popups/popup_util.h"
#include "ui/windows/ui_manager.h"

REGISTER_COMPONENT(AttendancePopup);

namespace {

GameManager& Game() { return GameManager::Instance(); }
UserInfo& Profile() { return Game().userInfo(); }

}  // namespace

void AttendancePopup::ShowClaim(const std::optional<Reward>& reward, DateTime date) {
    // An empty reward means that nothing could be claimed, so the toast gives the time left until
    // the day after date begins.
    if (!reward) {
        PopupUtil::CreateToastPopup(FormatText(GString::Get("UI_RemainTime"), Game().RemainTomorrow(date)),
                                    PopupUtil::kToastSeconds, true);
        return;
    }
    // Redraws the lobby before the reward window opens, since the reward may have changed what it
    // shows.
    MainLobbyUI::RefreshIfOpen();
    GachaResultPopup::ShowReward(*reward);
}

void AttendancePopup::Fields(FieldVisitor& field) {
    field("tabAttend28", tabAttend28);
    field("tabAttend7", tabAttend7);
    field("tabAttendTime", tabAttendTime);
    field("imgReddot28", imgReddot28);
    field("imgReddot7", imgReddot7);
    field("imgReddotTime", imgReddotTime);
    field("pnlAttend28", pnlAttend28);
    field("pnlAttend7", pnlAttend7);
    field("pnlAttendTime", pnlAttendTime);
    field("pnlTimeGrid", pnlTimeGrid);
    field("blockGet", blockGet);
    field("btnClose", btnClose);
    field("btnOk", btnOk);
    field("btnOkAd", btnOkAd);
    field("btnInfoNormal", btnInfoNormal);
    field("btnInfoSpecial", btnInfoSpecial);
    field("btnInfo7", btnInfo7);
    field("lblRemainTime", lblRemainTime);
    field("originTimeItem", originTimeItem);
}

void AttendancePopup::Init() {
    // Must be set before the first OnRefresh, which judges the claims by it.
    openDate = Game().Now();
    BindTabs({tabAttend28, tabAttend7, tabAttendTime});
    btnClose->onClick.Add(this, &AttendancePopup::Close);
    btnOk->onClick.Add(this, &AttendancePopup::Claim);
    btnOkAd->onClick.Add(this, &AttendancePopup::WatchAdvert);
    btnInfoNormal->onClick.Add(this, [] { GachaRatePopup::Show(eGachaType::NORMAL); });
    btnInfoSpecial->onClick.Add(this, [] { GachaRatePopup::Show(eGachaType::SPECIAL); });
    btnInfo7->onClick.Add(this, [] { UIManager::Instance().Open<Attendance7RatePopup>(); });

    // A cell's position in its list is its day, counted from 0, so the order in which the panel
    // yields the cells matters.
    monthCells = pnlAttend28->GetAllInChildren<Attendance28Item>(Search::All);
    weekCells = pnlAttend7->GetAllInChildren<Attendance7Item>(Search::All);
    // Comes before OnRefresh, which goes through the steps built here.
    BuildTimedSteps();
    OnRefresh();
    Refresh_RemainTime();
}

void AttendancePopup::BuildTimedSteps() {
    const auto& gems = DataManager::Instance().AttendanceTimeGemData;
    const auto& gold = DataManager::Instance().AttendanceTimeGoldData;
    // Gem and gold steps alternate, and only full pairs are built: 5 gem rows and 4 gold rows make
    // 8 steps.
    for (size_t i = 0; i < std::min(gems.size(), gold.size()); ++i) {
        for (const AttendanceTimeData* row : {gems[i], gold[i]}) {
            const Ref<Object> step = originTimeItem->Owner().Clone(pnlTimeGrid);
            step->SetName("Step" + std::to_string(row->idx));
            // Switched on explicitly, so that the template itself can stay hidden.
            step->SetActive(true);
            timedSteps.emplace_back(step->Get<AttendanceTimeItem>())->Setup(row->idx);
        }
    }
}

void AttendancePopup::OnRefresh() {
    pnlAttend28->SetActive(tabAttend28->IsOn());
    pnlAttend7->SetActive(tabAttend7->IsOn());
    pnlAttendTime->SetActive(tabAttendTime->IsOn());

    // The flag true only checks, so lighting a dot claims nothing. All three are set whichever tab
    // is on, to point the player to the others.
    imgReddot28->SetActive(Profile().RunAttendance28(Game().Now(), true).has_value());
    imgReddot7->SetActive(Profile().RunAttendance7(Game().Now(), true).has_value());
    imgReddotTime->SetActive(Profile().RunAttendanceTime());

    if (tabAttend28->IsOn()) Refresh_Month();
    if (tabAttend7->IsOn()) Refresh_Week();
    if (tabAttendTime->IsOn()) {
        for (AttendanceTimeItem* step : timedSteps) step->Refresh();
    }
    Refresh_ClaimButtons();
}

void AttendancePopup::Refresh_Month() {
    const bool isOpen = RunClaim(true).has_value();
    const int next = Profile().GetAttendance28_Idx();
    for (int day = 0; day < std::ssize(monthCells); ++day) {
        // With next at 3, days 0 to 2 are got, and day 3 is ready if the claim is open. The reward
        // list needs an entry for each cell, because at() throws beyond its end.
        monthCells[day]->SetItem({.idx = day, .isGot = day < next, .isReady = isOpen && day == next},
                                 UserInfo::GetAttendance28_RewardList().at(day));
    }
}

void AttendancePopup::Refresh_Week() {
    // RunClaim asks about the streak only while the 7-day tab is on, which OnRefresh makes sure of
    // before it calls this.
    const bool isOpen = RunClaim(true).has_value();
    const int next = Profile().GetAttendance7_Idx(openDate);
    // Kept in a local through the loop, because the cells get pointers into it. SetItem reads the
    // reward during the call and does not keep the pointer.
    const MoneyList strip = Profile().GetAttendance7_RewardList();
    // A finished week stays on show until the next one can begin.
    const bool isWeekDone = next == 0 && std::ssize(strip) == kWeekCalendar && !isOpen;
    for (int day = 0; day < std::ssize(weekCells); ++day) {
        // For a finished week next is 0, so day < next holds for no cell; isWeekDone is what keeps
        // the chests open.
        weekCells[day]->SetItem({.idx = day, .isGot = isWeekDone || day < next, .isReady = isOpen && day == next},
                                day < std::ssize(strip) ? &strip[day] : nullptr);
    }
}

void AttendancePopup::Refresh_ClaimButtons() {
    const bool isCalendar = !tabAttendTime->IsOn();
    // The tab is tested first because IsBonusOpen would answer for the 28-day calendar on the
    // timed tab.
    const bool isBonusOpen = isCalendar && IsBonusOpen();
    btnOk->Owner().SetActive(isCalendar);
    btnOkAd->Owner().SetActive(isBonusOpen);
    // Blocks only when neither the claim nor the bonus is left. On the timed tab the blocker and
    // both buttons are hidden.
    blockGet->SetActive(isCalendar && !isBonusOpen && !RunClaim(true));
}

void AttendancePopup::Refresh_RemainTime() {
    // Counts from the wall clock's local time, whereas the claims go by openDate.
    lblRemainTime->SetText(Game().RemainTomorrow(Service<WallClock>().LocalNow()).ToString("hh':'mm':'ss"));
}

std::optional<Reward> AttendancePopup::RunClaim(bool isOnlyCheck) const {
    // Whatever is not the 7-day tab counts as the 28-day one, so a caller has to rule out the
    // timed tab itself.
    return tabAttend7->IsOn() ? Profile().RunAttendance7(openDate, isOnlyCheck)
                              : Profile().RunAttendance28(openDate, isOnlyCheck);
}

bool AttendancePopup::IsBonusOpen() const {
    // Only ever checks; the bonus is not granted from here.
    return tabAttend7->IsOn() ? Profile().RunAttendance7Ad(openDate, true).has_value()
                              : Profile().RunAttendance28Ad(openDate, true).has_value();
}

void AttendancePopup::Claim() {
    const std::optional<Reward> reward = RunClaim(false);
    if (reward) {
        // Saved before the reward is shown, so that the claim is already stored by then. The
        // refresh moves the ready mark and the buttons on.
        Game().Save();
        OnRefresh();
    }
    // Called for a refusal too, which it answers with the remaining time.
    ShowClaim(reward, openDate);
}

void AttendancePopup::WatchAdvert() {
    // Asked again at the tap, since the button shows the state of the last refresh.
    if (!IsBonusOpen()) return;
    // The calendar constant passed along tells which of the two bonuses the advert is for.
    Game().ShowRewardAd(eAdsRewardType::ATTENDANCEONEMOREAD, tabAttend7->IsOn() ? kWeekCalendar : kMonthCalendar);
}
