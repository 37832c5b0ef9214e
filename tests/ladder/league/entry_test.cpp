/*
 * Walks a player into the league: from the mode tile, through its locks, the version check and the
 * login, to the line-up popup and the payment of an entry. The tests set the remote values, the
 * profile, the clock and the network state, press named buttons, and then read which popups are
 * open, what the labels say and what was saved. Tiles and popups read that state when they are set
 * up or while frames run, so each change is followed by a new tile, a new popup or some frames.
 */
#include "data/data_manager_qd.h"
#include "ladder/league/entry/purchase_popups.h"
#include "ladder/league/entry/user_match_button.h"
#include "ladder/league/entry/user_match_mode_item.h"
#include "ladder/league/league_rules.h"
#include "ladder/league/league_test.h"
#include "lobby/account/login_popup.h"
#include "lobby/goods/money_info_popup.h"
#include "lobby/shop/shop_popup.h"
#include "ui/popups/common_popup.h"

namespace {

// Adds the mode tile to the league fixture; the tile stays in place between calls until the next
// PlaceTile replaces it.
class LeagueEntryTest : public LeagueTest {
protected:
    static RemoteConfigManager& Remote() { return RemoteConfigManager::Instance(); }

    // In place of the one before, as the competition hub sets it up.
    void PlaceTile(int type) {
        Windows().CloseAll();
        // Null before the first call. Later the old tile has to go, or button names would be found
        // twice.
        if (tile) tile->Destroy();
        tile = Build("<include template='OutGame/UserMatch/ModeItem' type='" + std::to_string(type) + "'/>",
                     Windows().GetPanel(UI::OutGame));
        tile->Get<UserMatchModeItem>()->Setup();
        RunFrames(2);
    }

