/*
 * Checks what the match camera shows: its zoom in the phases of a rally, its limits on several
 * screen shapes, its view of the serve, and its shake. Most tests bring the match into a state,
 * hang the ball at a chosen spot until the camera rests, and then convert court positions into
 * fractions of the screen. The last test leaves the match out and drives the camera's state
 * machine on a rig of its own.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "match/camera/smooth_camera_follow.h"
#include "match/camera/statable_camera.h"
#include "support/match_test.h"

namespace {

using namespace InGame;

class MatchCameraTest : public MatchTest {
protected:
    static constexpr float kCorrection = 1.4235104f * 1.12f;

    static Camera& View() { return *Camera::Main(); }

    // Holds the ball there until the camera has come to rest.
    void Settle(Vec2 ball) {
        Throw(ball, {});
        // Without this gravity would pull the ball down, and the camera would have no fixed point
        // to rest on.
        Ball().SetScripted(true);
        RunSeconds(3, 0.1f);
    }
};

TEST_F(MatchCameraTest, ZoomsWithThePhaseOfTheRally) {
    struct Phase {
        int touches;
        bool isSpike, isStrikeOne, isHardBlock;
        float size;
    };
    StartMatch();
    // The touches set the zoom until a flag overrides them: a spike gives 6 at three touches as at
    // four, and with a hard block in the last row the view closes in to 5.
    for (const Phase& phase : {Phase{0, false, false, false, 8.5f},
                               {1, false, false, false, 7},
                               {2, false, false, false, 9},
                               {3, false, false, false, 10},
                               {3, true, true, false, 6},
                               {4, true, true, false, 6},
                               {1, false, true, false, 10},
                               {2, false, true, true, 5}}) {
        OpenRally(Left(), phase.touches);
        // The three flags are written for each row, so nothing of the row before remains.
        Match().isSpike = phase.isSpike;
        Match().isStrikeOne = phase.isStrikeOne;
        Match().isBlockingLv3 = phase.isHardBlock;
        Settle({-5, 6});
        EXPECT_FLOAT_EQ(View().halfHeight, phase.size * kCorrection) << phase.touches << " touches";
    }
}

// However far the ball goes, the net and the user's own end line stay in sight at every zoom, and the other end line
// at the wider ones, so the court still reads; at the widest the view stays within the stadium.
TEST_F(MatchCameraTest, AsFarAsItGoesItKeepsTheCourtInSightAndStaysWithinTheStadiumOnEveryScreen) {
    StartMatch();
    OpenRally(Left(), 3);
    const auto& follow = *View().Owner().GetInParents<SmoothCameraFollowWithSizeAdjustment>();
    // From narrow to wide at one height: 4:3, 16:9 and 21:9. The width decides how much of the
    // court fits beside the ball.
    for (const int width : {1440, 1920, 2520}) {
        Service<Screen>().Resize(width, 1080);
        // The widest view, then the closest two.
        for (const auto& [isSpike, isHardBlock] : {std::pair{false, false}, {true, false}, {true, true}}) {
            Match().isSpike = isSpike;
            Match().isBlockingLv3 = isHardBlock;
            for (const float side : {-1.0f, 1.0f}) {
                // Far beyond either end line, so that the camera is stopped by its boundary and
                // not by the ball.
                Settle({45 * side, 30});
                EXPECT_NEAR(View().Owner().Position().x, side < 0 ? follow.minXBoundary : follow.maxXBoundary, 0.01f);
                // The ground stays a fifth of the way up the screen, whatever the zoom.
                EXPECT_NEAR(View().WorldToViewport({}).y, 0.2f, 0.001f);
                for (const float x : {0.0f, Match().courtEndLinePosX * side}) {
                    // The net is at 0, and the end line is the one on the ball's side. On the
                    // right it is not asked for in the two close views.
                    if (x > 0 && isSpike) continue;
                    const float across = View().WorldToViewport({x, 0}).x;
                    EXPECT_TRUE(across > 0.05f && across < 0.95f) << x << " is at " << across << " of the screen";
                }
                if (isSpike) continue;
                const Rect stadium{{-50, -10}, {50, 44}};
                // Two opposite corners are enough, since the view is an upright rectangle between
                // them.
                EXPECT_TRUE(stadium.Contains(View().ScreenToWorld({})));
                EXPECT_TRUE(stadium.Contains(View().ScreenToWorld({width, 1080})));
            }
        }
    }
}

// While the other side plays its ball, deep in its court, the user's own athlete back on its home spot stays on the
// screen, at the set's zoom as at the wider ones.
TEST_F(MatchCameraTest, WhileTheOtherSidePlaysTheUsersAthleteAtHomeStaysOnTheScreen) {
    StartMatch();
    const float home = -Match().positions_strategy.at(0);
    for (const int touches : {1, 2, 3}) {
        OpenRally(Right(), touches);
        // The far end line pulls the camera as far from the user's side as play within the court
        // does.
        Settle({Match().courtEndLinePosX, 8});
        const float across = View().WorldToViewport({home, 0}).x;
        EXPECT_TRUE(across > 0.05f && across < 0.95f) << touches << " touches: the home is at " << across;
    }
}

TEST_F(MatchCameraTest, StandsStillInTheOpeningAndThenShowsTheServerAndTheNet) {
    LoadMatch();
    RunSeconds(1);
    // Must hold first, for a camera at 0 says nothing once the opening is over.
    ASSERT_TRUE(Match().isOpening());
    EXPECT_EQ(View().Owner().Position().x, 0);

    AwaitServe();
    for (const bool isLeft : {true, false}) {
        Match().Serve(isLeft);
        RunSeconds(3, 0.1f);
        const Rect screen{{}, {1, 1}};
        EXPECT_TRUE(screen.Contains(View().WorldToViewport(Match().serveHuman->Owner().Position())));
        // The point lies 10 beyond the net as seen from the server. With both of them in view, the
        // net between them is too.
        EXPECT_TRUE(screen.Contains(View().WorldToViewport({isLeft ? 10 : -10, 0})));
    }
}

TEST_F(MatchCameraTest, OnlyTheLandingOfAStrikeShakesAndTheCameraComesBack) {
    StartMatch();
    // The two attacks get the same throw and the same landing, so the kind of attack alone decides
    // about the shake.
    for (const eHumanAction attack : {eHumanAction::JUMP_PAINT_ATK, eHumanAction::JUMP_SPIKE_ATK}) {
        OpenRally(Left(ePositionType::S), 2);
        Throw({-3, 5}, {});
        Touch(Left(), attack);
        Land(19);

        Vec2 reach{};
        for (int frame = 0; frame < 33; ++frame) {
            RunFrames(1);
            // The follow sits on a parent of the camera, so the local position holds the shake
            // without the movement after the ball.
            const Vec2 offset = View().Owner().LocalPosition();
            reach = {std::max(reach.x, std::abs(offset.x)), std::max(reach.y, std::abs(offset.y))};
        }
        // The smaller of the two reaches must pass the limit, so a strike has to shake both ways.
        // For the other attack the same line demands that it does not.
        EXPECT_EQ(std::min(reach.x, reach.y) > 0.05f, attack == eHumanAction::JUMP_SPIKE_ATK);
        EXPECT_LE(std::max(reach.x, reach.y), 0.5f);
        // An exact comparison: after these 33 frames no remainder may be left to shift the view
        // for good.
        EXPECT_EQ(View().Owner().LocalPosition(), Vec2());
        // Lets the rally end, so the second attack starts from a new one.
        AwaitServe();
    }
}

TEST_F(MatchCameraTest, TheFollowStatePinsTheCameraToItsTarget) {
    const Ref<Object> rig =
        Build(R"(<object><Camera/><StatableCamera camera="."/><CameraStateInitializer camera="."/></object>)");
    StatableCamera& camera = *rig->Get<StatableCamera>();
    camera.Context().Target = Build(R"(<object pos="3,4"/>)");
    camera.Transition(eCameraState::FOLLOW_PLAYER);
    // A transition to an unknown state is ignored and leaves the state unchanged; it is not kept
    // for later.
    EXPECT_EQ(camera.State(), eCameraState::NONE) << "the state is registered only at the start";

    RunFrames(1);
    // The same request works after one frame, and the next frame moves the rig onto its target.
    camera.Transition(eCameraState::FOLLOW_PLAYER);
    RunFrames(1);
    EXPECT_EQ(rig->Position(), Vec2(3, 4));
}

}  // namespace
