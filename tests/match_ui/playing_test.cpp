// Whole matches and the whole tutorial, played through the controls.
#include <set>

#include "data/data_manager_qd.h"
#include "data/tables/stage_rows.h"
#include "drive/session.h"
#include "engine/core/files.h"
#include "match_ui/match_ui_test.h"
#include "match_ui/players.h"

using namespace InGame;

namespace {

constexpr float kLate = 0.25f;

class PlayingTest : public MatchUiTest {
protected:
    bool PlayToResult(const std::function<void()>& play) {
        // The comma makes the player act before each check of the result. The outcome is false if
        // no result is recorded within 900 seconds.
        return RunUntil([&] { return play(), Match().playEndInfo.play_result != ""; }, 900);
    }
};

TEST(FirstPlayTest, ALatePlayerPassesTheTutorialWinsTheFirstStageAndFindsTheRewardAfterARestart) {
    const TemporaryFolder saves;
    const drive::Options options{.launch = {.dataDir = saves.Path()}};
    // Looked up on each call rather than kept as a reference, because the two sessions below need
    // not share one profile object.
    const auto profile = []() -> UserInfo& { return GameManager::Instance().userInfo(); };
    int stars = 0;
    int gold = 0;
    {
        // The first session has to be finished and destroyed at the end of this block before the
        // second one starts on the same folder.
        drive::Session session(options);
        LatePlayer player(kLate);
        // Keeps the player at the controls while waiting and looks for the object once per second
        // of play. It also returns when 600 seconds have run out.
        const auto playUntil = [&](std::string_view name) {
            for (int seconds = 0; seconds < 600 && !drive::IsPresent(name); ++seconds) {
                for (int frame = 0; frame < drive::Session::kFramesPerSecond; ++frame) {
                    player.Play();
                    session.RunFrames(1);
                }
            }
            session.RunSeconds(1);
        };
        const auto tap = [&](std::string_view name) {
            playUntil(name);
            session.Tap(drive::PressablePointOf(name));
        };
        tap("complate/btnExit");
        // The expected sum is fixed before the match, so a lost try that changed the gold would
        // show up at the end.
        gold = profile().GetGold() + DataManagerQD::GetTable<StageData>().At(0).Reward_count_first;
        for (int tries = 0; tries < 3 && stars == 0; ++tries) {
            if (tries > 0) tap("btnRetry_lose_stage");
            tap("SpikeGuidePopup/btnClose");
            playUntil("GameResultPopup");
            stars = profile().GetStageStar(0);
        }
        session.Finish();
    }
    // The same options point to the same folder, so what this session knows of stars and gold
    // comes from what the first one saved.
    drive::Session session(options);
    session.RunSeconds(10);
    EXPECT_TRUE(drive::IsPresent("MainScene"));
    EXPECT_GT(stars, 0);
    EXPECT_EQ(profile().GetStageStar(0), stars);
    EXPECT_EQ(profile().GetGold(), gold);
}

TEST_F(PlayingTest, ALatePlayerWinsMostTriesOfTheFirstFiveStages) {
    int wins = 0;
    for (int tries = 0; tries < 10; ++tries) {
        // Each stage is played twice, once with each cue: try 6 is stage 3 on the slow motion, try
        // 7 stage 3 on the ball at the hand.
        Start({eInGameType::STAGE, tries / 2});
        LatePlayer player(kLate, tries % 2 ? LatePlayer::Cue::BallAtHand : LatePlayer::Cue::SlowMotion);
        ASSERT_TRUE(PlayToResult([&] { player.Play(); }));
        wins += Shows("win_stage");
    }
    EXPECT_GT(wins, 5);
}

TEST_F(PlayingTest, UnderAiControlTheMatchPlaysItselfWithoutControlsOrSlowMotion) {
    Start({eInGameType::STAGE, kStage}, LocalInfo::kControllAi);
    EXPECT_FALSE(Match().player || Match().PlayerAuto || Game().isAIMode);
    EXPECT_FALSE(Shows("btnGuideMode") || Shows("btn_Action_UnAuto_3/Face"));
    // The assertion runs on each call of the lambda and leaves only the lambda when it fails, so
    // the match still plays on.
    EXPECT_TRUE(PlayToResult([] { ASSERT_TRUE(Time::timeScale() == 1 || Match().isStrikeWin); }));
}

class ManualPlayTest : public PlayingTest, public testing::WithParamInterface<ManualPlayer::Hands> {};

TEST_P(ManualPlayTest, ServesDigsDivesBlocksAndSpikesAndPlaysTheMatchOut) {
    Start({eInGameType::STAGE, kStage}, LocalInfo::kControllManual);
    // Out of reach, so that the match cannot end before each kind of touch has been made.
    Match().endScore = 999;
    std::set<eTouchKind> made;
    Match().onTouch.Add(&Match(), [&](Human& toucher, eTouchKind kind) {
        if (&toucher == &Own()) made.insert(kind);
    });

    ManualPlayer player(GetParam());
    using enum eTouchKind;
    // A spiker at the net blocks beside the middle, who meets most attacks first, so a block may take a while.
    for (const eTouchKind wanted : {receive, slide, block, spike, serve_under}) {
        // The plan has no branch for a serve, as it serves whenever the player holds the ball, so
        // any style will do here.
        const eTouchKind style = wanted == serve_under ? spike : wanted;
        EXPECT_TRUE(RunUntil([&] { return player.Play(style), made.contains(wanted); }, 3600)) << NameOf(wanted);
    }
    // One more point for the leading side now ends the match.
    Match().endScore = std::max(Match().score, Match().score2) + 1;
    EXPECT_TRUE(PlayToResult([&] { player.Play(spike); }));
}

INSTANTIATE_TEST_SUITE_P(Hands, ManualPlayTest,
                         testing::Values(ManualPlayer::Hands::Fingers, ManualPlayer::Hands::Keys));

}  // namespace