    Ref<Object> tile;
};

TEST_F(LeagueEntryTest, ATileIsCoveredUntilTheRemoteValuesOpenItsTypeToThePlayersGrade) {
    // Takes the configuration away and keeps it, so that the tile is first seen without any remote
    // values.
    const auto config = std::exchange(Remote().userMatchConfig, std::nullopt);
    Service<Http>().OverrideReachability(false);
    PlaceTile(9);
    EXPECT_EQ(TextOf("lblLock"), Text("UI_UserMatch_Network_Error"));
    Service<Http>().OverrideReachability(true);
    Remote().userMatchConfig = config;
    // The waiting tile must open by itself once the values arrive, without another Setup.
    RunFrames(2);
    Press("btnThis");
    EXPECT_EQ(Windows().GetOpened<UserMatchPopup>()->roundMax, 9);

    Remote().userMatchConfig->Locks = {9};
    PlaceTile(9);
    EXPECT_EQ(TextOf("lblLock"), Text("UI_UserMatch_Closed"));
    // A covered tile cannot be tapped, and the helper reports that by throwing.
    EXPECT_ANY_THROW(Tap("btnThis"));

    Remote().userMatchConfig->Rooms = {"D"};
    // Type 5 is not among the locked ones, so what covers it is the grade, and the label names the
    // one required.
    PlaceTile(5);
    EXPECT_THAT(TextOf("lblCondition"), HasSubstr("grade B"));
    EXPECT_ANY_THROW(Tap("btnThis"));
}

TEST_F(LeagueEntryTest, OnlyAReadableNewerVersionAsksForAnUpdate) {
    // An equal, older or unreadable version lets the player through to the popup; only the newer
    // one stops at the update question.
    for (const auto& [version, isNewer] :
         {std::pair{"1.0.1", true}, {"0.10.10", false}, {"1.0.0", false}, {"soon", false}}) {
        Remote().Version = version;
        PlaceTile(3);
        Press("btnThis");
        EXPECT_EQ(IsOpen<CommonPopup>(), isNewer) << version;
        EXPECT_EQ(IsOpen<UserMatchPopup>(), !isNewer) << version;
    }
}

TEST_F(LeagueEntryTest, ATileWantsALoginAndThenGoesOn) {
    Network().isLogin = false;
    PlaceTile(3);
    Press("btnThis");
    ASSERT_TRUE(IsOpen<LoginPopup>());
    Press("btnLogin");
    // The login takes some frames to answer. The popup then opens without a second press on the
    // tile.
    EXPECT_TRUE(RunUntil(IsOpen<UserMatchPopup>));
}

TEST_F(LeagueEntryTest, TheFreeEntryReturnsAtMidnightUtc) {
    // Shifts the clock to 30 seconds before the next midnight UTC, whatever the real time is.
    Service<WallClock>().Move(UtcNow().Date().AddDays(1).AddSeconds(-30) - UtcNow());
    OpenLineup(3);
    UserMatchButton& entry = *Windows().GetOpened<UserMatchPopup>()->userMatchButton;
    Profile().userMatch3vs3Energy = 1;
    EXPECT_TRUE(Shows("_objFree"));
    // The free entry goes first and leaves the energy at 1, the second takes that energy, and the
    // third finds nothing and offers to sell some.
    EXPECT_TRUE(entry.Purchase(false));
    EXPECT_EQ(Profile().userMatch3vs3Energy, 1);
    EXPECT_TRUE(entry.Purchase(false));
    EXPECT_EQ(Profile().userMatch3vs3Energy, 0);
    EXPECT_FALSE(entry.Purchase(false));
    EXPECT_TRUE(IsOpen<UserMatchEnergyPopup>());

    // One second past midnight the free entry is back, although the energy is still 0.
    Service<WallClock>().Move(TimeSpan::FromSeconds(31));
    EXPECT_EQ(entry.AblePrice(), EntryPayment::Free);
}

TEST_F(LeagueEntryTest, TheEntryChecksTheCostThenTheTeamsThenTheNetwork) {
    // Exactly the price of one ticket, so the first purchase succeeds and the second finds no
    // gems.
    Profile().gem = League::Row(5).Price;
    OpenLineup(5);
    Press("_btnMatch");
    Press("_btnBuy");
    EXPECT_TRUE(IsOpen<MoneyInfoPopup>());
    EXPECT_EQ(Saved()->userMatch5vs5Ticket, 1);
    EXPECT_EQ(Saved()->GetGem(), 0);
    PressBack();
    // The closing popup has to fade out before the button under it is pressed again.
    RunSeconds(kFadeSeconds);
    Press("_btnBuy");
    EXPECT_TRUE(IsOpen<ShopPopup>());
    EXPECT_EQ(Profile().userMatch5vs5Ticket, 1);

    Windows().CloseAll();
    // One team short of the five that this mode needs. The ticket bought above covers the cost, so
    // the check gets as far as the teams.
    FillTeams(Profile().matchTeams, 4);
    OpenLineup(5);
    Tap("_btnMatch");
    EXPECT_EQ(TakeToast(), Text("UI_UserMatchTeamNeed"));
    FillTeams(Profile().matchTeams, 5);
    // With cost and teams in order, only the missing network can stop the entry now.
    Service<Http>().OverrideReachability(false);
    Tap("_btnMatch");
    EXPECT_EQ(TakeToast(), Text("UI_NetWork_Error"));
    EXPECT_FALSE(IsOpen<UserMatchingPopup>());
}

TEST_F(LeagueEntryTest, TheEnergyCounterCountsDownAndSellsUpToFive) {
    Profile().userMatch3vs3Energy = 4;
    Profile().gem = 100;
    OpenLineup(3);
    EXPECT_EQ(TextOf("_lblTimer"), "00:00");
    // A date in the past shows zero, not a negative time. For 726 s the frames have already used
    // up a moment, so 12:06 is shown rounded down as 12:05.
    for (const auto& [seconds, shown] : {std::pair{-90, "00:00"}, {726, "12:05"}}) {
        Profile().addUserMatch3vs3Date = UtcNow().AddSeconds(seconds).ToString();
        RunFrames(2);
        EXPECT_EQ(TextOf("_lblTimer"), shown);
    }

    Press("userMatchEnergyInfo");
    Press("_btnBuy");
    EXPECT_EQ(Saved()->GetGem(), 100 - League::Row(3).Price);
    EXPECT_EQ(TextOf("UserMatchEnergyPopup/_lblEnergy"), "5/5");
    // At five of five there is nothing to sell or wait for, so the button and the timer give way
    // to the label for the maximum.
    EXPECT_FALSE(Shows("_btnBuy"));
    EXPECT_TRUE(Shows("_lblMax"));
    EXPECT_FALSE(Shows("_lblTimer"));
}

}  // namespace
