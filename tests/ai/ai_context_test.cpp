/*
 * Checks the AI's shared context against a running match: who is ticked and in what order, where
 * opponents get their rates, and how tiredness cuts dives. Further tests compare the predicted
 * jump and slide with the players' real movement and probe the limits of a back attack. The tests
 * set up their own match and then change its state directly, so the order of loading, editing and
 * ticking matters in each.
 */
#include "ai/ai_context.h"

#include "ai/behaviour_tree_component.h"
#include "ai/conditions.h"
#include "match_ui/controls/human_auto_controller.h"
#include "profile/match_info.h"
#include "support/match_test.h"

namespace {

using namespace InGame;
using Core::BehaviourTree::Result;
using enum ePositionType;

class AiContextTest : public MatchTest {
protected:
    static AI_Context& Board() { return *Match().ai_context; }
    // The order counts, because the tests compare this list by position with table columns and
    // with a plain list of rates.
    static std::vector<float> RatesOf(const Human& human) {
        const AI_Behaviour_Per_Info& info = Board().PerInfo(human);
        return {info.SpikeServePer, info.SlidingPer,   info.DirectKillPer, info.BlockingPer, info.FakePer,
                info.PaintAtkPer,   info.DoubleATKPer, info.QuickPer,      info.JumpTossPer, info.BackAtkPer};
    }
};

// Stands in for a player's whole tree and logs who was ticked. `then` lets a test act in the
// middle of a tick.
struct Reporter : PlayerTask {
    explicit Reporter(std::vector<std::string>& ticked) : ticked(ticked) {}
    Result OnUpdate(PlayerTree& tree) override {
        ticked.push_back(tree.subject->Name());
        if (then) then();
        return Result::SUCCESS;
    }

