// The stamina pools of the two ladders: regeneration, the daily advert refills and buying a point.
#include "app/game_manager.h"
#include "data/data_manager.h"
#include "profile/date_text.h"
#include "profile/rules/advert_readiness.h"
#include "profile/rules/profile_events.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

int MaxStamina(int teamCount) { return DataManager::Instance().GetMetaPvpStaminaMax(teamCount); }

std::string OneIntervalAfter(DateTime time, int teamCount) {
    return time.AddSeconds(DataManager::Instance().GetMetaPvpStaminaGenerateMinute(teamCount)).ToString();
}

// Stored times are whole seconds, so the fraction of `now` must not make one due early.
TimeSpan TimeUntil(const std::string& date, DateTime now) {
    // A missing date counts as already due, so a pool or refill count without a timer is served on
    // the first look.
    if (date.empty()) return TimeSpan::FromSeconds(-1);
    return FromDateText(date) - (now.Date() + now.TimeOfDay().WholeSeconds());
}

// Exactly zero is not overdue yet: the countdown still shows that second, and the point arrives
// one second later.
bool IsOverdue(TimeSpan remaining) { return remaining < TimeSpan(); }

std::string Countdown(TimeSpan remaining) { return IsOverdue(remaining) ? "" : remaining.ToString("hh':'mm':'ss"); }

}  // namespace

// Returns the stored number as it is. The overload that takes a time first adds the points that
// have come due.
int UserInfo::GetStamina(int teamCount) const { return teamCount == 3 ? stamina_pvp3 : stamina_pvp; }

void UserInfo::SetStamina(int teamCount, int value) { (teamCount == 3 ? stamina_pvp3 : stamina_pvp) = value; }

const std::string& UserInfo::GetStamina_GenTime(int teamCount) const {
    return teamCount == 3 ? stamina_GenTime_pvp3 : stamina_GenTime_pvp;
}

void UserInfo::SetStamina_GenTime(int teamCount, std::string date) {
    (teamCount == 3 ? stamina_GenTime_pvp3 : stamina_GenTime_pvp) = std::move(date);
}

int UserInfo::GetStamina_AdsCount(int teamCount) const {
    return teamCount == 3 ? stamina_AdsCount_pvp3 : stamina_AdsCount_pvp;
}

void UserInfo::SetStamina_AdsCount(int teamCount, int value) {
    (teamCount == 3 ? stamina_AdsCount_pvp3 : stamina_AdsCount_pvp) = value;
}

const std::string& UserInfo::GetStamina_AdsCount_GenTime(int teamCount) const {
    return teamCount == 3 ? stamina_AdsCount_GenTime_pvp3 : stamina_AdsCount_GenTime_pvp;
}

void UserInfo::SetStamina_AdsCount_GenTime(int teamCount, std::string date) {
    (teamCount == 3 ? stamina_AdsCount_GenTime_pvp3 : stamina_AdsCount_GenTime_pvp) = std::move(date);
}

// Suppose the pool holds 2 of 5, a point was due at 10:00, the interval is 600 seconds and it is
// now 10:25. The loop adds points for 10:00, 10:10 and 10:20, reaches 5 and stops. With a pool of
// 10 it would stop at 5 points too, with the next one due at 10:30.
void UserInfo::CheckStaminaGenerate(int teamCount, DateTime now) {
    const AnalyticsReason reason("Pvp_Stamina_Regenerate");
    const int max = MaxStamina(teamCount);
    // Each point is timed from the one before, so a long absence is caught up without drift.
    while (GetStamina(teamCount) < max && IsOverdue(GetStamina_RemainTime_TimeSpan(teamCount, now))) {
        // Without a readable date the count starts from now, which gives one point at once and the
        // next after a full interval.
        const DateTime due = DateTime::Parse(GetStamina_GenTime(teamCount)).value_or(now);
        // The next due time is set before the point is added, so AddStamina finds a timer running
        // and does not start one from the current time.
        SetStamina_GenTime(teamCount, OneIntervalAfter(due, teamCount));
        AddStamina(teamCount, 1, now);
    }
    // A full pool has no timer. This also clears one left over when the maximum was already
    // reached before the loop.
    if (GetStamina(teamCount) >= max) SetStamina_GenTime(teamCount, "");
}

int UserInfo::GetStamina(int teamCount, DateTime now) {
    CheckStaminaGenerate(teamCount, now);
    return GetStamina(teamCount);
}

// Empty text means that nothing is being counted down, as with a full pool.
std::string UserInfo::GetStamina_RemainTime(int teamCount, DateTime now) {
    CheckStaminaGenerate(teamCount, now);
    return Countdown(GetStamina_RemainTime_TimeSpan(teamCount, now));
}

