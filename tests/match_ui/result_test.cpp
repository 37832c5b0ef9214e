/*
 * Brings matches to a chosen score and checks what the result window shows, pays and saves, and
 * where its buttons lead. Most tests note the balance, start a match, end it with a given score
 * and compare the profile with the reward expected. The buttons carry a suffix for the mode, the
 * face, which the helpers append to reach the right one.
 */
#include <gmock/gmock.h>

#include "data/data_manager_qd.h"
#include "data/tables/stage_rows.h"
#include "engine/markup/templates.h"
#include "engine/widgets/button.h"
#include "match/setup/ladder_opponent.h"
#include "match_ui/match_ui_test.h"
#include "match_ui/result/game_result_popup.h"
#include "match_ui/result/match_outcome.h"
#include "online/network_manager.h"

using namespace InGame;
using testing::ElementsAre;

namespace {

class ResultTest : public MatchUiTest {
protected:
    static const StageData& Stage(int idx = kStage) { return DataManagerQD::GetTable<StageData>().At(idx); }

    // What a restart would find.
    static UserInfo& Reloaded() {
        // Loads the saved state over the one in memory, so a reward that was only added in memory
        // would be missing from the comparison.
        Game().Load();
        return Profile();
    }

    void StartLadderMatch(int opponentsRank) {
        // The opponent is put in place before Start, so that it is there when the match is set up.
        Service<LadderOpponent>().pvpInfo = LeaderBoardUserInfo{.rank = opponentsRank}.GetPvpInfo();
        Start({eInGameType::PVP, 0});
    }

    void TakeReward(const std::string& face) {
        Tap("btnTakeReward_win_" + face);
        RunSeconds(0.8f);
    }

    void WatchBonus(const std::string& face) {
        TakeReward(face);
        Tap("btnWinBonusAD_" + face);
        // The bonus type returns to Max when the bonus has been dealt with. A failure here leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Game().WinBonusType == eMoneyType::Max; }));
        RunSeconds(2);
    }

