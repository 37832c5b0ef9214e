/*
 * Each test starts from a running match with a rally opened for the left side, then places the
 * ball or a player by hand and runs a few frames or ticks. What is checked is the picture and
 * sound made from the match state: the lane, the shadow, the depth of the players, effects, the
 * trajectory pointer and the goal banner. The match is shared state, so a test that lets play run
 * on opens a new rally before it measures again.
 */
#include "app/resource_manager.h"
#include "app/time.h"
#include "engine/markup/templates.h"
#include "engine/render/sprite_view.h"
#include "engine/widgets/label.h"
#include "match/ball/trajectory.h"
#include "match/view/ball_followers.h"
#include "match/view/ball_y_mover.h"
#include "match/view/fx_progress_goal_new.h"
#include "match/view/human_y_mover.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "support/match_test.h"
#include "support/recorded_audio.h"

namespace {

using namespace InGame;

class MatchViewTest : public MatchTest {
protected:
    MatchViewTest() {
        StartMatch();
        OpenRally(Left());
    }

    static BallYMover& Lane() { return *Ball().ballYMover; }
};

TEST_F(MatchViewTest, TheBallReachesItsLaneByItsLandingUnlessItIsOnTheFloorFirst) {
    // After 0.5 s the lane stands at half of 0.4. Dividing by the bare 0.96 between the two times
    // would give 0.208, which is outside the tolerance.
    Lane().SetProperty(10, 10.96f, 0.4f);
    Lane().FixedTick(0.5f);
    EXPECT_NEAR(Lane().yCur(), 0.2f, 0.001f);
    // A tick far longer than the time that is left has to stop at 0.4 and not run past it.
    Lane().FixedTick(5);
    EXPECT_FLOAT_EQ(Lane().yCur(), 0.4f);

    Lane().SetProperty(20, 20.96f, -0.4f);
    // The ball is put on the floor before the ticks. A quarter of the way from 0.4 to -0.4 is 0.2,
    // and the destination itself becomes that value, so the later half second moves nothing.
    Throw({5, 0}, {});
    Lane().FixedTick(0.25f);
    Lane().FixedTick(0.5f);
    EXPECT_NEAR(Lane().yDest(), 0.2f, 0.001f);
}

TEST_F(MatchViewTest, SpriteAndShadowAreDrawnInTheLaneHoweverTheBallSpins) {
    const Object& shadow = *Ball().Owner().Find("Shadow");
    Lane().Force(0.5f, 1);
    Throw({-10, 10}, {5, 0});
    Ball().rb->SetAngularVelocity(7000);
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        const Vec2 ball = Ball().Owner().DrawnTransform().origin;
        // The sprite is drawn half a unit above the body at any spin, while the shadow takes only
        // the ball's x and lies level at the lane's height.
        EXPECT_LT(Distance(Lane().target->DrawnTransform().origin, ball + Vec2{0, 0.5f}), 0.001f);
        EXPECT_LT(Distance(shadow.DrawnTransform().origin, {ball.x, 0.5f}), 0.001f);
        EXPECT_NEAR(AngleOf(shadow.DrawnTransform().x), 0, 0.01f);
    }
    const float fade = shadow.Get<SpriteView>()->color.a;
    EXPECT_NEAR(fade, 0.47f, 0.02f);

    // The fade is the ball's height at a step, so a paused match keeps it.
    InGameMenuPopup::Toggle();
    // During the pause the ball is moved to a height where the shadow is fully transparent. The
    // fade must stay exactly as it was until the match goes on, and then drop to 0.
    Throw({-10, 27}, {});
    RunFrames(2);
    EXPECT_EQ(shadow.Get<SpriteView>()->color.a, fade);
    InGameMenuPopup::Toggle();
    RunFrames(2);
    EXPECT_EQ(shadow.Get<SpriteView>()->color.a, 0);
}

TEST_F(MatchViewTest, OnlyABusyPlayerWalksIntoTheLaneAndItStaysOnTheFloor) {
    // The player has to finish walking first, since the depth is expected to stay 0 only while he
    // is not busy. The rally is opened again because play went on meanwhile.
    ASSERT_TRUE(PlayUntil([] { return !Right().IsPlaying(eHumanAction::MOVE); }, 4));
    OpenRally(Left());
    Lane().Force(0.5f, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Right().yMover->Depth(), 0);

    Right().AddStackAction(eHumanAction::RECEIVE);
    RunSeconds(1);
    EXPECT_NEAR(Right().yMover->Depth(), 0.5f, 0.1f);
    EXPECT_FALSE(Right().isJumping());

    Match().forceServeHuman = &Right();
    // A serve puts the player back at depth 0 within two frames, with no gradual walk out of the
    // lane.
    Match().Serve(false);
    RunFrames(2);
    EXPECT_EQ(Right().yMover->Depth(), 0);
}

