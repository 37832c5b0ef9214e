/*
 * Puts a lost three-on-three series into the game, opens the revenge popup on it and follows each
 * way out: paying for a retry, letting the countdown run out, or leaving just before its end. The
 * fixture gives the player exactly the price in gems. The exit callback raises a counter, so a
 * test can tell one exit from two.
 */
#include "data/data_manager.h"
#include "ladder/pvp/challenge/pvp_revenge_popup.h"
#include "ladder/pvp/ladder_test.h"

namespace {

// The third offer in a row.
class RevengeTest : public LadderTest {
protected:
    RevengeTest() {
        FillTeams(Profile().multiTeam, 3);
        Game().PlayInGameType = eInGameType::PVP3;
        Game().matchRetryCount = 2;
        Game().MatchInfo = std::make_shared<MatchInfo>(MatchInfo{
            *Profile().GetPvpInfo(), opponent, 1, 3, {MatchInfo::kLost, MatchInfo::kLost, MatchInfo::kNotPlayed}});
        // The members declared below already have their values here, because their initializers
        // run before the constructor's body.
        Profile().gem = price;
        Windows().Open<PvpRevengePopup>()->Setup([this] { ++exits; });
        RunSeconds(0.5f);
    }

    const PvpInfo opponent = LeaderBoardUserInfo{.rank = 50}.GetPvpInfo(3);
    const int price = 3 * DataManager::Instance().GetPvpMatchReward(50, 3);
    int exits = 0;
};

TEST_F(RevengeTest, ARetryIsPaidOnceAndNothingButTheNewSeriesCanFollow) {
    EXPECT_EQ(TextOf("LblRetryAmount"), std::to_string(price));
    EXPECT_EQ(TextOf("LblRewardGemAmount"), std::to_string(2 * price));
    RunSeconds(10);
    Tap("BtnRetry");
    EXPECT_EQ(Saved()->GetGem(), 0);
    // The gems are given back so that a second charge could go through; it would then show as a
    // balance below the price.
    Profile().gem = price;
    Tap("BtnExit");
    Tap("BtnRetry");
    EXPECT_EQ(Profile().GetGem(), price);

    RunSeconds(1.1f);
    EXPECT_TRUE(IsOpen<UserMatchingPopup>() && !IsOpen<PvpRevengePopup>());
    EXPECT_EQ(Game().matchRetryCount, 3);
    EXPECT_EQ(Game().MatchInfo->otherPvpInfo, opponent);
    EXPECT_THAT(Game().MatchInfo->results, testing::Each(MatchInfo::kNotPlayed));
    EXPECT_EQ(Profile().GetStamina(3), 5);
    EXPECT_EQ(exits, 0);
}

TEST_F(RevengeTest, TheOfferRunsOutAfterItsZero) {
    // One gem short, the retry is refused and the offer stays open, so the final balance is still
    // price - 1.
    --Profile().gem;
    Tap("BtnRetry");
    PressBack();
    EXPECT_EQ(TextOf("LblCounter"), "10");
    RunSeconds(10);
    EXPECT_EQ(TextOf("LblCounter"), "0");
    EXPECT_EQ(exits, 0);

    RunSeconds(1);
    EXPECT_FALSE(IsOpen<PvpRevengePopup>());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Game().matchRetryCount, 0);
    EXPECT_EQ(Profile().GetGem(), price - 1);
}

TEST_F(RevengeTest, LeavingAtTheLastMomentDeclinesOnlyOnce) {
    // With the fixture's half second this makes about 10.85 seconds, when the counter is at zero
    // but the offer has not yet run out. The second that follows would bring another exit if the
    // countdown went on after the tap.
    RunSeconds(10.35f);
    Tap("BtnExit");
    RunSeconds(1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Game().matchRetryCount, 0);
}

}  // namespace