    // As a second finger could, in the very frame in which a scene change began.
    static void Click(std::string_view name) {
        // Raises the handler directly, past the touch handling and its block, so the handler
        // itself has to ignore a second press.
        Windows().GetOpened<GameResultPopup>()->Owner().FindBelow(name)->Get<Button>()->onClick.Raise();
    }
};

TEST(StarsTest, EachThresholdOfTheLeadEarnsAStar) {
    StageData stage;
    // The thresholds leave a gap at 4, which shows that a lead between two of them keeps the lower
    // number of stars.
    std::tie(stage.Star1Diff, stage.Star2Diff, stage.Star3Diff) = std::tuple(2, 3, 5);
    for (const auto& [lead, stars] : {std::pair(1, 0), {2, 1}, {3, 2}, {4, 2}, {5, 3}}) {
        EXPECT_EQ(MatchOutcome::StarsFor(stage, lead), stars) << lead;
    }
}

TEST_F(ResultTest, AStagePaysItsFirstRewardOnceKeepsTheBestStarsAndLeadsOn) {
    int gold = Profile().GetGold();
    Start({eInGameType::STAGE, kStage}, LocalInfo::kControllManual);
    End(5, 0);
    // The expected total is raised inside the check, so the second match below is measured from
    // the balance after the first.
    EXPECT_EQ(Reloaded().GetGold(), gold += Stage().Reward_count_first);
    EXPECT_EQ(TextOf("moneyInfo_stage"), std::to_string(Stage().Reward_count_first));
    EXPECT_TRUE(Shows("Star3") && Game().localInfo.isManualModeClear());
    EXPECT_THAT(TakeEvents("playend", "play_result"), ElementsAre("Win"));
    PressBack();
    EXPECT_FALSE(Shows("InGameMenuPopup"));

    Start({eInGameType::STAGE, kStage});
    // The smaller lead shows two stars and pays the repeat reward, while the profile keeps the
    // three stars won before.
    End(5, 2);
    EXPECT_EQ(Reloaded().GetGold(), gold + Stage().Reward_count);
    EXPECT_EQ(TextOf("moneyInfo_stage"), std::to_string(Stage().Reward_count));
    EXPECT_TRUE(Shows("Star2") && !Shows("Star3"));
    EXPECT_EQ(Profile().GetStageStar(kStage), 3);

    TakeReward("stage");
    Tap("btnNext_win_stage");
    // A second press that counted would lead on by two stages, which the index below would reveal.
    Click("btnNext_win_stage");
    FinishSceneChange();
    EXPECT_EQ(Game().PlayStageIdx, kStage + 1);
}

TEST_F(ResultTest, TheResultCanBePressedEvenIfOneSlowFrameSwallowsTheScoreBannersEnd) {
    Start({eInGameType::STAGE, kStage});
    // The frames that follow last 0.3 seconds each, so the banner can end in the middle of one.
    // The touch block must be lifted all the same.
    ScorePoint(Match().endScore, 0, true);
    while (!Shows("GameResultPopup")) RunFrames(1, 0.3f);
    EXPECT_FALSE(Windows().IsTouchBlock);
}

TEST_F(ResultTest, TheLastScoreBannerReadiesTheResultWindowBeforeItOpens) {
    const std::string path = GameResultPopup().path();
    Start({eInGameType::STAGE, kStage});
    // If an earlier step had already built the template, the rest would prove nothing.
    ASSERT_FALSE(Service<Templates>().IsBuilt(path));
    ScorePoint(Match().endScore, 0, true);
    bool isReady = false;
    while (!Shows("GameResultPopup")) {
        // Read before each frame, so that after the loop it tells whether the template was built
        // before the very frame in which the window appeared.
        isReady = Service<Templates>().IsBuilt(path);
        RunFrames(1);
    }
    EXPECT_TRUE(isReady);
}

TEST_F(ResultTest, ThePaidRetryOpensTheShopOrChargesOnceForTwoPoints) {
    Start({eInGameType::STAGE, kStage});
    // Adds the difference to bring the balance to one below the price: with 100 gold and a price
    // of 50 it adds -51, leaving 49.
    Profile().AddGold(Stage().Price_retry - 1 - Profile().GetGold(), false);
    End(0, 5);
    Tap("btnRetryAD_lose_stage");
    EXPECT_TRUE(Shows("ShopPopup") && !Game().IsLoading());
    RunSeconds(2);
    PressBack();
    RunSeconds(kFadeSeconds);

    // One below the price plus one above it makes twice the price. A single charge leaves the
    // price, while a wrongly repeated one could be afforded and would leave 0.
    Profile().AddGold(Stage().Price_retry + 1, false);
    Tap("btnRetryAD_lose_stage");
    Click("btnRetryAD_lose_stage");
    FinishSceneChange();
    EXPECT_EQ(Profile().GetGold(), Stage().Price_retry);
    EXPECT_EQ(Match().score, 2);
}

TEST_F(ResultTest, ALadderWinSavesItsRankAndGoodsAndItsBonusPaysBoth) {
    StartLadderMatch(700);
    const int gold = Profile().GetGold();
    const int gems = Profile().GetGem();
    End(5, 1);
    // A copy, because the record is still needed for the bonus sums further down.
    const GameTemplate::PlayEndInfo record = Match().playEndInfo;
    // With a reward of zero the comparisons of gold and gems would hold even if nothing were paid.
    ASSERT_TRUE(record.get_gem > 0 && record.get_gold > 0);
    EXPECT_EQ(record.stage, 700);
    EXPECT_EQ(Reloaded().pvpRank, 700);
    EXPECT_EQ(Profile().GetGold(), gold + record.get_gold);
    EXPECT_THAT(Profile().GetPvpMissionProgresDic(1), ElementsAre(std::pair(0, 1), std::pair(1, 1)));

    WatchBonus("pvp");
    EXPECT_EQ(Profile().GetGold(), gold + 2 * record.get_gold);
    EXPECT_EQ(Profile().GetGem(), gems + 2 * record.get_gem);
    EXPECT_EQ(drive::TextsOf("pObjMoneyInfoItem/lblDesc").size(), 2U);

    StartLadderMatch(600);
    End(1, 5);
    EXPECT_EQ(Reloaded().pvpRank, 700);
    // After a win and a loss the first entry has gone up twice and the second once: one counts
    // matches, the other wins.
    EXPECT_THAT(Profile().GetPvpMissionProgresDic(1), ElementsAre(std::pair(0, 2), std::pair(1, 1)));
    EXPECT_EQ(Match().playEndInfo.get_gold, 0);
}

TEST_F(ResultTest, ALadderBonusThatWasPassedUpIsNotPaidWithALaterOne) {
    StartLadderMatch(700);
    End(5, 1);
    Start({eInGameType::PRACTICE, 85});
    // Read after the new match has started, so the ladder reward is already in it. Only the
    // practice reward and its bonus may be added, hence the factor 2 below.
    const int gold = Profile().GetGold();
    End(5, 1);
    WatchBonus("training");
    EXPECT_EQ(Profile().GetGold(), gold + 2 * Stage(85).Reward_count);
}

TEST_F(ResultTest, EverySideModeCanBeRetriedAfterALossAndPaysAndLeavesAfterAWin) {
    const std::tuple<eInGameType, int, std::string> modes[] = {{eInGameType::CHALLENGE, 0, "challenge"},
                                                               {eInGameType::PRACTICE, 85, "training"},
                                                               {eInGameType::MIRROR, 0, "mirror"}};
    for (const auto& [type, stage, face] : modes) {
        SCOPED_TRACE(face);
        Start({type, stage});
        // Gold and gems are added up so that one check serves modes that pay in either.
        const int goods = Profile().GetGold() + Profile().GetGem();
        End(0, 9);
        Tap("btnRetry_lose_" + face);
        FinishSceneChange();
        // The match begun by the retry has to be past its opening before it is given a score.
        ASSERT_TRUE(RunUntil([] { return !Match().isOpening(); }));
        End(9, 0);
        EXPECT_GT(Reloaded().GetGold() + Profile().GetGem(), goods);
        TakeReward(face);
        Tap("btnExit_win_" + face);
        FinishSceneChange();
        EXPECT_TRUE(Shows("MainScene"));
    }
}

}  // namespace
