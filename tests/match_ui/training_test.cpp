/*
 * Plays the training mode from the user's side and checks who touched the ball and what it scored.
 * Begin enters the practice of one action, then Play runs ten serves and leaves each to a callback
 * that moves the user. The tests compare the touches Play returns with the score and, after a
 * retry, look at the event sent.
 */
#include "ai/ai_context.h"
#include "match_ui/practice_test.h"
#include "match_ui/training/game_training.h"

using namespace InGame;
using enum eHumanAction;

namespace {

class TrainingTest : public PracticeTest {
protected:
    static constexpr int kServes = 10;

    static Game_Training& Training() { return *Game().game_Training(); }

    void Begin(eHumanAction action) {
        Enter({.gameType = eInGameType::TRAINING, .stageIdx = ToInt(action)});
        RunSeconds(4.3f);
    }

    // Answers how many of the opponent's hits the user touched.
    int Play(const std::function<void()>& answer) {
        int touches = 0;
        for (int serve = 0; serve < kServes; ++serve) {
            // With neither server set the ball is under way. The next serveHuman ends the round,
            // and lastTouchHuman is read then, before the new serve can change it.
            EXPECT_TRUE(RunUntil([] { return !Training().serveHuman && !Training().serveJumpHuman; }));
            answer();
            EXPECT_TRUE(RunUntil([] { return Training().serveHuman != nullptr; }));
            touches += Training().lastTouchHuman == &User();
        }
        return touches;
    }
};

TEST_F(TrainingTest, ServesCanBeSpikedByHandUnderAutomaticControl) {
    Game().localInfo.SetControll(LocalInfo::kControllAuto);
    Begin(JUMP_SPIKE_ATK);
    EXPECT_FALSE(Shows("btn_Action_UnAuto_2"));

    const int spikes = Play([&] {
        const JumpPoint peak = AI_Context::CalcJumpMaxProperties(User());
        const float height = peak.height + User().spikeOffset.y;
        Training().trajectory().GetBallDrop(height);
        Training().trajectory().UpdateDots(Training().ball());
        // Read again after UpdateDots, so that the drop belongs to the ball as it flies now; the
        // first call's result is not used.
        const BallDrop drop = Training().trajectory().GetBallDrop(height);
        if (drop.x >= 0) return;
        WalkTo(drop.x - User().spikeOffset.x);
        // The jump starts when the time left equals its rise, so the user's peak meets the ball;
        // the second press hits.
        RunUntil([&] { return SecondsUntil(drop) <= peak.time; });
        Press(3);
        RunUntil([&] { return SecondsUntil(drop) <= 0.05f; });
        Press(3);
    });
    EXPECT_GE(spikes, 5);
    EXPECT_EQ(Training().playEndInfo.score, spikes);
    EXPECT_EQ(Game().localInfo.controll(), LocalInfo::kControllAuto);
}

TEST_F(TrainingTest, JumpServesCanBeBlockedAndBothSidesScore) {
    Begin(BLOCKING);
    WalkTo(-0.7f);
    const int blocks = Play([&] {
        Hold(2);
        RunUntil([] { return BallPosition().x < 10; }, 2);
        Release();
    });
    EXPECT_GE(blocks, 5);
    // Every serve scores one here and every block one more: 5 blocks make 15.
    EXPECT_EQ(Training().playEndInfo.score, kServes + blocks);

    PressBack();
    RunSeconds(kFadeSeconds);
    Tap("Btn_Retry");
    FinishSceneChange();
    EXPECT_EQ(TakeEvents("playend", "play_category"), std::vector<std::string>{"Practiceblock"});
    EXPECT_TRUE(Training().IsBlockPractice());
    ExpectNothingLeftBehind();
}

TEST_F(TrainingTest, AnUnknownPracticeServesNothing) {
    Begin(TOSS);
    RunSeconds(5);
    EXPECT_FALSE(Training().serveHuman);
    EXPECT_FALSE(Training().lastTouchHuman);
    EXPECT_EQ(Training().playEndInfo.play_category, "");
}

}  // namespace
