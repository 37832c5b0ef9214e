/*
 * Loads the developer bench scene directly and works it through posted key events, reading the
 * result from the bench's fields and the ball's position. The console's command parser is tested
 * on its own, without a scene.
 */
#include "engine/scene/scenes.h"
#include "match_ui/developer/game_debug.h"
#include "match_ui/developer/match_simulation_controller.h"
#include "match_ui/practice_test.h"

using namespace InGame;

namespace {

class BenchTest : public PracticeTest {
protected:
    // The cast to a reference throws if the loaded scene's game is of another type.
    static Game_Debug& Bench() { return dynamic_cast<Game_Debug&>(*Game().game()); }
    // Only posts the event and runs no frame, so two keys can go down together.
    static void SetKey(Key key, bool isDown) { Service<Input>().Post(KeyEvent{key, isDown}); }

    void SetUp() override {
        Service<Scenes>().Load("Developer/Bench");
        RunFrames(5);
    }

    // The key is down for exactly one frame, whatever that frame's length.
    void Type(Key key, float frameSeconds = kFrame) {
        SetKey(key, true);
        RunFrames(1, frameSeconds);
        SetKey(key, false);
        RunSeconds(0.3f, frameSeconds);
    }
};

TEST_F(BenchTest, OneStepSeesEachPressAtAnyFrameRate) {
    for (const float frameSeconds : {0.004f, 0.04f}) {
        const bool wasHeld = Bench().isHandBall;
        Type(Key::F1, frameSeconds);
        // A lost press and one counted twice would both leave the flag as it was, so this catches
        // either.
        EXPECT_NE(Bench().isHandBall, wasHeld) << frameSeconds;
    }
}

TEST_F(BenchTest, TheBallHangsUntilItIsDropped) {
    Type(Key::Digit2);
    EXPECT_LT(Distance(BallPosition(), Bench().startPos), 0.001f);
    Type(Key::Digit3);
    EXPECT_LT(BallPosition().y, Bench().startPos.y - 0.3f);
}

TEST_F(BenchTest, TheAimedHitIsPlayedOnlyFromInsideTheZone) {
    // The keys are let go after 0.2 s while the aim is inside the zone, and after 1 s when it has
    // left it.
    for (const auto& [seconds, isInside] : {std::pair{0.2f, true}, {1.0f, false}}) {
        SetKey(Key::Space, true);
        SetKey(Key::T, true);
        RunSeconds(seconds);
        SetKey(Key::T, false);
        SetKey(Key::Space, false);
        RunSeconds(0.2f);
        EXPECT_EQ(BallPosition().x > Bench().controlStartPos.x + 1, isInside);
    }
}

TEST(ConsoleTest, RecognisesOnlyItsOwnWords) {
    using enum MatchSimulationController::Command;
    EXPECT_EQ(MatchSimulationController::Enter("SIMULATE EVALUATE now"), Evaluate);
    EXPECT_EQ(MatchSimulationController::Enter("BALL COURT fAlSe"), BallOffCourt);
    // Command words are matched by case and with single spaces, unlike the value after BALL COURT.
    // A missing or unknown value gives no command, while an extra word after a complete one does
    // no harm.
    for (const char* line : {"", "SIMULATE", "simulate begin", "SIMULATE  END", "BALL COURT", "BALL COURT maybe"}) {
        EXPECT_EQ(MatchSimulationController::Enter(line), std::nullopt) << line;
    }
}

}  // namespace
