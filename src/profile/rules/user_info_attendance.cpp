// Rewards for coming back: the 28-day calendar, the 7-day streak and the timed steps of each day.
#include "data/data_manager.h"
#include "engine/io/wall_clock.h"
#include "lobby/developer/cheat_manager.h"
#include "profile/date_text.h"
#include "profile/rules/profile_events.h"
#include "profile/user_info.h"
#include "services/analytics/analytics_event_manager.h"

namespace {

constexpr int kCalendarDays = 28;
constexpr int kStreakDays = 7;

// Counts midnights, not hours: from 23:59 to 00:01 is 1 day. A text without a date counts as the
// earliest time and gives a huge number; a claim dated after today gives a negative one.
int CalendarDaysSince(const std::string& date, DateTime now) { return (now.Date() - FromDateText(date).Date()).Days(); }

bool IsNewDay(const std::string& lastClaim, DateTime now) {
    // The cheat switch makes every moment a new day, whatever the last claim says.
    return CheatManager::Instance().attendance_Passive || CalendarDaysSince(lastClaim, now) > 0;
}

// Adding the length first keeps the remainder from going negative: the day before 0 in a cycle of
// 28 is 27.
int DayBefore(int day, int length) { return (day + length - 1) % length; }

}  // namespace

bool UserInfo::CheckAttendance28(DateTime now) const { return IsNewDay(attend28_RefreshDate, now); }

const std::map<int, MoneyInfo>& UserInfo::GetAttendance28_RewardList() {
    return DataManager::Instance().GetAttendance28Data_MoneyInfoDic();
}

std::optional<Reward> UserInfo::RunAttendance28(DateTime now, bool isOnlyCheck) {
    if (!CheckAttendance28(now)) return std::nullopt;
    const MoneyInfo& goods = GetAttendance28_RewardList().at(attend28_idx);
    // A check stops here, before anything in the profile has changed.
    if (isOnlyCheck) return Reward::Preview(goods);

    // Made before `Grant`, so that the goods events fall within the claim, and alive until the
    // method returns.
    const AchievementClaim claim("Attendance28");
    const AnalyticsReason reason("Attendance28");
    Reward reward = Grant(goods);
    attend28_RefreshDate = now.ToString();
    attend28_idx = (attend28_idx + 1) % kCalendarDays;
    // Each claim opens the advert's second helping again.
    isAttend28_Ad = false;
    claim.Report(attend28_idx + 1);
    return reward;
}

std::optional<Reward> UserInfo::RunAttendance28Ad(DateTime now, bool isOnlyCheck) {
    // The second helping needs today's claim to be done, since until then the index still points
    // to a day not yet claimed.
    if (isAttend28_Ad || CheckAttendance28(now)) return std::nullopt;
    // The claim has already moved the index on, so the goods claimed today are one step back.
    const MoneyInfo& goods = GetAttendance28_RewardList().at(DayBefore(attend28_idx, kCalendarDays));
    if (isOnlyCheck) return Reward::Preview(goods);

    isAttend28_Ad = true;
    return Grant(goods);
}

int UserInfo::CheckAttendance7(DateTime now) const { return CalendarDaysSince(attend7_RefreshDate, now); }

// With an index of 3, a last claim today or yesterday gives 3, one from two or more days ago gives
// 0, and one dated in the future gives -1.
int UserInfo::GetAttendance7_Idx(DateTime now) const {
    const int days = CheckAttendance7(now);
    if (days < 0) return -1;
    const bool isStreakBroken = days > 1;
    return isStreakBroken ? 0 : attend7_idx;
}

bool UserInfo::IsAttendance7Open(DateTime now) const {
    // The second test still matters under the cheat switch: it refuses a last claim that lies in
    // the future.
    return IsNewDay(attend7_RefreshDate, now) && GetAttendance7_Idx(now) >= 0;
}

MoneyList UserInfo::GetAttendance7_RewardList() const {
    MoneyList rewards;
    for (const AttendanceReward& claimed : attend7_List) rewards.emplace_back(claimed.Key(), claimed.count);
    return rewards;
}

std::optional<Reward> UserInfo::RunAttendance7(DateTime now, bool isOnlyCheck) {
    if (!IsAttendance7Open(now)) return std::nullopt;
    const int day = GetAttendance7_Idx(now);
    const MoneyInfo& goods = DataManager::Instance().GetAttendance7Data_MoneyInfo(day);
    if (isOnlyCheck) return Reward::Preview(goods);

    const AchievementClaim claim("Attendance7");
    const AnalyticsReason reason("Attendance7");
    Reward reward = Grant(goods);
    // Clearing at the start of a streak keeps each day's goods at the position of that day, which
    // `RunAttendance7Ad` relies on.
    if (day == 0) attend7_List.clear();
    attend7_List.push_back({goods.GetValue()});
    attend7_RefreshDate = now.ToString();
    attend7_idx = (day + 1) % kStreakDays;
    isAttend7_Ad = false;
    claim.Report(attend7_idx + 1);
    return reward;
}

std::optional<Reward> UserInfo::RunAttendance7Ad(DateTime now, bool isOnlyCheck) {
    const int day = DayBefore(attend7_idx, kStreakDays);
    // An index of 3 means day 2 was claimed last, so the list must hold at least 3 entries before
    // it is subscripted.
    if (isAttend7_Ad || IsAttendance7Open(now) || day >= std::ssize(attend7_List)) return std::nullopt;
    // Copied, because the list is a temporary that is gone after this statement.
    const MoneyInfo goods = GetAttendance7_RewardList()[day];
    if (isOnlyCheck) return Reward::Preview(goods);

    isAttend7_Ad = true;
    return Grant(goods);
}

bool UserInfo::RunAttendanceTime() {
    // Answers before `front` is called, which an empty list does not allow.
    if (addedAttenTimeList.empty()) return true;
    // The first entry dates the whole list: once its day is over, all the steps are dropped and
    // can be earned anew.
    if (Service<WallClock>().LocalNow() >= NextMidnight(addedAttenTimeList.front().date)) addedAttenTimeList.clear();
    return std::ssize(addedAttenTimeList) < DataManagerQD::GetTable<AttendanceTimeData>().Count();
}
