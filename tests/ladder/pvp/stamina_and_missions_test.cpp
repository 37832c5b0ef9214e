/*
 * Checks the stamina pools of the ladders, the windows that refill them and the ladder missions,
 * all against a clock the tests can set. A test changes the profile directly, opens a window and
 * then reads its labels and covers. Where something was bought or claimed, it also reads the saved
 * profile, so a change made only in memory does not pass.
 */
#include "data/data_manager.h"
#include "ladder/pvp/ladder_test.h"
#include "ladder/pvp/stamina/pvp_stamina_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/shop/shop_popup.h"
#include "profile/rules/pvp_mission_row.h"

namespace {

using RefillTest = LadderTest;

TEST_F(RefillTest, AnEmptyPoolBarsTheStartUntilAPointIsBoughtForThatPool) {
    const int price = DataManager::Instance().GetMetaPvpStaminaGemPrice(3);
    FillTeams(Profile().multiTeam, 3);
    Profile().AddStamina(3, -5, Game().Now());
    // This pays for one point only. The second press on btnStaminaGem finds no gems left and leads
    // to the shop.
    Profile().gem = price;
    OpenLadder(eInGameType::PVP3);
    EXPECT_TRUE(Shows("lblTime") && !Shows("lblMax"));
    Press("Opponent0/btnChoose");
    Press("btnStart");
    EXPECT_FALSE(IsOpen<UserMatchingPopup>());

    Press("PvpMatchPopup/btnOpen");
    Press("btnStaminaGem");
    EXPECT_TRUE(Shows("MoneyInfoPopup/imgStamina3"));
    EXPECT_EQ(Saved()->GetStamina(3), 1);
    EXPECT_EQ(Saved()->GetGem(), 0);
    Back();
    Press("btnStaminaGem");
    EXPECT_TRUE(IsOpen<ShopPopup>());
    // Two windows lie over the match popup by now, the shop and the stamina window, and both must
    // go before btnStart can be pressed.
    Back();
    Back();

    Press("btnStart");
    EXPECT_TRUE(IsOpen<UserMatchingPopup>());
    // The start itself spends the point that was bought, so the pool is back at 0.
    EXPECT_EQ(Saved()->GetStamina(3), 0);
}

// West of UTC the UTC day ends hours before the game clock's.
TEST_F(RefillTest, TheWindowCountsByTheUtcDayWhileTheGameClocksDayRunsOn) {
    ASSERT_TRUE(RunUntil([] { return Game().isRewardReady(); }));
    ASSERT_TRUE(Service<WallClock>().SetTimeZone("America/Los_Angeles"));
    // 03:00 UTC on 1 January is still 19:00 on 31 December in Los Angeles, so the two calendars
    // stand on different dates.
    Service<WallClock>().SetUtcNow(DateTime(2032, 1, 1, 3, 0, 0));
    PvpStaminaPopup::Show(1);
    EXPECT_EQ(TextOf("lblStaminaAd1"), "3/3");
    EXPECT_TRUE(Shows("pnlDisableAdMax") && Shows("pnlDisableGemMax"));

    // Uses up all three ads while the window stays open. It has to notice this by itself within
    // about a second.
    Profile().AddStaminaAdsCount(1, -3, Game().Now());
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("lblStaminaAd2"), "0/3");
    EXPECT_TRUE(Shows("pnlDisableAd"));

    // The UTC date has just turned, while in Los Angeles it is 16:00 on 1 January. The assertion
    // below makes sure that the game clock's day still has time left, so only the UTC day can have
    // refilled the ads.
    Service<WallClock>().SetUtcNow(DateTime(2032, 1, 2, 0, 0, 30));
    ASSERT_GT(Profile().GetStaminaAdsCount_RemainTime_TimeSpan(1, Game().Now()).TotalSeconds(), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf("lblStaminaAd1"), "3/3");
    EXPECT_FALSE(Shows("pnlDisableAd"));
}

// The panel's bound is its own; the covers and the purchase follow the pool's maximum, whatever it is.
TEST_F(RefillTest, ThePanelShowsMaxFromFivePointsWhateverThePoolHolds) {
    ASSERT_EQ(Profile().GetStamina(1, Game().Now()), 5);
    // With a maximum of 8 the five points read as full on the panel, yet more can be bought. Two
    // points are then taken away. With a maximum of 3 the remaining three no longer read as full,
    // but the purchase is covered.
    for (const int maximum : {8, 3}) {
        DataManager::Instance().meta_pvpStaminaMax = maximum;
        OpenLadder();
        EXPECT_EQ(Shows("lblMax"), maximum != 3) << maximum;
        Press("pvpStaminaPanel/btnOpen");
        EXPECT_EQ(Shows("pnlDisableGemMax"), maximum == 3) << maximum;
        Windows().CloseAll();
        RunSeconds(kFadeSeconds);
        if (maximum == 8) Profile().AddStamina(1, -2, Game().Now());
    }
}

using LadderMissionTest = LadderTest;

TEST_F(LadderMissionTest, AMetMissionPaysOnceAndComesBackAtMidnightUtc) {
    // Midnight UTC is 1:05:10 away. The presses below take a few seconds, which brings the label
    // into the range 1:5:0 to 1:5:9; its numbers have no leading zeros.
    Service<WallClock>().SetUtcNow(DateTime(2031, 12, 31, 22, 54, 50));
    OpenLadder();
    const PvpMissionData& wins = PvpMissionRow(Ladder::kWinMission, 1);
    const int gems = Profile().GetGem();
    for (int i = 0; i < wins.Goal; ++i) Profile().AddCount_PvpMission(Ladder::kWinMission, 1);
    Press("btnRewardInfo");
    EXPECT_THAT(drive::TextsOf("content/lblTitle"),
                ElementsAre("1", "2-3", "4-10", "11-30", "31-100", "101-300", "301-600", "601-1000"));
    EXPECT_TRUE(Shows("pvpMissionPlay/btnClaimsNotReady") && Shows("pvpMissionPlay/objRedDot"));

    Press("pvpMissionWin/btnClaimsReady");
    EXPECT_TRUE(IsOpen<MoneyInfoPopup>());
    EXPECT_EQ(Saved()->GetGem(), gems + wins.RewardAmount);
    EXPECT_FALSE(Shows("btnClaimsReady") || Shows("pvpMissionWin/objRedDot"));
    EXPECT_THAT(TextOf("pvpMissionWin/lblRemainTime"), testing::MatchesRegex("1:5:[0-9]"));

    // Two hours carry the clock past midnight with the window still open, so the row must start
    // over without being opened again.
    MoveClock(2 * 3600);
    RunFrames(3);
    EXPECT_TRUE(Shows("pvpMissionWin/btnClaimsNotReady"));
    EXPECT_THAT(TextOf("pvpMissionWin/lblProgress"), testing::StartsWith("0 / "));
}

}  // namespace
