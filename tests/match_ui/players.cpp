/*
 * Turns the state of the match into finger and key events, so that a simulated person plays
 * through the input service. LatePlayer picks the on-screen button that is called for, remembers
 * it and taps it when its delay has passed. ManualPlayer plans a whole grip on each call, compares
 * it with the one held and posts only the differences. Both carry state from call to call, so one
 * object has to be kept for as long as the play goes on.
 */
#include "match_ui/players.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/time.h"
#include "drive/sight.h"
#include "engine/render/screen.h"
#include "engine/widgets/input.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/first_tutorial/tutorial_progress_ui.h"
#include "match_ui/hud/in_game_ui.h"
#include "ui/windows/ui_manager.h"

using namespace InGame;
using enum eHumanAction;
using Phase = FingerEvent::Phase;

namespace {

constexpr std::string_view kLeftButton = "btn_Action_Auto_1";
constexpr std::string_view kRightButton = "btn_Action_Auto_2";

Object& Hud() { return UIManager::Instance().GetOpened<InGameUI>()->Owner(); }

// The offset is added before the conversion to screen coordinates, so it is in canvas units.
void Touch(Phase phase, int finger, const Object& object, Vec2 offset = {}) {
    Service<Input>().Post(
        FingerEvent{phase, finger, Service<Screen>().CanvasToScreen(object.WorldRect().Centre() + offset)});
}

float HandToBall(const Game_3vs3& game, const Human& human) {
    return Length(human.Owner().Position() + human.spikeOffset - game.ball().Owner().Position());
}

// A drop's time is a moment on the game clock, so the result shrinks more slowly in slow motion,
// stands still in a pause and is negative once the moment has passed.
float SecondsUntil(const BallDrop& drop) { return drop.time - Time::time(); }

// The dead zone of a quarter unit keeps the player from stepping to and fro about its mark: from
// -9.8 towards -10 gives 0, from -8 gives -1.
int Towards(const Human& human, float x) {
    const float way = x - human.LocalPosition().x;
    return std::abs(way) < 0.25f ? 0 : way > 0 ? 1 : -1;
}

}  // namespace

// ---- Automatic control

void LatePlayer::Play() {
    const Game_3vs3* game = GameManager::Instance().game_3vs3();
    if (!game || !game->PlayerAuto) return;
    // The choice is made once and then kept, even if the situation changes before the press. With
    // a lateness of 0.25, a button called for at 10.0 is tapped by the first call from 10.25 on.
    if (pending.empty()) {
        pending = CalledFor(*game);
        pressAt = Time::unscaledTime() + lateness;
    }
    if (pending.empty() || Time::unscaledTime() < pressAt) return;
    for (const Phase phase : {Phase::Down, Phase::Up}) Touch(phase, 0, *Hud().FindBelow(pending));
    pending = {};
}

std::string_view LatePlayer::CalledFor(const Game_3vs3& game) const {
    if (const Ref<TutorialProgressUI> tutorial = UIManager::Instance().GetOpened<TutorialProgressUI>()) {
        // A dive that has to be tried again is offered from the serve on, but is only any use as the ball comes down.
        const bool isTooEarly = Time::timeScale() > 0 && SecondsUntil(game.GetBall_Court()) > lateness + 0.15f;
        if (tutorial->Owner().FindBelow("BtnArrow1")->Active()) return isTooEarly ? "" : kLeftButton;
        return tutorial->Owner().FindBelow("BtnArrow2")->Active() ? kRightButton : "";
    }
    const Human& human = *game.PlayerAuto;
    if (human.isHandBall()) return human.playingActionDic.Empty() ? kLeftButton : "";
    if (!human.IsPlaying(JUMP) || human.IsPlaying(JUMP_SPIKE_ATK)) return {};
    const bool isAtHand = HandToBall(game, human) < human.spikeRadius;
    // The ball at the hand is enough under either cue; the slow motion is an additional, usually
    // earlier, sign.
    return isAtHand || (cue == Cue::SlowMotion && Time::timeScale() < 1) ? kRightButton : "";
}

// ---- Manual control

void ManualPlayer::Play(eTouchKind wanted) {
    const Grip next = Plan(*GameManager::Instance().game_3vs3(), wanted, grip);
    if (next.walk != grip.walk) Steer(next.walk);
    for (int i = 0; i < 3; ++i) {
        if (next.buttons[i] != grip.buttons[i]) SetButton(i, next.buttons[i]);
    }
    grip = next;
}