    std::vector<std::string>& ticked;
    std::function<void()> then;
};

TEST_F(AiContextTest, TheTickRunsTheSideWithTheBallFirstAndThenClearsTheButtons) {
    StartMatch();
    std::vector<std::string> ticked;
    for (const Human* human : Match().Everyone())
        human->Get<BehaviourTreeComponent>()->BehaviourTree().root = std::make_unique<Reporter>(ticked);
    // Returns the names from this tick alone and leaves the list empty for the next one.
    const auto tick = [&] {
        Board().Update();
        return std::exchange(ticked, {});
    };
    using Names = std::vector<std::string>;

    // Before the rally opens, only the server's tree runs.
    EXPECT_EQ(tick(), Names{Match().serveHuman->Owner().Name()});
    OpenRally(Right());
    EXPECT_EQ(tick(), (Names{"RightWS", "RightMB", "RightS", "LeftWS", "LeftMB", "LeftS"}));

    OpenRally(Left());
    Match().player = &Left();
    Match().playerAutoController->OnSpike();
    // `Left()` is now the user's own player, so LeftWS drops out of the list while its team mates
    // are still ticked.
    EXPECT_EQ(tick(), (Names{"LeftMB", "LeftS", "RightWS", "RightMB", "RightS"}));
    EXPECT_FALSE(Match().playerAutoController->IsOnSpike());
    // The user's whole side fails this condition, even a team mate that the AI moves.
    EXPECT_FALSE(Cnd_AITeam().Evaluate(&Left(S).Owner()));
    EXPECT_TRUE(Cnd_AITeam().Evaluate(&Right(S).Owner()));

    // A quick attack strikes inside the tick; when that is a fourth touch, nobody plays on into the point.
    Match().player = nullptr;
    OpenRally(Right());
    static_cast<Reporter&>(*Right().Get<BehaviourTreeComponent>()->BehaviourTree().root).then = [] {
        Touch(Right(MB), eHumanAction::RECEIVE);
    };
    Match().playerAutoController->OnSpike();
    // The touch ends the point during the first tree, so the other five do not run, yet the spike
    // button is still cleared.
    EXPECT_EQ(tick(), Names{"RightWS"});
    EXPECT_TRUE(Match().isScoreCheck());
    EXPECT_FALSE(Match().playerAutoController->IsOnSpike());
}

TEST_F(AiContextTest, OpponentsTakeTheirRatesFromTheGameTypesSource) {
    LoadMatch(eInGameType::MIRROR);
    EXPECT_EQ(RatesOf(Right(MB)), RatesOf(Left(MB)));
    // Shows that rates differ between positions, so the equality above is not met by chance.
    EXPECT_NE(RatesOf(Right(MB)), RatesOf(Left(S)));

    // The table has the jump set before the quick attack; the kinds have them the other way round.
    LoadMatch(eInGameType::PRACTICE, 60);
    // The lookup goes from the stage to its unit in slot `S`, from there to the unit's
    // `AiRateIdx`, and then to the row of rates.
    const int unit = DataManagerQD::GetTable<StageData>().At(60).Team()[ToInt(S)];
    const auto& row =
        DataManagerQD::GetTable<AiRateData>().At(DataManagerQD::GetTable<StageUnitData>().At(unit).AiRateIdx);
    EXPECT_EQ(RatesOf(Right(S)),
              (std::vector{row.SpikePer, row.SlidingPer, row.DirectPer, row.BlockingPer, row.PaintPer, row.PaintAtkPer,
                           row.DoubleAtkPer, row.FastAtkPer, row.JumpTossPer, row.BackAtkPer}));

    const std::vector rates{0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f};
    LoadMatch(eInGameType::PVP3, 2);
    Game().MatchInfo->otherPvpInfo.unitInfos.at(8).rate = rates;
    // The first load provides the opponent's info to edit, and this one fills the board from the
    // edited rates.
    LoadMatch(eInGameType::PVP3, 2);
    EXPECT_EQ(RatesOf(Right(S)), rates);
    EXPECT_NE(RatesOf(Right(MB)), rates);
}

TEST_F(AiContextTest, ATiredTeamDivesLess) {
    std::vector<SlidingInfo> rows(2);
    // The expected counts below show how `Down` cuts a rate of 1: above 60 nothing is lost, at 60
    // a `Down` of 0.5 leaves half, and at 30 a `Down` of 2 leaves nothing.
    std::tie(rows[0].Hp, rows[0].Down, rows[1].Hp, rows[1].Down) = std::tuple(30, 2, 60, 0.5f);
    UseTable(rows);
    LoadMatch();
    AI_Behaviour_Per_Info& info = Board().PerInfo(Right());
    const auto divesIn400 = [&](float rate, float hp) {
        info.SlidingPer = rate;
        Match().SetHp2(hp);
        int dives = 0;
        for (int roll = 0; roll < 400; ++roll) {
            // Each update rolls the flag anew, so 400 updates give 400 samples.
            Board().UpdateFlags();
            dives += info.isAbleSliding();
        }
        return dives;
    };
    EXPECT_EQ(divesIn400(1, 61), 400);
    // With 400 rolls at one half the standard deviation is 10, so a margin of 50 is five
    // deviations and chance failures are very rare.
    EXPECT_NEAR(divesIn400(1, 60), 200, 50);
    EXPECT_EQ(divesIn400(1, 30), 0);
    EXPECT_EQ(divesIn400(0, 61), 0);
}

TEST_F(AiContextTest, ThePredictedJumpIsTheRealOne) {
    StartMatch();
    OpenRally(Right());
    Human& human = Left();
    const JumpPoint apex = AI_Context::CalcJumpMaxProperties(human);
    const JumpPoint half = AI_Context::CalcJumpSpecifyProperties(human, apex.height / 2);

    std::vector<float> heights;
    human.AddStackAction(eHumanAction::JUMP);
    do {
        RunFrames(1, AI_Context::kTimeStamp);
        // The jump is only queued at first, so the loop goes on until a height has been recorded
        // and the action has ended.
        if (human.isJumping()) heights.push_back(human.LocalPosition().y);
    } while (human.IsPlaying(eHumanAction::JUMP) || heights.empty());
    // Entry 0 is time 0, and each entry is one step later. Rounding keeps a quotient such as
    // 2.9999 from picking entry 2 instead of 3.
    const auto heightAt = [&](float time) { return heights.at(std::lround(time / AI_Context::kTimeStamp)); };

    EXPECT_FLOAT_EQ(heightAt(half.time), half.height);
    // One step earlier is still too low, so the prediction names the first step that reaches the
    // height.
    EXPECT_LT(heightAt(half.time - AI_Context::kTimeStamp), apex.height / 2);
    // The apex includes the first step that does not rise.
    EXPECT_FLOAT_EQ(heightAt(apex.time), apex.height);
    EXPECT_EQ(heightAt(apex.time - AI_Context::kTimeStamp), std::ranges::max(heights));
    // A height above the apex is never reached and gives time 0. A limit of half the rise time
    // gives height 0.
    EXPECT_EQ(AI_Context::CalcJumpSpecifyProperties(human, apex.height + 1).time, 0);
    EXPECT_EQ(AI_Context::CalcJumpMaxProperties(human, apex.time / 2).height, 0);
}

TEST_F(AiContextTest, ASlideIsPredictedInThePresentFacing) {
    StartMatch();
    Human& human = Right();
    for (const float facing : {1.0f, -1.0f}) {
        human.SetLocalX(15);
        human.isRightDirection = facing > 0;
        const auto arrival = [&](float ahead) {
            // `ahead` counts along the facing: 5.5 ahead of 15 is 20.5 when facing right and 9.5
            // when facing left.
            return AI_Context::CalcSlidingArrivalTime(human, 15 + facing * ahead);
        };
        EXPECT_EQ(arrival(-8), AI_Context::kAtOnce);
        // Only 4 of the 5.5 units cost sliding time; the remaining 1.5 are counted as covered.
        EXPECT_NEAR(arrival(5.5f), 4 / human.slidingMoveSpd, 0.03f);
        EXPECT_GT(arrival(7), 0.4f);
        // A point 8 ahead is out of reach, which is reported as 0.
        EXPECT_EQ(arrival(8), 0);
    }
}

TEST_F(AiContextTest, ABackAttackerMustStandReadyBehindTheSetter) {
    LoadMatch();
    const AI_Context_BackAttack& play = Board().AI_Context_BackAttack();
    for (const bool isLeft : {true, false}) {
        Human& setter = *Match().PlayerAt(isLeft, S);
        Human& attacker = *Match().PlayerAt(isLeft, WS);
        setter.SetLocalX(-setter.TowardsNet() * 3);
        // The setter stands 3 from the net, so 2 is in front of him and 3 is level with him. Of
        // the two places behind him 8.5 is too far and 8 is allowed. The allowed one comes last,
        // so the checks after the loop start from a valid place.
        for (const auto& [distance, isAble] : {std::pair{2.0f, false}, {3, false}, {8.5f, false}, {8, true}}) {
            attacker.SetLocalX(-setter.TowardsNet() * distance);
            EXPECT_EQ(play.IsAble(setter, attacker), isAble) << distance;
        }
        // From the same place, an attacker still in `RECEIVE_END` is refused, while one in `MOVE`
        // is accepted.
        attacker.playingActionDic.Set(eHumanAction::RECEIVE_END, {});
        EXPECT_FALSE(play.IsAble(setter, attacker));
        attacker.playingActionDic.Set(eHumanAction::MOVE, {});
        EXPECT_TRUE(play.IsAble(setter, attacker));
    }
}

}  // namespace
