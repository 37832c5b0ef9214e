/*
 * Turns the state of the running match into finger taps on two HUD buttons. Each `Play` asks
 * `CalledFor` whether a serve or a spike is due, holds the answer in `pending` until `pressAt`,
 * then taps. While a press is pending, no new decision is made. The early style also carries the
 * last gap between hand and ball from one call to the next, to work out how fast they close.
 */
#include "sim/scripted_user.h"

#include "app/game_manager.h"
#include "app/time.h"
#include "engine/render/screen.h"
#include "engine/widgets/input.h"
#include "match/ball/ball.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match_ui/hud/in_game_ui.h"
#include "ui/windows/ui_manager.h"

namespace sim {

using namespace InGame;
using enum eHumanAction;
using Phase = FingerEvent::Phase;

namespace {

// With no HUD open the tap is dropped without an error, but an open HUD that lacks the button
// throws. Both halves of the tap are posted in one call, for the same finger and point.
void Tap(std::string_view name) {
    const Ref<InGameUI> hud = UIManager::Instance().GetOpened<InGameUI>();
    if (!hud) return;
    const Ref<Object> button = hud->Owner().FindBelow(name);
    if (!button) throw Error("the HUD has no {}", name);
    const Vec2 point = Service<Screen>().CanvasToScreen(button->WorldRect().Centre());
    for (const Phase phase : {Phase::Down, Phase::Up}) Service<Input>().Post(FingerEvent{phase, 0, point});
}

// The nearest that a gap moving at `speed` comes to nothing within so many seconds.
float NearestWithin(Vec2 gap, Vec2 speed, float seconds) {
    const float squared = Dot(speed, speed);
    // The gap is shortest at -gap·speed / |speed|², held within the window. A gap of (3, 0) at
    // speed (-10, 0) would close in 0.3 s; with 0.15 s allowed, the answer is 1.5. A gap that is
    // widening gives 0, and a zero speed skips the division.
    const float at = squared > 0 ? std::clamp(-Dot(gap, speed) / squared, 0.0f, seconds) : 0;
    return Length(gap + speed * at);
}

bool IsInAttackJump(const Human& human) { return human.IsPlaying(JUMP) && !human.IsPlaying(JUMP_SPIKE_ATK); }

Vec2 HandToBall(const Game_3vs3& game, const Human& human) {
    return human.Owner().Position() + human.spikeOffset - game.ball().Owner().Position();
}

}  // namespace

void ScriptedUser::Play() {
    const Game_3vs3* game = GameManager::Instance().game_3vs3();
    if (!game || !game->PlayerAuto) return;
    if (!pending) {
        pending = CalledFor(*game);
        const bool isServe = pending == Button::Left;
        // Unscaled time keeps slow motion from stretching the wait. With a delay of 0 the tap goes
        // out in this same call.
        pressAt = Time::unscaledTime() + (isServe ? kLateSeconds : style == eUserStyle::late ? lateSeconds : 0);
    }
    if (!pending || Time::unscaledTime() < pressAt) return;
    Tap(pending == Button::Left ? "btn_Action_Auto_1" : "btn_Action_Auto_2");
    pending.reset();
}

std::optional<ScriptedUser::Button> ScriptedUser::CalledFor(const Game_3vs3& game) {
    const Human& human = *game.PlayerAuto;
    if (human.isHandBall()) {
        if (human.playingActionDic.Empty()) return Button::Left;
        return std::nullopt;
    }
    if (!IsInAttackJump(human)) {
        // Otherwise the next jump would judge its first speed from a gap left by this one.
        lastGap.reset();
        return std::nullopt;
    }
    return IsSpikeDue(game) ? std::optional(Button::Right) : std::nullopt;
}

bool ScriptedUser::IsSpikeDue(const Game_3vs3& game) {
    const Human& human = *game.PlayerAuto;
    const Vec2 gap = HandToBall(game, human);
    const bool isAtHand = Length(gap) < human.spikeRadius;
    switch (style) {
        case eUserStyle::idle: return false;
        case eUserStyle::mash: return true;
        case eUserStyle::late: return isAtHand || Time::timeScale() < 1;
        case eUserStyle::early: break;
    }
    // Where the ball will be against the hand a little ahead, as the eye carries on its coming.
    const float now = Time::time();
    const std::optional<Vec2> before = std::exchange(lastGap, gap);
    const float seconds = std::exchange(lastTime, now);
    if (isAtHand) return true;
    // The first frame of a jump has no earlier gap, and game time that has not moved on would
    // divide by zero.
    if (!before || now <= seconds) return false;
    return NearestWithin(gap, (gap - *before) / (now - seconds), kEarlySeconds) < human.spikeRadius;
}

}  // namespace sim
