/*
 * Plays the three attendance tabs by moving the clock and claiming: the 28-day calendar, the week
 * with its chests, and the timed steps of a day. ComeBack stands for a player who returns after
 * some days, closing what is open and entering again. Rewards are claimed with repeated taps where
 * a double payment could slip in, and the profile is then compared with the tables.
 */
#include "lobby/rewards/rewards_test.h"

namespace {

using testing::HasSubstr;

class AttendanceTest : public RewardsTest {
protected:
    // Cells are numbered from 1, so "Day" with "imgCheck" looks at Day1/imgCheck, Day2/imgCheck
    // and so on. Each visible mark adds 1.
    static int CountShown(const std::string& cell, int cells, const std::string& mark) {
        int count = 0;
        for (int day = 1; day <= cells; ++day) count += Shows(cell + std::to_string(day) + "/" + mark);
        return count;
    }
    static int OpenChests() { return CountShown("Chest", 7, "imgOpen"); }
    static int StepValue(int idx) { return DataManagerQD::GetTable<AttendanceTimeData>().At(idx).Value; }

    // Zero days simply reopens the window on a tab. The loop asks for the top window anew each
    // time, so Close has to take effect at once for it to end.
    void ComeBack(int days, std::string_view tab) {
        MoveClock(days * 86400.0);
        while (const Ref<UIElement> top = Windows().CurTopOpenUI) top->Close();
        RunSeconds(kFadeSeconds);
        Enter("btnAttend");
        Tap(tab);
    }
};

TEST_F(AttendanceTest, ADayPaysOnceAndOnceMoreForAnAdvertEvenPastMidnight) {
    const int reward = UserInfo::GetAttendance28_RewardList().at(0).GetMoneyValue();
    SetGold(0);
    Enter("btnAttend");
    // The advert offers the same reward a second time, so it must not appear before the first
    // claim.
    EXPECT_FALSE(Shows("btnOkAd"));
    Mash("btnOk");
    EXPECT_EQ(Profile().GetGold(), reward);
    EXPECT_TRUE(IsSaved());
    Dismiss();
    EXPECT_TRUE(Shows("Day1/imgCheck"));
    EXPECT_FALSE(Shows("imgReddot28"));

    // The advert still belongs to the day already claimed, although it is watched after midnight.
    // It adds the reward again without moving the calendar on.
    MoveToMidnight();
    WatchAdvert("btnOkAd");
    EXPECT_EQ(Profile().GetGold(), 2 * reward);
    Dismiss();
    EXPECT_TRUE(Shows("blockGet"));
    EXPECT_TRUE(Shows("imgReddot28"));
    Press("btnOk");
    // A new date alone is not enough: almost twelve hours still have to pass. The cut-off text
    // leaves ten seconds of play for the test.
    EXPECT_THAT(TextOf("ToastPopup"), HasSubstr("11:59:5"));
    EXPECT_EQ(Profile().GetAttendance28_Idx(), 1);
    RunSeconds(1);

    // The days missed do not count, so the calendar goes on with day 2.
    ComeBack(3, "tabAttend28");
    EXPECT_TRUE(Shows("Day2/pnlEffect"));
    Mash("btnOk");
    EXPECT_EQ(Profile().GetAttendance28_Idx(), 2);
}

TEST_F(AttendanceTest, TheLastDaysTicketsAreRevealedAfterTheGoodsAndTheCalendarStartsAgain) {
    // One claim away from the end. Claiming day 28 clears the checks, so the count goes from 27
    // straight to 0.
    Profile().attend28_idx = 27;
    Enter("btnAttend");
    EXPECT_EQ(CountShown("Day", 28, "imgCheck"), 27);
    Press("btnOk");
    EXPECT_EQ(CountShown("Day", 28, "imgCheck"), 0);
    EXPECT_TRUE(Shows("Goods0/imgTicket2"));
    // The tickets are shown as goods first, and their draw opens when that window is dismissed.
    EXPECT_FALSE(Shows("GachaResultPopup"));
    Dismiss();
    EXPECT_TRUE(Shows("GachaResultPopup"));
}

TEST_F(AttendanceTest, AFinishedWeekStaysOpenForItsDayAndAMissedDaySealsTheChests) {
    // One chest opens per day in a row. The seventh must stay open after its claim, and the week
    // starts over on the following day.
    for (int day = 1; day <= 7; ++day) {
        ComeBack(1, "tabAttend7");
        EXPECT_EQ(OpenChests(), day - 1);
        Mash("btnOk");
        EXPECT_EQ(OpenChests(), day);
    }
    ComeBack(1, "tabAttend7");
    EXPECT_EQ(OpenChests(), 0);
    Press("btnOk");
    // Two days on means that one was missed. The chest claimed before is closed again, and the
    // first one is ready to claim.
    ComeBack(2, "tabAttend7");
    EXPECT_EQ(OpenChests(), 0);
    EXPECT_FALSE(Shows("Chest1/lblDesc"));
    EXPECT_TRUE(Shows("Chest1/pnlEffect"));
}

TEST_F(AttendanceTest, TimedStepsOpenInOrderAfterTheirWaitAndAllReturnAtMidnight) {
    const auto& steps = DataManagerQD::GetTable<AttendanceTimeData>();
    SetGems(0);
    ComeBack(0, "tabAttendTime");
    EXPECT_FALSE(Shows("btnOk"));
    // Step 1 has to wait for step 0, so a tap on its place must pay nothing.
    TapAt("Step1/btnFree");
    EXPECT_EQ(Profile().GetGem(), 0);

    Mash("Step0/btnFree");
    Dismiss();
    Tap("Step0/btnFree");
    TapAt("Step1/btnFree");
    EXPECT_EQ(Profile().GetGem(), StepValue(0));
    EXPECT_TRUE(IsSaved());

    // Leaves 66 seconds at most, and the time taken by the refresh brings the label to 01:05.
    MoveClock(steps.At(1).Timer - 66);
    Windows().Refresh();
    EXPECT_EQ(TextOf("Step1/lblCoolTime"), " 01:05");
    MoveClock(65);
    // After 65 of the last 66 seconds, 1.1 more carry the step past its wait.
    RunSeconds(1.1f);
    Press("Step1/btnFree");
    Dismiss();
    MoveClock(steps.At(2).Timer);
    RunSeconds(1.1f);
    WatchAdvert("Step2/btnAd");
    Dismiss();
    EXPECT_EQ(Profile().GetGem(), StepValue(0) + StepValue(1) + StepValue(2));
    EXPECT_TRUE(Shows("Step3/btnCoolTime"));

    // Midnight puts the steps back to the start: step 0 is free, step 1 is dimmed again and step 3
    // no longer counts down.
    MoveToMidnight();
    Windows().Refresh();
    EXPECT_TRUE(Shows("Step0/rewardFreeOn"));
    EXPECT_TRUE(Shows("Step1/imgDimmed"));
    EXPECT_FALSE(Shows("Step3/btnCoolTime"));
}

}  // namespace