// Returns everything to be held in the coming frame, so whatever a branch leaves out is let go.
// The order matters: a serve or a jump under way comes before the wanted touch.
ManualPlayer::Grip ManualPlayer::Plan(const Game_3vs3& game, eTouchKind wanted, const Grip& now) {
    const Human& human = *game.leftTeam.front();
    // Flips the button on each call, giving down, up, down, so that a press that had no effect is
    // repeated. Walking stops meanwhile.
    const auto tap = [&now](int index) {
        Grip next;
        next.buttons[index] = !now.buttons[index];
        return next;
    };
    if (game.isScoreCheck()) return {};
    if (human.isHandBall()) return tap(0);
    if (human.IsPlaying(JUMP)) return HandToBall(game, human) < 1 ? tap(2) : Grip{};

    const bool isComing = game.IsBallLeftTeam() && game.lastTouchHuman && !game.isServe();
    const bool isToDig = isComing && !game.lastTouchHuman->isLeftTeam;
    const BallDrop dig = game.trajectory().GetBallDrop(game.receivePosY);
    if (wanted == eTouchKind::receive && isToDig)
        return {Towards(human, dig.x), {false, SecondsUntil(dig) < 0.5f, false}};
    if (wanted == eTouchKind::slide && isToDig) {
        // From a few steps behind the ball's mark, so that the dive goes forwards.
        if (SecondsUntil(dig) < 0.22f) return tap(0);
        // In the last 0.3 seconds it steps to the right, and below 0.22 the branch above starts
        // the dive in that direction.
        return {SecondsUntil(dig) < 0.3f ? 1 : Towards(human, dig.x - 4)};
    }
    if (wanted == eTouchKind::block) {
        if (!human.isBlockingPosition()) return {1};
        const auto isAttacking = [](const Ref<Human>& other) {
            return other->IsPlaying(JUMP) && other->LocalPosition().y > 1.5f;
        };
        const bool isSet = !game.isLeftBall && game.ballCount == 2;
        // The button is held from the opponents' second touch and let go as soon as one of them is
        // jumping above 1.5.
        return {0, {false, isSet && std::ranges::none_of(game.rightTeam, isAttacking), false}};
    }
    if (wanted == eTouchKind::spike && isComing && game.isLeftBall && game.ballCount == 2) {
        const JumpPoint apex = AI_Context::CalcJumpMaxProperties(human);
        const BallDrop meeting = game.trajectory().GetBallDrop(apex.height + human.spikeOffset.y);
        if (meeting.time == 0) return {};
        // The jump starts when the ball needs no longer to reach the meeting height than the
        // player needs to reach the top. Until then it walks to where the hand, not the body, will
        // be under the ball.
        return SecondsUntil(meeting) <= apex.time ? tap(2) : Grip{Towards(human, meeting.x - human.spikeOffset.x)};
    }
    return {Towards(human, wanted == eTouchKind::spike ? -4 : -10)};
}

void ManualPlayer::Steer(int walk) const {
    if (hands == Hands::Keys) {
        if (grip.walk != 0) Service<Input>().Post(KeyEvent{grip.walk < 0 ? Key::A : Key::D, false});
        if (walk != 0) Service<Input>().Post(KeyEvent{walk < 0 ? Key::A : Key::D, true});
        return;
    }
    // One finger stays on the slider: from 0 to 1 is Down, from 1 to -1 is Move and back to 0 is
    // Up. The grip still holds the previous walk here, as Play replaces it only afterwards.
    const Phase phase = walk == 0 ? Phase::Up : grip.walk == 0 ? Phase::Down : Phase::Move;
    Touch(phase, 0, *Hud().FindBelow("Slider_Move"), {100.0f * static_cast<float>(walk == 0 ? grip.walk : walk), 0});
}

void ManualPlayer::SetButton(int index, bool isDown) const {
    if (hands == Hands::Keys) return Service<Input>().Post(KeyEvent{std::array{Key::J, Key::K, Key::L}[index], isDown});
    // A finger of its own leaves the one on the slider undisturbed. Indices count from 0, the
    // button names from 1.
    Touch(isDown ? Phase::Down : Phase::Up, 1, *Hud().FindBelow("btn_Action_UnAuto_" + std::to_string(index + 1)));
}
