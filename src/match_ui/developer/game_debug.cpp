/*
 * Runs a test bench in which keys place, launch and aim the ball. OnFrame collects presses and
 * OnStep uses them up. Launch is where the body's position, velocity and spin are written, and
 * Hang builds on it to hold the ball still. While Space is held, AimHit works out a hit from the
 * contact point, and letting go launches the ball with the last result. F1 switches to a mode in
 * which the ball follows the player's hand and the launch and aiming keys do nothing.
 */
#include "match_ui/developer/game_debug.h"

#include "app/scenes/scene_entry.h"
#include "app/time.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/widgets/input.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/player/human_animation.h"
#include "match_ui/practice/staging.h"

// A term of the rule under test, written as in the table: "ANGLE,GLOBAL_Y,35,-21".
static void ParseValue(std::string_view text, BallPhysicsInfo& term) {
    // The sample yields ANGLE, GLOBAL_Y, 35 and -21: a minimum above the maximum is accepted, and
    // the cells are passed on untrimmed.
    const std::vector<std::string_view> cells = Split(text, ',');
    if (cells.size() != 4) throw Error("\"{}\" is no term: write output,input,min,max", text);
    ParseValue(cells[0], term.physicsType);
    ParseValue(cells[1], term.environmentType);
    ParseValue(cells[2], term.minValue);
    ParseValue(cells[3], term.maxValue);
}

namespace InGame {

namespace {

constexpr Vec2 kAboveHands{0, 1.1f};
constexpr float kSetSpinShare = 0.2f;
// Degrees for each unit of distance, so the limit of 30 is reached 12 units from the line.
constexpr float kSetLeanPerUnit = 2.5f;
constexpr float kSetMostLean = 30;
constexpr float kSetSpread = 3;
constexpr float kSetSpeed = 15;
constexpr float kUpwards = 90;

// The bench sets nothing up, so its scene's start brings on the player, dressed.
class BenchScene final : public SceneEntry {
private:
    void OnReady() override {
        Human& player = *Get<Game_Debug>()->player;
        player.Owner().SetActive(true);
        CastFirstUnit(player);
    }
};

}  // namespace

REGISTER_COMPONENT(Game_Debug);
REGISTER_COMPONENT(BenchScene);

void Game_Debug::Fields(FieldVisitor& field) {
    GameTemplate::Fields(field);
    field("player", player);
    field("startPos", startPos);
    field("velocity", velocity);
    field("angularVelocity", angularVelocity);
    field("controlBallCenterPos", controlBallCenterPos);
    field("controlBallPos", controlBallPos);
    field("radius", radius);
    field("isHandBall", isHandBall);
    field("ballPhysicsInfoGroup", ballPhysicsInfoGroup.ballPhysicsInfo);
}

void Game_Debug::OnStart() { rb = ball().rb; }

void Game_Debug::OnFrame() {
    const Input& input = Service<Input>();
    for (const Key key : {Key::F1, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Space, Key::I}) {
        if (input.KeyDown(key)) pressed.insert(key);
    }
    isSpaceReleased |= input.KeyUp(Key::Space);
}

void Game_Debug::OnStep() {
    // Emptied at once, or a second step in the same frame would repeat the presses.
    const std::set<Key> keys = std::exchange(pressed, {});
    // A tap within one step is released in the next.
    const bool isReleased = !keys.contains(Key::Space) && std::exchange(isSpaceReleased, false);

    if (keys.contains(Key::F1)) {
        isHandBall = !isHandBall;
        ball().SetScripted(false);
    }
    // The keys are already used up here, so presses made in this mode are not carried out after
    // leaving it.
    if (isHandBall) {
        if (const std::optional<Vec2> hand = player->animation->anim->BonePosition("ball")) Hang(*hand);
        return;
    }

    HandleLaunchKeys(keys);
    if (keys.contains(Key::Space)) {
        Hang(player->LocalPosition() + controlBallPos);
    } else if (isReleased) {
        Launch(controlStartPos, controlVelocity, controlAngularVelocity);
    } else if (Service<Input>().KeyHeld(Key::Space)) {
        AimHit();
    }
    if (keys.contains(Key::I)) ThrowSet();
}

void Game_Debug::HandleLaunchKeys(const std::set<Key>& keys) {
    if (keys.contains(Key::Digit1)) {
        Launch(startPos, velocity, angularVelocity);
        trajectory().UpdateDots(ball(), true);
    }
    if (keys.contains(Key::Digit2)) Hang(startPos);
    if (keys.contains(Key::Digit3)) Launch(startPos, {}, 0);
    // Draws the path only: the ball stays where it is, and its present spin is used instead of
    // angularVelocity.
    if (keys.contains(Key::Digit4)) trajectory().UpdateDots(startPos, velocity, rb->AngularVelocity(), *rb, true);
}

void Game_Debug::AimHit() {
    const Input& input = Service<Input>();
    const auto axis = [&](Key less, Key more) { return static_cast<float>(input.KeyHeld(more) - input.KeyHeld(less)); };
    controlBallPos += Vec2{axis(Key::F, Key::H), axis(Key::G, Key::T)} * Time::deltaTime();
    controlStartPos = player->LocalPosition() + controlBallPos;
    Hang(controlStartPos);

    // With the zone's centre at {0, 1}, a contact at {0.3, 1.4} has the offset {0.3, 0.4}; its
    // length of 0.5 lies within the default radius of 0.7. Outside the zone the launch is zero, so
    // releasing Space gives the ball no speed.
    const Vec2 offset = controlBallPos - controlBallCenterPos;
    const BallLaunch hit = Length(offset) < radius
                               ? ballPhysicsInfoGroup.CalcVelocity(radius, controlStartPos, offset, 0, 0, true)
                               : BallLaunch{};
    controlVelocity = hit.velocity;
    controlAngularVelocity = hit.angularVelocity;
    trajectory().UpdateDots(controlStartPos, controlVelocity, controlAngularVelocity, *rb, true);
}

// It leans towards the inner attack line.
void Game_Debug::ThrowSet() {
    const Vec2 feet = player->Owner().Position();
    const Vec2 start = feet + player->tossOffset + kAboveHands;
    // With the line at 3 and the start at 1, the lean is (3 - 1) * 2.5 = 5 and the angle is drawn
    // from 92 to 98 degrees. With the start at 5 the lean is -5 and the range 82 to 88.
    const float lean =
        std::clamp((std::abs(attackLineInsidePosX) - std::abs(start.x)) * kSetLeanPerUnit, -kSetMostLean, kSetMostLean);
    const float degrees = SharedRandom().Range(kUpwards + lean - kSetSpread, kUpwards + lean + kSetSpread);
    // The higher the feet, the slower the throw: at a height of 2 the speed is 15 - 2 = 13. The
    // ball keeps a fifth of its spin, read before Launch overwrites it.
    Launch(start, (kSetSpeed - feet.y) * DirectionOf(degrees) * Vec2{player->TowardsNet(), 1},
           rb->AngularVelocity() * kSetSpinShare);
    trajectory().UpdateDots(ball());
}

void Game_Debug::Hang(Vec2 position) {
    Launch(position, {}, 0);
    // Has to follow Launch, which clears the scripted state.
    ball().SetScripted(true);
}

void Game_Debug::Launch(Vec2 position, Vec2 withVelocity, float spin) {
    ball().SetScripted(false);
    rb->Teleport(position);
    rb->SetVelocity(withVelocity);
    rb->SetAngularVelocity(spin);
}

}  // namespace InGame
