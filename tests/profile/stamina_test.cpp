/*
 * Covers the two stamina pools, numbered 1 and 3: refill over time, limits, purchases with gems,
 * adverts and their daily reset, and the daily ladder missions. Most calls take the current time
 * as an argument, so a test moves through hours by passing later times instead of waiting. The
 * mission test moves the game's own clock with At, because those calls take no time.
 */
#include "profile/profile_test.h"
#include "ui/popups/toast_popup.h"
#include "ui/windows/ui_manager.h"

namespace {

class StaminaTest : public ProfileTest {
protected:
    // Sets pool 1 full at 5 points. The interval counts in seconds despite its name: 600 gives the
    // ten-minute countdowns expected below.
    StaminaTest() {
        Data().meta_pvpStaminaMax = Profile().stamina_pvp = 5;
        Data().meta_pvpStaminaGenerateMinute = 600;
    }

    const DateTime noon = Game().Now();
};

TEST_F(StaminaTest, PointsComeStrictlyAfterTheirTimeAndWithoutDrift) {
    // Going from 5 to 1 starts the timer at noon, so points fall due at 600, 1200, 1800 and 2400
    // seconds. At 600.9 the first is still missing. At 700 the next is due in 500 seconds, shown
    // as 00:08:20, and 1900 gives the same countdown because late reads do not shift the schedule.
    ASSERT_TRUE(Profile().AddStamina(1, -4, noon));
    const struct {
        double seconds;
        int stamina;
        const char* countdown;
    } steps[] = {
        {1, 1, "00:09:59"}, {600.9, 1, "00:00:00"}, {700, 2, "00:08:20"}, {1900, 4, "00:08:20"}, {9000, 5, ""}};
    for (const auto& step : steps) {
        // This call has to come first: it receives the step's time and brings the pool up to date,
        // and the read after it sees the result.
        EXPECT_EQ(Profile().GetStamina_RemainTime(1, noon.AddSeconds(step.seconds)), step.countdown) << step.seconds;
        EXPECT_EQ(Profile().GetStamina(1), step.stamina) << step.seconds;
    }
    EXPECT_EQ(analytics.Take().back(), "money|Get|Stamina|1|#5|||||Pvp_Stamina_Regenerate|");
    EXPECT_EQ(Profile().GetStamina(3), Data().meta_pvpStaminaMax3) << "the other pool is its own";
}

TEST_F(StaminaTest, APoolWithoutATimerGainsOnePointAtOnceAndAReadDropsTheReason) {
    Profile().SetStamina(1, 2);
    AnalyticsEventManager::Instance().SetReason("Earlier", "");
    // Two points without a running timer become three on the first read, and the next point is set
    // for noon plus 600 seconds.
    EXPECT_EQ(Profile().GetStamina(1, noon), 3);
    EXPECT_EQ(Profile().stamina_GenTime_pvp, "03/04/2025 12:10:00");
    EXPECT_EQ(AnalyticsEventManager::Instance().reason, "");
}

TEST_F(StaminaTest, RefusesToGoBelowZeroOrToGainAboveTwiceTheMaximum) {
    // With a maximum of 5, a pool of 10 may still gain and reach 11, but 11 may not grow further.
    // Spending from 11 works, and 2 - 3 is refused as a whole instead of stopping at zero.
    const struct { int from, add, to; } cases[] = {{2, -3, 2}, {2, -2, 0}, {10, 1, 11}, {11, 1, 11}, {11, -1, 10}};
    for (const auto& [from, add, to] : cases) {
        Profile().SetStamina(1, from);
        EXPECT_EQ(Profile().AddStamina(1, add, noon), to != from);
        EXPECT_EQ(Profile().GetStamina(1), to);
    }
}

TEST_F(StaminaTest, GemsBuyAPointOnlyWhileThePoolIsNotFull) {
    SetWallet(0, Data().meta_pvpStaminaGemPrice - 1);
    // The wallet is also one gem short here, so this shows that a full pool is reported before a
    // missing payment.
    EXPECT_EQ(Profile().BuyStamina_Gem(1, noon, false), StaminaPurchase::PoolFull);
    Profile().AddStamina(1, -1, noon);
    EXPECT_EQ(Profile().BuyStamina_Gem(1, noon, false), StaminaPurchase::CannotPay);
    Profile().AddGem(1, false);
    EXPECT_EQ(Profile().BuyStamina_Gem(1, noon, false), StaminaPurchase::Ok);
    EXPECT_EQ(Profile().GetGem(), 0);
    EXPECT_EQ(analytics.Take().back(), "money|Get|Stamina|1|#5|||||PVP_Stamina_Buy|");
    // Reaching the maximum clears the timer.
    EXPECT_EQ(Profile().stamina_GenTime_pvp, "");
}

TEST_F(StaminaTest, AdvertRefillsComeBackOnceTheGameClocksMidnightHasPassed) {
    const int daily = Data().meta_pvpStaminaAdsCount3;
    Profile().BuyStamina_Ads_Callback(3, noon);
    EXPECT_EQ(Profile().GetStamina(3), Data().meta_pvpStaminaMax3 + 1);
    // One refill is already used, so taking the whole daily number would go below zero and is
    // refused.
    EXPECT_FALSE(Profile().AddStaminaAdsCount(3, -daily, noon));
    EXPECT_EQ(Profile().GetStaminaAdsCount_RemainTime(3, noon), "12:00:00");
    EXPECT_EQ(Profile().GetStaminaAdsCount(3, At("03/05/2025 00:00:00")), daily - 1);
    EXPECT_EQ(Profile().GetStaminaAdsCount(3, At("03/05/2025 00:00:01")), daily);
}

TEST_F(StaminaTest, OnlyARealRequestTellsThePlayerThatNoAdvertIsReady) {
    const auto showsToast = [] { return static_cast<bool>(UIManager::Instance().GetOpened<ToastPopup>()); };
    // Pool 1 is full as well, yet the answer is CannotPay: the missing advert is noticed first.
    EXPECT_EQ(Profile().BuyStamina_Ads(1, noon, true), StaminaPurchase::CannotPay);
    EXPECT_FALSE(Profile().RunGachaTimeReward_Ads(noon, true));
    EXPECT_FALSE(showsToast());
    EXPECT_EQ(Profile().BuyStamina_Ads(1, noon, false), StaminaPurchase::CannotPay);
    EXPECT_TRUE(showsToast());
}

TEST_F(StaminaTest, ALadderMissionPaysByItsTypeOnceEachUtcDay) {
    constexpr int kWins = 1;
    std::vector<PvpMissionData> rows(1);
    rows[0].TeamCount = 3;
    rows[0].Type = kWins;
    rows[0].Goal = 2;
    rows[0].RewardType = eMoneyType::GOLD;
    rows[0].RewardAmount = 30;
    UseTable(rows);
    const auto win = [](std::string_view localTime) {
        At(localTime);
        Profile().Refresh_PvpMission(kWins, 3);
        Profile().AddCount_PvpMission(kWins, 3);
        return Profile().Claims_PvpMission(kWins, 3);
    };

    EXPECT_FALSE(win("03/04/2025 23:00:00"));
    EXPECT_TRUE(Game().IsFirstPlay());
    // The row names gold, but a wins mission pays gems; only the amount of 30 comes from the row.
    EXPECT_THAT(win("03/05/2025 01:00:00").value(), ElementsAre(MoneyInfo(eMoneyType::GEM, 30)));
    EXPECT_FALSE(Game().IsFirstPlay()) << "the claim saves";
    EXPECT_FALSE(win("03/05/2025 08:59:59"));
    EXPECT_EQ(Profile().pvp3MissionProgresDic[kWins], 2);

    // Local time here is nine hours ahead of UTC, so 09:00 begins a new UTC day. The count
    // restarts and this win is the first of two; the win one second later reaches the goal of 2.
    EXPECT_FALSE(win("03/05/2025 09:00:00"));
    EXPECT_EQ(Profile().pvp3MissionDateDic[kWins], "03/05/2025 00:00:00");
    EXPECT_TRUE(win("03/05/2025 09:00:01"));
    EXPECT_THAT(Profile().pvp1MissionDateDic, IsEmpty());
}

}  // namespace