TEST_F(MatchViewTest, AFullGaugeIsAnnouncedOncePerFillingAndOnlyForAUnitWithASkill) {
    const auto& audio = RecordedAudio::Install();
    // The count covers every clip recorded since the install, so it runs on from filling to
    // filling: 1 after the first, 2 after the second.
    const auto fanfares = [&] {
        return std::ranges::count_if(audio.played, [](const auto& clip) { return clip.ends_with("skill_ready"); });
    };
    // The right player keeps a full gauge through the whole test, so a fanfare for him would push
    // the count above the expected number.
    Right().idx = -1;
    Right().skillGuage = 1;
    for (const int filling : {1, 2}) {
        Left().skillGuage = 1;
        RunFrames(5);
        const Ref<Object> glow = Left().Owner().FindBelow("Fx_Skill_Ready");
        EXPECT_TRUE(glow->Active());
        EXPECT_EQ(fanfares(), filling);
        Left().skillGuage = 0;
        RunFrames(1);
        EXPECT_FALSE(glow->Active());
    }
}

TEST_F(MatchViewTest, AMatchPlaysOnWhenNoEffectCanBeFound) {
    ResourceManager& resources = ResourceManager::Instance();
    resources.UnLoadInGameFxPool();
    Templates& templates = Service<Templates>();
    for (const std::string& path : templates.List("Effect/InGame")) templates.Find(path)->SetName("Misspelt");
    // If an effect could still be found here, the rest of the test would prove nothing.
    ASSERT_FALSE(resources.ShowInGameFx("Fx_Skill_Spike", Match().Owner(), 1));

    // Dust and an emote, then a slide, a spike with a technique and a skill shot, each with its landing.
    Right().AddStackAction(eHumanAction::RECEIVE_END, {2});
    OpenRally(Right());
    Left().AddStackAction(eHumanAction::SLIDING);
    RunSeconds(0.1f);
    Throw(Left().Owner().Position() + Vec2{0, 0.6f}, {});
    ASSERT_TRUE(PlayUntil([&] { return !points.empty(); }));
    Left().techniqueIdx = Left().idx = 0;
    Left().grade = eGrade::SSS;
    // A high goal keeps the points scored below from ending the match.
    Match().endScore = 99;
    // An empty gauge turns the same touch into a spike, a full one into a skill shot, which gives
    // the last two entries of the expected touches.
    for (const float gauge : {0.0f, 1.0f}) {
        Left().skillGuage = gauge;
        AwaitServe();
        OpenRally(Left(ePositionType::S), 2);
        Throw({-3, 5.5f}, {});
        Touch(Left(), eHumanAction::JUMP_SPIKE_ATK);
        ASSERT_TRUE(PlayUntil([] { return Match().isScoreCheck(); }));
    }
    EXPECT_EQ(touches, (std::vector{eTouchKind::slide, eTouchKind::spike, eTouchKind::skill}));
}

TEST_F(MatchViewTest, ThePointerKeepsToTheDots) {
    Trajectory& trajectory = Match().trajectory();
    Throw({-10, 4}, {6, 6});
    trajectory.UpdateDots(Ball(), true);
    // A time already past is held to the first dot and one far ahead to the last, so the index
    // never leaves the list.
    for (const auto& [secondsLeft, dot] : {std::pair{0.41f, 10}, {-5, 0}, {1000, trajectory.dotsNumber - 1}}) {
        trajectory.ballDropList[Match().receivePosY].time = Time::time() + secondsLeft;
        const Ref<Object> pointer = Build(R"(<object><TrajectoryPointer alpha="0.5" timeStamp="0.02"/></object>)");
        EXPECT_EQ(pointer->Position(), trajectory.dotsList.at(dot)->Owner().Position());
        EXPECT_NEAR(pointer->Rotation(), 45, 0.01f);
    }
}

TEST_F(MatchViewTest, TheGoalScoreFliesToItsLabelAndClearsTheScreen) {
    const Ref<Object> canvas = Build(R"(<object><Canvas/><label name="Target" pos="0,482" fontSize="40"/></object>)");
    const Ref<Object> banner = Service<Templates>().Create("InGame/Banner/Goal", canvas);
    banner->Get<Fx_Progress_Goal_New>()->ShowEffect("15", *canvas->Find("Target")->Get<Label>());
    RunSeconds(2);

    const Object& number = *banner->Find("FlyingScore");
    // The font size is taken over from the target label. The position is not the same number as
    // the label's 482, so compare it only with the banner's own layout.
    EXPECT_EQ(number.AnchoredPosition(), Vec2(0, 400));
    EXPECT_EQ(number.Get<Label>()->FontSize(), 40);
    EXPECT_FALSE(banner->Find("Progress_Score")->Active());
}

}  // namespace
