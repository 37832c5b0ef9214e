/*
 * Stages the plays that the step tutorial shows. The short helpers place the ball and a human, and
 * the longer ones queue timed actions on that human through the sequence member. The serve, toss
 * and spike helpers return without doing anything while IsPlayRunning() holds, so a call made
 * during a play is dropped. Tutorial_Release_Section ends what is under way and hands the ball
 * back.
 */
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match_ui/step_tutorial/game_tutorial.h"
#include "match_ui/step_tutorial/in_game_ui_tutorial.h"

namespace InGame {

namespace {

using enum eHumanAction;

constexpr Vec2 kParkingSpot{50, 50};
// Cutting one of these short would leave the player in the air.
constexpr ActionSet kLeaps{SLIDING, BLOCKING, JUMP};

// Turns a distance from the net into a local x. With TowardsNet() at 1, a fromNet of 5 gives -5,
// and with -1 it gives 5.
float OnOwnSide(const Human& human, float fromNet) { return -human.TowardsNet() * fromNet; }

}  // namespace

void Game_Tutorial::StopBall() {
    ball().rb->SetVelocity({});
    ball().rb->SetAngularVelocity(0);
}

void Game_Tutorial::ParkBall() {
    // The ball stays scripted until Tutorial_Release_Section turns this off.
    ball().SetScripted(true);
    ball().rb->Teleport(kParkingSpot);
    ball().ClearTrails();
    StopBall();
}

void Game_Tutorial::Tutorial_HandBall(const Human& human) {
    PutBallAtHand(human);
    ball().ClearTrails();
    EndTrails();
}

void Game_Tutorial::Tutorial_HeadBall(const Human& human) {
    if (IsPlayRunning()) return;
    lastTouchHuman = nullptr;
    StopBall();
    ball().rb->Teleport(human.Owner().Position() + Vec2{0, headBallY});
    ball().ClearTrails();
    EndTrails();
}

void Game_Tutorial::Tutorial_SpikeServe(Human& human) {
    if (IsPlayRunning()) return;
    StopBall();
    human.Owner().SetActive(true);
    human.SetLocalX(serveEndLinePosX);
    GiveBallTo(human);
    // The calls hold the human by reference, so it must outlive the sequence. The full
    // serveMaxChargeTime passes between the charge and the serve.
    sequence = Tween::Sequence(this)
                   .Call([&human] { human.AddStackAction(SERVE_CHARGE); })
                   .Wait(human.serveMaxChargeTime)
                   .Call([&human] { human.AddStackAction(SERVE); });
}

void Game_Tutorial::Tutorial_Toss(Human& human) {
    if (IsPlayRunning()) return;
    human.SetLocalX(OnOwnSide(human, tossX));
    // The human has to be in place first, because the ball is put above its current position. The
    // dots are then drawn from the ball's new place.
    Tutorial_HeadBall(human);
    trajectory().UpdateDots(ball());
    human.AddStackAction(TOSS);
}

void Game_Tutorial::Tutorial_Spike(Human& human, bool isHeadBall, bool isPos) {
    if (IsPlayRunning()) return;
    if (isPos) human.SetLocalX(OnOwnSide(human, spikeX));
    if (isHeadBall) Tutorial_HeadBall(human);
    Tutorial_Callback_UpdateBall(human, true);
}

// The approach and the jump. A ball that comes too soon for them is left to land.
void Game_Tutorial::Tutorial_Callback_UpdateBall(Human& human, bool isHit) {
    if (IsPlayRunning()) return;
    const Interception meeting = Intercept(human);
    const float distance = meeting.x - human.LocalPosition().x;
    const float reach = human.colliderController->spikeCollider->Owner().LocalPosition().x;
    // The hand reaches ahead of the body, so the run is shorter than the distance. With distance
    // 6, TowardsNet() 1, reach 1 and speed 10, it lasts |6 - 1| / 10 = 0.5 seconds.
    const float runSeconds = std::abs(distance - human.TowardsNet() * reach) / human.moveSpd();
    // With 2 seconds left, a rise of 0.4 and a run of 0.5, the human stands for 1.1 seconds.
    const float waitSeconds = meeting.secondsLeft - (meeting.riseSeconds + runSeconds);
    if (waitSeconds <= 0) return;

    // The MOVE target takes just the sign of distance. The length of the run comes from
    // runSeconds, after which MOVE_STOP ends it.
    sequence =
        Tween::Sequence(this)
            .Wait(waitSeconds)
            .Call([&human, distance] { human.AddStackAction(MOVE, {distance < 0 ? -kRunTargetX : kRunTargetX}); })
            .Wait(runSeconds)
            .Call([&human] {
                human.AddStackAction(MOVE_STOP);
                human.AddStackAction(JUMP);
            })
            .Wait(meeting.riseSeconds)
            .Call([this, &human, isHit] {
                // Without isHit the play ends with the jump. A human who is no longer in the air
                // doesn't get the ball.
                if (!isHit || !human.isJumping()) return;
                // Moving the ball to the hand keeps small timing errors from spoiling the hit.
                PutBallAtHand(human);
                human.AddStackAction(JUMP_SPIKE_ATK);
            });
}

void Game_Tutorial::SpikeServe(Human& human) {
    if (!_coSpikeServe.Running()) _coSpikeServe = StartRoutine(CoSpikeServe(&human));
}

Routine Game_Tutorial::CoSpikeServe(Ref<Human> human) {
    Tutorial_HandBall(*human);
    human->AddStackAction(MOVE, {OnOwnSide(*human, serveEndLinePosX)});
    while (human->IsPlaying(MOVE) || !human->StackActionList().empty()) co_await NextFrame();
    // The loop above has waited for the walk to end and the stack to empty, so the charge doesn't
    // start in mid-walk.
    human->AddStackAction(SERVE_CHARGE);
    co_await Seconds(human->serveMaxChargeTime);
    human->AddStackAction(SERVE);
}

void Game_Tutorial::Tutorial_Release_Section() {
    // Killed before the stacks are cleared, or a pending call could queue a new action afterwards.
    sequence.Kill();
    serveHuman = serveJumpHuman = nullptr;
    isServeHandBall = false;
    isStopDirty = false;
    inGameUI->DropSlowOverlay();
    Time::SetTimeScale(eTimeScaleType::Default);

    for (Human* actor : Everyone()) {
        actor->ClearStackAction();
        for (int i = 0; i < kHumanActionCount; ++i) {
            const auto action = static_cast<eHumanAction>(i);
            if (!kLeaps.Contains(action)) actor->playingActionDic.Remove(action);
        }
    }
    ball().SetScripted(false);
    trajectory().UpdateDots(ball());
}

}  // namespace InGame
