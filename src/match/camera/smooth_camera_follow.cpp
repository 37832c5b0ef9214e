/*
 * Late in each frame, while a match mode and a target exist and no opening is running, the camera
 * eases sideways towards a goal and then eases its size towards that of the rally's phase. During
 * a serve the goal also shifts towards the landing side and ahead of the server. The height is
 * derived from the size, so the move, which runs first, still uses the size from before this
 * frame's zoom.
 */
#include "match/camera/smooth_camera_follow.h"

#include <optional>

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/tween/smoothing.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"

namespace InGame {

REGISTER_COMPONENT(SmoothCameraFollowWithSizeAdjustment);

namespace {

// Half the view's height in each phase, before the correction for the screen.
constexpr float kHardBlockSize = 5;
constexpr float kSpikeSize = 6;
constexpr float kSetSize = 7;
constexpr float kServeSize = 8.5f;
constexpr float kAttackSize = 9;
constexpr float kLooseBallSize = 10;

// A size of 9 on a screen of aspect 2 becomes 8, and both half widths, 9 * 16/9 and 8 * 2, are 16.
constexpr float kDesignAspect = 16.0f / 9;
constexpr float kSizeCorrection = 1.4235104f * 1.12f;
constexpr float kSizeSnap = 0.1f;
constexpr float kCrossingBallWeight = 0.4f;
constexpr float kServeLead = 0.7f;  // Of half the view's width.

// The order is a ranking: a hard block beats everything, and isStrikeOne without a spike beats the
// count. A count outside 0 to 3 gives no size, which leaves the zoom where it is.
std::optional<float> PhaseSize(const GameTemplate_VsMode& game) {
    if (game.isBlockingLv3) return kHardBlockSize;
    if (game.isStrikeOne && !game.isSpike) return kLooseBallSize;
    switch (game.ballCount) {
        case 0: return kServeSize;
        case 1: return kSetSize;
        case 2: return kAttackSize;
        case 3: return game.isSpike ? kSpikeSize : kLooseBallSize;
        default: return std::nullopt;
    }
}

// Every shape of screen shows the same width of court.
float FitToScreen(float size) { return size * kDesignAspect / Service<Screen>().Aspect(); }

}  // namespace

void SmoothCameraFollowWithSizeAdjustment::Fields(FieldVisitor& field) {
    field.Optional("target", target);
    field("smoothTime", smoothTime);
    field("offset", offset);
    field("cameraSizeSpeed", cameraSizeSpeed);
    field("minXBoundary", minXBoundary);
    field("maxXBoundary", maxXBoundary);
    field("screenHeightPercentage", screenHeightPercentage);
}

// The scene's own size, which holds through the opening, is meant for 16:9.
void SmoothCameraFollowWithSizeAdjustment::OnCreate() {
    camera = Owner().GetInChildren<Camera>();
    camera->halfHeight = FitToScreen(camera->halfHeight);
    Owner().SetPosition({Owner().Position().x, camera->halfHeight * screenHeightPercentage});
}

void SmoothCameraFollowWithSizeAdjustment::OnLateFrame() {
    const GameTemplate_VsMode* game = GameManager::Instance().game_VsMode();
    const Game_3vs3* match = GameManager::Instance().game_3vs3();
    if (!game || !target || (match && match->isOpening())) return;

    const float x = target->Position().x + offset.x;
    MoveTowards(game->ballCount == 0 ? FrameServe(*game, x) : x);
    if (const std::optional<float> size = PhaseSize(*game)) ZoomTowards(FitToScreen(*size) * kSizeCorrection);
}

// Keeps both the server and where the ball will come down in sight.
float SmoothCameraFollowWithSizeAdjustment::FrameServe(const GameTemplate_VsMode& game, float x) {
    const float towardsNet = game.isLeftBall ? 1 : -1;
    const float drop = game.GetBallDrop_Receive();
    // For a left ball with x at -8 and a drop at 5 this gives 0.4 * (-8 + 5) = -1.2. A drop on the
    // server's own side, or one of 0, leaves x alone.
    if (drop * towardsNet > 0) x = kCrossingBallWeight * (x + drop);
    if (!game.serveHuman && !jumpingServeHuman) return x;

    // The server is remembered past the moment serveHuman becomes null, so that the lead below
    // lasts until the jump animation ends.
    if (game.serveHuman) {
        jumpingServeHuman = game.serveHuman;
    } else if (!jumpingServeHuman->IsPlaying(eHumanAction::JUMP)) {
        jumpingServeHuman = nullptr;
    }
    return x + towardsNet * kServeLead * camera->halfHeight * Service<Screen>().Aspect();
}

void SmoothCameraFollowWithSizeAdjustment::MoveTowards(float x) {
    // minXBoundary must not exceed maxXBoundary, or std::clamp has no defined result.
    const float goal = std::clamp(x, minXBoundary, maxXBoundary);
    Owner().SetPosition({SmoothTowards(Owner().Position().x, goal, velocity, smoothTime, Time::deltaTime()),
                         camera->halfHeight * screenHeightPercentage});
}

void SmoothCameraFollowWithSizeAdjustment::ZoomTowards(float size) {
    float& current = camera->halfHeight;
    // Taking a share of the remaining way never quite arrives, so the last 0.1 is jumped.
    current = std::abs(current - size) <= kSizeSnap ? size : Lerp(current, size, cameraSizeSpeed * Time::deltaTime());
}

}  // namespace InGame
