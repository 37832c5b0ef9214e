/*
 * Plays the tutorial's lessons with simulated fingers and checks the slow motion, the texts, the
 * skips and how forgiving the harder lessons are. Each test begins in a freshly entered tutorial,
 * skips ahead to the lesson it needs and then waits for the clock to slow or repeats an attempt
 * many times. Progress is read from, and in the repeated attempts written to, the running tutorial
 * object itself.
 */
#include "engine/skeleton/skeleton_view.h"
#include "match/player/human_animation.h"
#include "match/view/human_dive_gap.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "match_ui/practice_test.h"
#include "match_ui/step_tutorial/game_tutorial.h"

using namespace InGame;
using Step = eTutorialStep;

namespace {

class StepTutorialTest : public PracticeTest {
protected:
    static constexpr float kSlow = 0.1f;
    // Real seconds from the slow motion setting in to a beginner's press.
    static constexpr float kReaction = 0.4f;

    // Fetched anew on each call, since one of the tests enters the tutorial a second time.
    static Game_Tutorial& Tutorial() { return *Game().game_tutorial(); }

    void SetUp() override { Enter({.gameType = eInGameType::TUTORIAL}); }

    void RunToPlayOf(Step step) {
        const auto isPlaying = [] {
            return Tutorial().smallStep == Game_Tutorial::kPlay && Tutorial().ball().Running();
        };
        // Waits until each lesson is in play before skipping it, and stops at the wanted one or
        // when the wait runs out; the assertion then tells the two apart. It only goes forwards,
        // so the wanted step must not lie behind the present one.
        while (RunUntil(isPlaying) && Tutorial().step != step) {
            Tap("btnSkip");
            RunFrames(1);
        }
        ASSERT_EQ(Tutorial().step, step);
    }

    bool RunUntilSlow(float seconds = 10) {
        // The comparison is exact so that a clock stopped at 0 by the pause menu is not taken for
        // slow motion.
        return RunUntil([] { return Time::timeScale() == kSlow; }, seconds);
    }

    void React(int button) {
        // If the slow motion does not come, nothing is pressed and the try counts as a failure.
        if (!RunUntilSlow(4)) return;
        RunSeconds(kReaction);
        Press(button);
    }