TimeSpan UserInfo::GetStamina_RemainTime_TimeSpan(int teamCount, DateTime now) const {
    return TimeUntil(GetStamina_GenTime(teamCount), now);
}

// Used for both gaining and spending. False means that nothing was changed.
bool UserInfo::AddStamina(int teamCount, int addValue, DateTime now) {
    const int max = MaxStamina(teamCount);
    const int stamina = GetStamina(teamCount) + addValue;
    if (stamina < 0) return false;
    // A gain may go past the maximum and is refused only above twice that amount: with a maximum
    // of 5, a pool of 10 still takes a point and one of 11 does not.
    if (addValue > 0 && GetStamina(teamCount) > 2 * max) return false;

    ReportMoney("Stamina", addValue, stamina);
    SetStamina(teamCount, stamina);
    if (stamina >= max) {
        SetStamina_GenTime(teamCount, "");
    } else if (GetStamina_GenTime(teamCount).empty()) {
        // Only a pool without a timer gets a new one. Going from 5 to 4 of 5 starts it; going on
        // to 3 keeps the same due time, so spending more does not delay the next point.
        SetStamina_GenTime(teamCount, OneIntervalAfter(now, teamCount));
    }
    return true;
}

void UserInfo::CheckStaminaAdsCountGenerate(int teamCount, DateTime now) {
    if (!IsOverdue(GetStaminaAdsCount_RemainTime_TimeSpan(teamCount, now))) return;
    SetStamina_AdsCount_GenTime(teamCount, NextMidnight(now).ToString());
    // The count is set, not added to, so refills left over from the day before do not pile up.
    SetStamina_AdsCount(teamCount, DataManager::Instance().GetMetaPvpStaminaAdsCount(teamCount));
}

int UserInfo::GetStaminaAdsCount(int teamCount, DateTime now) {
    CheckStaminaAdsCountGenerate(teamCount, now);
    return GetStamina_AdsCount(teamCount);
}

std::string UserInfo::GetStaminaAdsCount_RemainTime(int teamCount, DateTime now) {
    CheckStaminaAdsCountGenerate(teamCount, now);
    return Countdown(GetStaminaAdsCount_RemainTime_TimeSpan(teamCount, now));
}

TimeSpan UserInfo::GetStaminaAdsCount_RemainTime_TimeSpan(int teamCount, DateTime now) const {
    return TimeUntil(GetStamina_AdsCount_GenTime(teamCount), now);
}

// Goes through GetStaminaAdsCount so that a new day's refills are in place before the change is
// applied. A change that would go below zero is refused.
bool UserInfo::AddStaminaAdsCount(int teamCount, int addValue, DateTime now) {
    const int count = GetStaminaAdsCount(teamCount, now) + addValue;
    if (count < 0) return false;
    SetStamina_AdsCount(teamCount, count);
    return true;
}

// The results are tested in a fixed order: a missing advert hides an empty refill count, and in a
// check that in turn hides a full pool.
StaminaPurchase UserInfo::BuyStamina_Ads(int teamCount, DateTime now, bool isOnlyCheck) {
    if (!RequireRewardAd(isOnlyCheck)) return StaminaPurchase::CannotPay;
    if (GetStaminaAdsCount(teamCount, now) < 1) return StaminaPurchase::NoRefillLeft;
    if (isOnlyCheck) {
        return GetStamina(teamCount, now) < MaxStamina(teamCount) ? StaminaPurchase::Ok : StaminaPurchase::PoolFull;
    }
    GameManager::Instance().ShowRewardAd(eAdsRewardType::PVP_STAMINA, teamCount);
    return StaminaPurchase::Ok;
}

// The refill is taken here and not when the advert is opened, so opening one costs nothing by
// itself.
void UserInfo::BuyStamina_Ads_Callback(int teamCount, DateTime now) {
    AddStaminaAdsCount(teamCount, -1, now);
    AddStamina(teamCount, 1, now);
}

StaminaPurchase UserInfo::BuyStamina_Gem(int teamCount, DateTime now, bool isOnlyCheck) {
    const int price = DataManager::Instance().GetMetaPvpStaminaGemPrice(teamCount);
    // Reading through the timed overload adds due points first, so no gems are spent on a pool
    // that time has already filled.
    if (GetStamina(teamCount, now) >= MaxStamina(teamCount)) return StaminaPurchase::PoolFull;
    if (GetGem() < price) return StaminaPurchase::CannotPay;
    if (isOnlyCheck) return StaminaPurchase::Ok;

    // A named local lives to the end of the method and so spans both changes below; an unnamed one
    // would be gone before the first.
    const AnalyticsReason reason("PVP_Stamina_Buy");
    AddGem(-price, false);
    AddStamina(teamCount, 1, now);
    return StaminaPurchase::Ok;
}
