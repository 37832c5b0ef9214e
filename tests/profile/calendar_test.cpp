// The rules that count days and weeks: missions, attendance and what can be had once a day.
#include "lobby/developer/cheat_manager.h"
#include "profile/profile_test.h"

namespace {

using enum eMissionCycleType;
using CalendarTest = ProfileTest;

// Every case starts a cycle, marks it, and looks at it around the due time: an hour is left one
// hour before, nothing resets one second before, and the reset comes on the exact second. The
// dates sit on the edges: 9 March 2025 is a Sunday, so its week lasts one more minute, while a
// week started on Monday at midnight runs the full seven days.
TEST_F(CalendarTest, MissionCyclesEndAtMidnightAndOnMonday) {
    const struct {
        eMissionCycleType cycle;
        const char* started;
        const char* due;
    } cases[] = {
        {DAY, "03/04/2025 23:59:00", "03/05/2025 00:00:00"},
        {DAY, "12/31/2025 00:00:00", "01/01/2026 00:00:00"},
        {WEEK, "03/09/2025 23:59:00", "03/10/2025 00:00:00"},
        {WEEK, "03/10/2025 00:00:00", "03/17/2025 00:00:00"},
    };
    for (const auto& [cycle, started, due] : cases) {
        // Clearing the list makes the next `GetMission` begin a cycle at this case's own start
        // rather than go on with the previous one.
        Profile().missionList.clear();
        At(started);
        Profile().GetMission(cycle).rewardList[0] = 1;
        const DateTime dueTime = At(due);
        EXPECT_EQ(Profile().RemainTimeMission(cycle, dueTime.AddHours(-1)), TimeSpan::FromHours(1)) << started;
        EXPECT_FALSE(Profile().ResetMission(cycle, dueTime.AddSeconds(-1))) << started;
        EXPECT_TRUE(Profile().ResetMission(cycle, dueTime)) << started;
        EXPECT_EQ(Profile().GetMission(cycle).rewardList[0], 0);
        // The date is compared as text, so `due` has to be written exactly in the stored form,
        // month first.
        EXPECT_EQ(Profile().GetMission(cycle).refreshDate, due);
    }
}

TEST_F(CalendarTest, AMissionIsCappedPaysOnceAndCountsTowardTheBonus) {
    const MissionData& row = *Data().GetMissionData(DAY, 2);
    const MoneyInfo reward(row.RewardType, row.RewardValue);
    // Progress goes to one short of the goal, where the claim is refused, and then two past it, to
    // show that the surplus is cut off.
    Profile().RunMission(row.MissionType, row.MissionCount - 1);
    EXPECT_FALSE(Profile().RunGetRewardMission(DAY, 2, false));
    Profile().RunMission(row.MissionType, 3);
    EXPECT_EQ(Profile().RunGetRewardMission(DAY, 2, false), reward);
    EXPECT_FALSE(Profile().RunGetRewardMission(DAY, 2, false));
    // The list has one entry per mission and the bonus at its end: mission 2 stands at its goal
    // and not at goal + 2, and the bonus has moved by one.
    EXPECT_THAT(Profile().GetMission(DAY).workList, ElementsAre(0, 0, row.MissionCount, 0, 0, 1));

    // One claim sends two events tied together by the same twelve-character id. The manager's id
    // must be empty afterwards, or later events would carry it too. Mission index 2 is reported as
    // number 3.
    ASSERT_EQ(analytics.events.size(), 2u);
    EXPECT_EQ(analytics.events[0].Text("reason"), "DailyMission");
    EXPECT_EQ(analytics.events[0].Text("u_achv_id").size(), 12u);
    EXPECT_EQ(analytics.events[1].Text("u_achv_id"), analytics.events[0].Text("u_achv_id"));
    EXPECT_EQ(analytics.events[1].Text("achv_id"), "DailyMission_3");
    EXPECT_EQ(AnalyticsEventManager::Instance().u_achv_id, "");

    // A copy from before midnight. The new day starts the daily list from nothing, while the
    // weekly one goes on from these counts.
    const std::vector<int> week = Profile().GetMission(WEEK).workList;
    EXPECT_EQ(week.back(), 0);
    At("03/05/2025 00:00:00");
    Profile().RunMission(row.MissionType, 1);
    EXPECT_THAT(Profile().GetMission(DAY).workList, ElementsAre(0, 0, 1, 0, 0, 0));
    EXPECT_EQ(Profile().GetMission(WEEK).workList[2], week[2] + 1);
}

TEST_F(CalendarTest, The28DayCalendarPaysOncePerDayForgivesGapsAndWraps) {
    const auto& rewards = UserInfo::GetAttendance28_RewardList();
    DateTime now = At("03/04/2025 23:59:00");
    EXPECT_FALSE(Profile().RunAttendance28Ad(now, false)) << "the bonus follows the claim";
    EXPECT_EQ(Profile().RunAttendance28(now, false).value().goods, rewards.at(0));
    EXPECT_EQ(analytics.events.back().Text("achv_id"), "Attendance28_2");
    // 23:59:59 is still the day of the claim; one second later is a new day, though only a minute
    // has passed in all.
    EXPECT_FALSE(Profile().RunAttendance28(now.AddSeconds(59), false));

    now = now.AddSeconds(60);
    // `day` goes up before the gap is worked out, so the steps are 3, 1, 2, 3 days and so on.
    // Skipped days cost nothing: the next claim pays the next reward, and claim 28 is back at
    // reward 0.
    for (int day = 1; day <= 28; ++day, now = now.AddDays(day % 3 + 1)) {
        EXPECT_EQ(Profile().RunAttendance28(now, false).value().goods, rewards.at(day % 28));
        EXPECT_EQ(Profile().RunAttendance28Ad(now, false).value().goods, rewards.at(day % 28));
        EXPECT_FALSE(Profile().RunAttendance28Ad(now, false));
    }
}

TEST_F(CalendarTest, The7DayStreakStartsOverAfterAGapOrAFullWeek) {
    DateTime now = Game().Now();
    // Moves the date on, claims, and answers the length of the streak. The advert pays the same
    // goods once more, and a second try at either is refused.
    const auto claimAfter = [&](int days) {
        now = now.AddDays(days);
        const MoneyInfo goods = Profile().RunAttendance7(now, false).value().goods;
        EXPECT_FALSE(Profile().RunAttendance7(now, false));
        EXPECT_EQ(Profile().RunAttendance7Ad(now, false).value().goods, goods);
        EXPECT_FALSE(Profile().RunAttendance7Ad(now, false));
        return Profile().GetAttendance7_RewardList().size();
    };
    EXPECT_EQ(claimAfter(0), 1u);
    EXPECT_EQ(claimAfter(1), 2u);
    // Two days on means one day was missed, so the streak is back at 1. It then grows to 7, and
    // the day after that begins a new one.
    EXPECT_EQ(claimAfter(2), 1u);
    for (size_t length = 2; length <= 7; ++length) EXPECT_EQ(claimAfter(1), length);
    EXPECT_EQ(analytics.events.back().Text("achv_id"), "Attendance7_1");
    EXPECT_EQ(claimAfter(1), 1u);

    // Today is already claimed, so the check below succeeds through this switch alone. Even with
    // it, the day before the last claim gives index -1 and is refused.
    CheatManager::Instance().attendance_Passive = true;
    EXPECT_TRUE(Profile().RunAttendance7(now, true));
    EXPECT_EQ(Profile().GetAttendance7_Idx(now.AddDays(-1)), -1);
    EXPECT_FALSE(Profile().RunAttendance7(now.AddDays(-1), true)) << "a clock set back closes the claim";
}

TEST_F(CalendarTest, TimedStepsFollowTheDeviceClockRatherThanTheGameClock) {
    // The game clock now runs five hours ahead and passes midnight at 19:00 device time. Steps
    // that followed it would already be open again at 23:59:59.
    Game().localInfo.SetTimespanServerUnbiased(TimeSpan::FromHours(5));
    for (const auto& step : DataManagerQD::GetTable<AttendanceTimeData>()) {
        EXPECT_TRUE(Profile().RunAttendanceTime());
        // The call above records nothing by itself, so the test enters each step as taken until
        // none is left.
        Profile().addedAttenTimeList.push_back({step.idx, "03/04/2025 12:00:00"});
    }
    At("03/04/2025 23:59:59");
    EXPECT_FALSE(Profile().RunAttendanceTime());
    At("03/05/2025 00:00:00");
    EXPECT_TRUE(Profile().RunAttendanceTime());
    EXPECT_THAT(Profile().addedAttenTimeList, IsEmpty());
}

TEST_F(CalendarTest, DailyGoodsReopenAtMidnightHoweverLateTheyWereTaken) {
    UserInfo& profile = Profile();
    const DateTime late = At("03/04/2025 23:50:00");
    const DateTime midnight = late.AddMinutes(10);
    SetWallet(0, 0);
    EXPECT_FALSE(profile.RunGachaTimeReward_Gold(late, false));
    SetWallet(1'000'000, 0);

    EXPECT_THAT(profile.RunGachaTimeReward_Gold(late, false).value(), testing::Not(IsEmpty()));
    EXPECT_EQ(analytics.events.back().Text("reason_detail"), "GachaGold");
    EXPECT_EQ(profile.RunAdsTimeReward_Callback(2, late).value().goods, Data().meta_adsTimeRewardInfo[2]);
    profile.RunGachaSpecialTimeReward_Ads_Callback(late);
    EXPECT_TRUE(profile.RunNickName(late, true)) << "the first change needs no advert";
    profile.RunNickName_Callback(late);

    // Ten minutes remain at 23:50, not 24 hours: the wait ends at midnight. The advert draw below
    // was not taken, so its remaining time is negative, and advert slot 3 is open although slot 2
    // is used.
    for (const TimeSpan remaining : {profile.RemainGachaTimeReward_Gold(late), profile.RemainAdsTimeReward(2, late),
                                     profile.RemainGachaSpecialTimeReward_Ads(late), profile.RemainNickName(late)}) {
        EXPECT_EQ(remaining, TimeSpan::FromMinutes(10));
    }
    EXPECT_LT(profile.RemainGachaTimeReward_Ads(late), TimeSpan());
    EXPECT_TRUE(profile.RunAdsTimeReward_Ads(3, late, true));
    EXPECT_FALSE(profile.RunGachaTimeReward_Gold(midnight.AddSeconds(-1), false));
    EXPECT_FALSE(profile.RunAdsTimeReward_Callback(2, midnight.AddSeconds(-1)));
    EXPECT_TRUE(profile.RunGachaTimeReward_Gold(midnight, false));
    EXPECT_TRUE(profile.RunAdsTimeReward_Callback(2, midnight));
    EXPECT_FALSE(profile.RunNickName(midnight, true)) << "a later change needs a ready advert";
}

TEST_F(CalendarTest, OnlyTheFirstNicknameChangeDoesWithoutAReadyAdvert) {
    // With an advert ready, the refusal at the end would not happen. The second change is tried a
    // day later, so the daily wait cannot be what refuses it.
    ASSERT_FALSE(Game().isRewardReady());
    EXPECT_TRUE(Profile().RunNickName(Game().Now(), true));
    Profile().RunNickName_Callback(Game().Now());
    EXPECT_FALSE(Profile().RunNickName(At("03/05/2025 12:00:00"), true));
}

}  // namespace
