/*
 * Fills the table of lessons and runs the slow motion that gives the user time to react. In most
 * lessons a request arms it through FilterRequest, which raises isStopDirty; UpdateLesson then
 * calls the lesson's slowMotion on each frame, and that decides from the ball's place or flight
 * whether SlowIf slows the clock. A disarming request of the user's lowers the flag and restores
 * full speed. The begin and court callbacks mostly share one lambda, so a retry starts from the
 * same situation as the first try. UpdateLesson calls slowMotion unchecked, so each lesson needs
 * one.
 */
#include "app/time.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/player/human_collider_controller.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/step_tutorial/game_tutorial.h"
#include "match_ui/step_tutorial/in_game_ui_tutorial.h"

namespace InGame {

namespace {

using enum eHumanAction;
using Step = eTutorialStep;

constexpr float kServeHintSeconds = 1;
constexpr float kHandWindowReaches = 2;
constexpr float kBlockWindowDistance = 9.5f;
// How much of the attack's flight passes at full speed.
constexpr float kReceiveOnset = 0.5f;
constexpr float kSlideOnset = 0.975f;

}  // namespace

// A lesson may begin while the last one's retry is still pending; it then leaves the ball alone.

void Game_Tutorial::BuildServeLessons() {
    InGameUI_Controller& controls = *inGameUI->controller;
    // False as soon as the serve is being played, so the slow motion never holds back the serve
    // itself.
    const auto isAboutToServe = [this] { return player->isHandBall() && !player->IsPlaying(SERVE_UNDER); };
    const auto handOver = [this] {
        Tutorial_HandBall(*player);
        GiveBallTo(*player);
    };
    lessons[Step::SUB1] = {
        .condition = {player, {SERVE_UNDER}},
        .arrows = {controls.emphasize_under_serve},
        .allowed = {SERVE_UNDER, MOVE, MOVE_STOP},
        .disarms = {SERVE_UNDER},
        .begin =
            [=, this] {
                if (!isOnCourtAction) handOver();
                // This lesson has no arming request, so a timer arms it instead. A user who has
                // served within the second is not slowed.
                Tween::After(this, kServeHintSeconds, [=, this] { isStopDirty |= isAboutToServe(); });
                ShowArrows(true);
            },
        .court = handOver,
        .slowMotion =
            [=, this] {
                // SlowIf is never called with false here; the SERVE_UNDER request, listed under
                // disarms, brings back full speed.
                if (isAboutToServe() && !isOnCourtAction) SlowIf(true);
            },
    };

    const auto prepareJumpServe = [this] {
        // Switched on again at each retry, and off once by the lesson's end.
        inGameUI->controller->TutorialServeMode(true);
        GiveBallTo(*player);
    };
    lessons[Step::SUB2] = {
        .condition = {player, {JUMP_SPIKE_ATK}},
        .arrows = {controls.emphasize_spike_serve},
        .allowed = {SERVE_CHARGE, SERVE, MOVE, MOVE_STOP, RECEIVE_STOP, JUMP, JUMP_SPIKE_ATK},
        .arms = {player, {SERVE}},
        .disarms = {JUMP_SPIKE_ATK},
        .begin =
            [=, this] {
                if (!isOnCourtAction) prepareJumpServe();
                ShowArrows(true);
            },
        .court = prepareJumpServe,
        .end = [this] { inGameUI->controller->TutorialServeMode(false); },
        .slowMotion =
            [this] {
                // The SERVE request arms the slow motion early, but the clock is left alone until
                // the jump that belongs to the serve.
                if (!player->playingActionDic.Flag(JUMP, eActionParam::Serve)) return;
                SlowNearHand(*player->colliderController->spikeCollider, player->spikeRadius);
            },
    };
}

void Game_Tutorial::BuildRallyLessons() {
    InGameUI_Controller& controls = *inGameUI->controller;
    const auto opponentServes = [this] {
        Tutorial_HandBall(Opponent());
        // Disarmed before the new serve, so that the slow motion waits for the opponent's next hit
        // and not for the one before.
        isStopDirty = false;
        Tutorial_SpikeServe(Opponent());
    };
    lessons[Step::RECEIVE] = {
        .descKey = "Tutorial_Temp_9",
        .condition = {player, {RECEIVE}},
        .arrows = {controls.emphasize_receive},
        .allowed = {SERVE, MOVE, MOVE_STOP, RECEIVE, RECEIVE_END, RECEIVE_STOP},
        .arms = {&Opponent(), {SERVE_UNDER, JUMP_SPIKE_ATK}},
        .disarms = {RECEIVE, RECEIVE_END, RECEIVE_STOP},
        .begin =
            [=, this] {
                if (!isOnCourtAction) opponentServes();
                // Covers the case where the serve above was left out and did not clear the flag.
                isStopDirty = false;
                ShowArrows(true);
            },
        .court = opponentServes,
        .slowMotion = [this] { SlowAfterShareOfAttack(kReceiveOnset); },
    };

    lessons[Step::SPIKE] = {
        .condition = {player, {JUMP_SPIKE_ATK}},
        .arrows = {controls.emphasize_spike},
        .allowed = {SERVE, MOVE, MOVE_STOP, RECEIVE_STOP, JUMP, JUMP_SPIKE_ATK},
        .arms = {&Partner(), {TOSS}},
        .disarms = {JUMP_SPIKE_ATK},
        .begin =
            [this] {
                // The partner is needed even when the toss is left out, because the pending retry
                // may still be running.
                Partner().Owner().SetActive(true);
                if (!isOnCourtAction) Tutorial_Toss(Partner());
                ShowArrows(true);
            },
        .court = [this] { Tutorial_Toss(Partner()); },
        .slowMotion =
            [this] {
                if (player->IsPlaying(JUMP))
                    SlowNearHand(*player->colliderController->spikeCollider, player->spikeRadius);
            },
    };

    // The touch that passes this lesson is the partner's spike, not the user's toss. The collision
    // callback starts that spike after the toss, so a toss that the partner cannot hit does not
    // count.
    lessons[Step::TOSS] = {
        .descKey = "Tutorial_Temp_15",
        .condition = {&Partner(), {JUMP_SPIKE_ATK}},
        .arrows = {controls.emphasize_toss},
        .allowed = {SERVE, MOVE, MOVE_STOP, RECEIVE_STOP, JUMP, JUMP_TOSS},
        .arms = {player, {JUMP}},
        .disarms = {JUMP_TOSS},
        .begin =
            [this] {
                if (!isOnCourtAction) Tutorial_HeadBall(*player);
                ShowArrows(true);
            },
        .court = [this] { Tutorial_HeadBall(*player); },
        .collision = [this] { Tutorial_Spike(Partner(), false, false); },
        .slowMotion =
            [this] {
                if (player->IsPlaying(JUMP))
                    SlowNearHand(*player->colliderController->tossCollider, player->tossRadius);
            },
    };
}

void Game_Tutorial::BuildDefenceLessons() {
    InGameUI_Controller& controls = *inGameUI->controller;
    // The opponent appears in any case; isNow holds back only the spike, for a lesson that begins
    // while a retry is pending.
    const auto opponentSpikes = [this](bool isNow) {
        Opponent().Owner().SetActive(true);
        if (isNow) Tutorial_Spike(Opponent(), true, true);
    };
    lessons[Step::BLOCKING] = {
        .descKey = "Tutorial_Temp_18",
        .condition = {player, {BLOCKING}},
        .arrows = {controls.emphasize_move, controls.emphasize_blocking},
        .allowed = {SERVE, MOVE, MOVE_STOP, RECEIVE_STOP, BLOCKING_CHARGE, BLOCKING},
        .arms = {player, {BLOCKING_CHARGE}},
        .disarms = {MOVE, BLOCKING},
        .begin =
            [=, this] {
                opponentSpikes(!isOnCourtAction);
                // ShowArrows would light the blocking mark too, but that one depends on where the
                // player stands and is left to UpdateLesson. This arrow is not in the lesson's
                // list, so the end callback has to hide it.
                arrowMove->SetActive(true);
                inGameUI->controller->emphasize_move->SetActive(true);
            },
        .court = [=] { opponentSpikes(true); },
        .end = [this] { arrowMove->SetActive(false); },
        .slowMotion =
            [this] {
                if (!player->IsPlaying(BLOCKING_CHARGE)) return;
                const Vec2 at = ball().Owner().Position();
                // Slow only while the ball is near, above the net and still on the opponent's
                // side. Once it crosses to x = -0.1 the condition fails, and SlowIf returns to
                // full speed.
                SlowIf(Distance(player->Owner().Position(), at) <= kBlockWindowDistance && at.y > netPosY && at.x > 0);
            },
    };

    lessons[Step::SLIDING] = {
        .condition = {player, {SLIDING}},
        .arrows = {controls.emphasize_sliding},
        .allowed = {SERVE, MOVE, MOVE_STOP, RECEIVE_STOP, SLIDING, BLOCKING},
        .arms = {&Opponent(), {SERVE_UNDER, JUMP_SPIKE_ATK}},
        .disarms = {SLIDING},
        .begin =
            [=, this] {
                opponentSpikes(!isOnCourtAction);
                ShowArrows(true);
            },
        .court =
            [=, this] {
                // Otherwise the flag from the last attack would let the slow motion run before the
                // new one is hit.
                isStopDirty = false;
                opponentSpikes(true);
            },
        .slowMotion =
            [this] {
                // Until the ball is on the player's side the clock is not touched at all.
                if (ball().Owner().Position().x < 0) SlowAfterShareOfAttack(kSlideOnset);
            },
    };
}

const Game_Tutorial::Lesson* Game_Tutorial::CurrentLesson() const {
    // The steps before and after the lessons have no entry, so callers must be ready for null.
    const auto found = lessons.find(step);
    return found == lessons.end() ? nullptr : &found->second;
}

// The list is indexed by the value of the step. A step that asks for 0 counts as reached from the
// start.
bool Game_Tutorial::IsCountReached() const { return tutorialCount >= tutorailCountList.at(ToInt(step)); }

void Game_Tutorial::ShowArrows(bool isShown) const {
    // Throws for a step without a lesson, so it may be called only while a lesson is current.
    for (Object* arrow : lessons.at(step).arrows) arrow->SetActive(isShown);
}

// ---- Requests and slow motion

void Game_Tutorial::FilterRequest(Human& actor, eHumanAction action) {
    const Lesson* lesson = CurrentLesson();
    if (!lesson) return;
    // Any actor's request may arm it, but only before the first success. Clearing attackTime makes
    // SlowAfterShareOfAttack wait for the touch of this attack.
    if (tutorialCount == 0 && lesson->arms.Matches(actor, {action})) {
        isStopDirty = true;
        attackTime.reset();
    }
    // The rest concerns the user alone; requests of the scripted actors are never thrown away.
    if (&actor != player) return;

    if (!lesson->allowed.Contains(action)) actor.ClearStackAction();
    // The flag has to fall together with the time scale, or the next frame's slowMotion could slow
    // the clock again.
    if (lesson->disarms.Contains(action)) {
        inGameUI->DropSlowOverlay();
        Time::SetTimeScale(eTimeScaleType::Default);
        isStopDirty = false;
    }
}

void Game_Tutorial::UpdateLesson() {
    const Lesson* lesson = CurrentLesson();
    if (!lesson) return;
    if (isStopDirty) return lesson->slowMotion();
    // Reached only while the slow motion is not armed: the mark follows the player's position
    // until the first success.
    if (step == Step::BLOCKING && tutorialCount == 0) {
        inGameUI->controller->emphasize_blocking->SetActive(player->isBlockingPosition());
    }
}

void Game_Tutorial::SlowIf(bool isInWindow) {
    // Called with false as well, which is how the clock recovers when the ball leaves the window.
    // A pending retry forces full speed, so a touch also ends the slow motion.
    const bool isSlow = isInWindow && !isOnCourtAction;
    inGameUI->SwapSlowOverlay(isSlow);
    Time::SetTimeScale(isSlow ? eTimeScaleType::InGameSlow : eTimeScaleType::Default);
}

void Game_Tutorial::SlowNearHand(const Component& collider, float radius) {
    const Vec2 at = ball().Owner().Position();
    // With a ball radius of 0.5 and a hand radius of 0.7, the window opens at a distance of 2.4. A
    // ball that has sunk to the height of the net is too low and passes at full speed.
    SlowIf(Distance(collider.Owner().Position(), at) <= kHandWindowReaches * (ball().radius + radius) &&
           at.y > netPosY);
}

void Game_Tutorial::SlowAfterShareOfAttack(float share) {
    const float arrival = trajectory().GetBallDrop(receivePosY).time;
    // For a touch at 10 seconds and an arrival at 12, a share of 0.5 slows from 11 and one of
    // 0.975 from 11.95. Without a touch since arming, or without an arrival time above zero, the
    // clock runs at full speed.
    SlowIf(attackTime && arrival > 0 && Time::time() >= Mix(*attackTime, arrival, share));
}

}  // namespace InGame
