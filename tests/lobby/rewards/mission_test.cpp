/*
 * Plays the mission window through its buttons and compares the wallet with sums taken from the
 * mission table, so the expected amounts follow the data. The fixture resets both cycles and
 * empties the wallet, which makes the balance equal to what the window has paid. Progress is made
 * directly on the profile, and an open window takes it over at its next refresh.
 */
#include "lobby/rewards/rewards_test.h"

namespace {

using enum eMissionCycleType;

class MissionWindowTest : public RewardsTest {
protected:
    MissionWindowTest() {
        for (const eMissionCycleType cycle : {DAY, WEEK}) Profile().ResetMission(cycle, Game().Now());
        SetGold(0);
        SetGems(0);
    }

    static void FinishAll() {
        using enum eMissionType;
        for (const eMissionType type : {SPIKE, BLOCKING, SLIDING, SCORE, WIN}) Profile().RunMission(type, 1000);
    }
    // What the first so many positions pay together.
    static MoneyInfo Rewards(eMissionCycleType cycle, int count) {
        // Both kinds start at zero, in the order Wallet() uses, so the two sides have the same
        // shape when they are compared.
        MoneyInfo sum = MoneyInfo(eMoneyType::GOLD, 0) + MoneyInfo(eMoneyType::GEM, 0);
        for (int position = 0; position < count; ++position) {
            const MissionData& row = *DataManager::Instance().GetMissionDataDic().at(cycle).at(position);
            sum.AddMoney(row.RewardType, row.RewardValue);
        }
        return sum;
    }
    static const MissionData& MissionRow(eMissionCycleType cycle, int position) {
        return *DataManager::Instance().GetMissionDataDic().at(cycle).at(position);
    }
    static MoneyInfo Wallet() {
        return MoneyInfo(eMoneyType::GOLD, Profile().GetGold()) + MoneyInfo(eMoneyType::GEM, Profile().GetGem());
    }
};

TEST_F(MissionWindowTest, TakeAllLeavesTheBonusItEarnsForASecondPress) {
    FinishAll();
    Enter("btnMission");
    Mash("Mission1/btnGetReward");
    // Mash() lands three taps, yet a single reward may arrive.
    EXPECT_EQ(Wallet(), Rewards(DAY, 1));
    Dismiss();
    // Four of the five finished missions are still unclaimed, so the bonus stays shut.
    EXPECT_FALSE(IsUsable("MissionPopup", "btnAllComplate"));

    Mash("btnGetAll");
    // Positions 0 to 4 are the missions and position 5 is the bonus. The extra taps of Mash() must
    // not reach the bonus that the first one has just earned.
    EXPECT_EQ(Wallet(), Rewards(DAY, 5));
    EXPECT_TRUE(IsSaved());
    Dismiss();
    EXPECT_TRUE(Shows("contentDimmed"));
    EXPECT_FALSE(Shows("allComplateDimmed"));

    Mash("btnAllComplate");
    EXPECT_EQ(Wallet(), Rewards(DAY, 6));
    Dismiss();
    EXPECT_TRUE(Shows("allComplateDimmed"));
    EXPECT_FALSE(IsUsable("MissionPopup", "btnGetAll"));
    EXPECT_FALSE(Shows("imgReddotDay"));
    EXPECT_TRUE(Shows("imgReddotWeek"));
}

TEST_F(MissionWindowTest, ACycleThatFallsDueOnScreenOpensAgainExactlyOnce) {
    Enter("btnMission");
    for (const auto& [tab, cycle] : {std::pair{"tabDay", DAY}, {"tabWeek", WEEK}}) {
        Tap(tab);
        for (int round = 0; round < 2; ++round) {
            FinishAll();
            Windows().Refresh();
            const MoneyInfo before = Wallet();
            Press("btnGetAll");
            Dismiss();
            // The wallet carries over between rounds and tabs, so the gain is measured, not the
            // balance.
            EXPECT_EQ(Wallet() - before, Rewards(cycle, 5));

            // Stops a minute short of the reset. After 1.1 seconds about 58.9 remain, which the
            // daily timer may show as 58 or 59; the weekly one counts whole days and shows 0.
            MoveClock(Profile().RemainTimeMission(cycle, Game().Now()).TotalSeconds() - 60);
            RunSeconds(1.1f);
            EXPECT_TRUE(Shows("Mission1/pnlComplate"));
            EXPECT_THAT(TextOf("lblTimer"), testing::MatchesRegex(cycle == DAY ? "00:00:5[89]" : "Days left - 0"));
            // Another minute passes the reset while the window stays open. The second round then
            // proves that the new cycle can be finished and paid again.
            MoveClock(60);
            RunSeconds(1.1f);
            EXPECT_TRUE(Shows("Mission1/imgProcessing"));
            EXPECT_THAT(TextOf("Mission1/lblDesc"), testing::HasSubstr(" (0/"));
            EXPECT_FALSE(IsUsable("MissionPopup", "btnGetAll"));
        }
    }
}

TEST_F(MissionWindowTest, ARowIsRedrawnOnlyWhenItsMissionOrLanguageChanges) {
    Enter("btnMission");
    Label& desc = *Widget<Label>("Mission1", "lblDesc");
    const std::string english = desc.Text();
    // The marker survives a refresh that leaves the row alone, and is overwritten by one that
    // draws it.
    desc.SetText("stale");
    Windows().Refresh();
    EXPECT_EQ(desc.Text(), "stale");

    Profile().RunMission(eMissionType::SPIKE, 1);
    Windows().Refresh();
    EXPECT_THAT(desc.Text(), testing::HasSubstr(" (1/"));

    GString::SetGameLanguage(Language::JA);
    Windows().Refresh();
    EXPECT_THAT(desc.Text(), testing::StartsWith(GString::Get(MissionRow(DAY, 0).Desc)));
    EXPECT_NE(desc.Text(), english);
}

}  // namespace
