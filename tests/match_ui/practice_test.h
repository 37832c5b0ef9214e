// A fixture for the modes beside the match, with two fingers on their touch controls.
#pragma once

#include "engine/render/screen.h"
#include "engine/widgets/input.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match_ui/match_ui_test.h"

// The slider and the buttons have separate finger ids, so a button can be held while the player
// walks.
class PracticeTest : public MatchUiTest {
protected:
    using Phase = FingerEvent::Phase;

    static InGame::Human& User() { return *Game().game()->player; }
    static Vec2 BallPosition() { return Game().game()->ball().Owner().Position(); }
    static float SecondsUntil(const InGame::BallDrop& drop) { return drop.time - Time::time(); }

    void Enter(const PlayRequest& request) { ChangeScene(eLoadingType::MAINLOBBY_TO_INGAME, request); }

    // The manual buttons count from 1.
    static void Hold(int button) { Post(Phase::Down, kButtonFinger, ButtonName(button)); }
    // Carries only the finger and no place, so the caller need not know which button was held.
    static void Release() { Service<Input>().Post(FingerEvent{Phase::Up, kButtonFinger, {}}); }
    void Press(int button) {
        Hold(button);
        // The frame in between lets the press be handled before the release arrives.
        RunFrames(1);
        Release();
    }

    void WalkTo(float x) {
        const float way = x > User().LocalPosition().x ? 1 : -1;
        Post(Phase::Down, kSliderFinger, "Slider_Move", {way * kSliderPush, 0});
        // Multiplying by the direction makes the remaining way positive on both sides, and an
        // overshoot negative, so that ends the walk too. Going from -9 to -0.7, it stops in the
        // first frame beyond -0.73. After the longest walk the finger is lifted wherever the
        // player stands.
        RunUntil([&] { return (x - User().LocalPosition().x) * way < kNearEnough; }, kLongestWalk);
        Post(Phase::Up, kSliderFinger, "Slider_Move");
        // Lets the release take effect, so that the next action does not begin in the middle of a
        // step.
        RunFrames(2);
    }

    void ExpectNothingLeftBehind() {
        EXPECT_EQ(Time::timeScale(), 1);
        EXPECT_FALSE(Windows().IsTouchBlock);
    }

private:
    static constexpr int kSliderFinger = 0;
    static constexpr int kButtonFinger = 1;
    static constexpr float kSliderPush = 100;
    static constexpr float kNearEnough = 0.03f;
    static constexpr float kLongestWalk = 4;

    static std::string ButtonName(int button) { return "btn_Action_UnAuto_" + std::to_string(button); }
    static void Post(Phase phase, int finger, std::string_view name, Vec2 offset = {}) {
        Service<Input>().Post(FingerEvent{phase, finger, drive::PointOf(name) + offset});
    }
};