    // A success is taken back, so that the lesson goes on as it began.
    int CountSuccesses(int tries, const std::function<void()>& attempt) {
        // The lesson's target is raised to the number of tries, and each success is taken off
        // again below, so the lesson does not finish halfway through the count.
        Tutorial().tutorailCountList.at(ToInt(Tutorial().step)) = tries;
        int successes = 0;
        for (int i = 0; i < tries; ++i) {
            // Waiting for the flag to rise and then fall makes each attempt begin at the start of
            // a round, not in the middle of one.
            RunUntil([] { return Tutorial().isOnCourtAction; });
            RunUntil([] { return !Tutorial().isOnCourtAction; });
            attempt();
            RunUntil([] { return Tutorial().isOnCourtAction; });
            // Reads the count and sets it back to 0 in one step.
            successes += std::exchange(Tutorial().tutorialCount, 0);
        }
        return successes;
    }
};

TEST_F(StepTutorialTest, TheServeLessonDropsOtherRequestsAndWaitsInSlowMotion) {
    RunToPlayOf(Step::SUB1);
    User().AddStackAction(eHumanAction::MOVE, {-24});
    EXPECT_EQ(User().StackActionList().size(), 1U);
    // The serve request must leave the list empty, so that the move queued before it is not
    // carried out later.
    User().AddStackAction(eHumanAction::SERVE_CHARGE);
    EXPECT_TRUE(User().StackActionList().empty());

    ASSERT_TRUE(RunUntilSlow());
    // The slow motion has to outlast a beginner's reaction; only the press brings the scale back
    // to 1.
    RunSeconds(kReaction);
    EXPECT_TRUE(Shows("timeStop"));
    Press(1);
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_TRUE(RunUntil([] { return Tutorial().tutorialCount == 1; }));
    EXPECT_FALSE(Shows("emphasize_under_serve"));

    ASSERT_TRUE(RunUntil([] { return Tutorial().smallStep == Game_Tutorial::kResult; }));
    RunSeconds(1);
    EXPECT_EQ(TextOf("lblNotify"), "Well done!");
}

TEST_F(StepTutorialTest, TheSlowMotionWaitsForThePauseMenu) {
    RunToPlayOf(Step::SUB1);
    ASSERT_TRUE(RunUntilSlow());
    Windows().Open<InGameMenuPopup>();
    const float pausedAt = Time::time();
    RunSeconds(1);
    EXPECT_EQ(Time::time(), pausedAt);

    Tap("Btn_Resume");
    // Resuming must lead back to the lesson's slow scale and not leave the clock at full speed.
    EXPECT_TRUE(RunUntilSlow(1));
}

TEST_F(StepTutorialTest, ASkipEndsTheSlowMotionAndOmitsThePraise) {
    RunToPlayOf(Step::SUB1);
    ASSERT_TRUE(RunUntilSlow());
    Tap("btnSkip");
    RunSeconds(1);
    // The notice already shows the next lesson's title where a completed lesson would show its
    // praise.
    EXPECT_EQ(TextOf("lblNotify"), "2. The jump serve");
    EXPECT_FALSE(Shows("timeStop"));
    EXPECT_FALSE(Shows("emphasize_under_serve"));
    ExpectNothingLeftBehind();
}

TEST_F(StepTutorialTest, LeavingInSlowMotionLeadsToTheFirstStageOrOnceThatIsWonToTheLobby) {
    for (const bool hasStar : {false, true}) {
        // The first pass uses the tutorial entered by SetUp. That one has been left by the second
        // pass, which therefore enters again after earning a star on stage 0.
        if (hasStar) {
            Profile().ClearStageStar(0, 1, true);
            Enter({.gameType = eInGameType::TUTORIAL});
        }
        RunToPlayOf(Step::SUB1);
        ASSERT_TRUE(RunUntilSlow());
        Tap("btnAllSkip");
        FinishSceneChange();
        EXPECT_TRUE(Shows(hasStar ? "MainLobbyUI" : "SpikeGuidePopup"));
        ExpectNothingLeftBehind();
    }
}

// The opponent's hits scatter, so these two lessons must forgive.

TEST_F(StepTutorialTest, ABeginnerBlocksMostSpikes) {
    RunToPlayOf(Step::BLOCKING);
    WalkTo(-0.7f);
    const int blocks = CountSuccesses(10, [&] {
        // The button is held before the spike comes and let go only a reaction time after the
        // opponent has jumped, so the release is the timed part.
        Hold(2);
        RunUntilSlow();
        RunUntil([] { return Tutorial().Opponent().isJumping(); });
        RunSeconds(kReaction);
        Release();
    });
    EXPECT_GE(blocks, 7);
}

TEST_F(StepTutorialTest, ABeginnerInMidCourtDigsEveryFewSpikes) {
    RunToPlayOf(Step::SLIDING);
    const int digs = CountSuccesses(20, [&] {
        // Repeated for each try, because the previous dive has moved the player.
        WalkTo(-9);
        React(1);
    });
    EXPECT_GE(digs, 5);
}

}  // namespace

namespace {

// The court stops a dive at the net line; the body lying down from there stays on the diver's own side.
TEST_F(StepTutorialTest, ADiveFromTheNetLiesDownBehindItsNetLineAndGetsUpWhereThePlayerIs) {
    // From the landing of the leap to the end of the skid.
    constexpr float kDownFrom = 0.36f, kDownUntil = 0.8f;
    RunToPlayOf(Step::SLIDING);
    WalkTo(-0.7f);
    // The dive has to go towards the net, or the check on its reach would pass without testing
    // anything.
    ASSERT_TRUE(User().isRightDirection);
    Press(1);
    ASSERT_TRUE(User().IsPlaying(eHumanAction::SLIDING));

    SkeletonView& body = *User().animation->anim;
    // Far below any position on the court, so the first bone measured replaces it.
    float front = -100;
    const float start = Time::time();
    RunUntil([&] {
        if (Time::time() < start + kDownFrom) return false;
        // Keeps the furthest point reached by the hands or the head over all frames in the window,
        // not just in the last one.
        for (const char* bone : {"hand_l", "hand_r", "skull"}) front = std::max(front, body.BonePosition(bone)->x);
        return Time::time() > start + kDownUntil;
    });
    EXPECT_LT(front, -0.6f) << "the hands or head reach under the near post";

    RunUntil([] { return !User().IsPlaying(eHumanAction::SLIDING); });
    // Once the dive is over the gap must be back to 0, or the body would be drawn apart from where
    // the player stands.
    EXPECT_EQ(User().Owner().GetInChildren<HumanDiveGap>()->Gap(), 0);
}

}  // namespace
