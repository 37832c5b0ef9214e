/*
 * Runs the whole tutorial as one routine, NextStep, which walks step through the lessons and
 * smallStep through intro, play and result. During play, InGameProgress starts the lesson's table
 * entry and polls tutorialCount, while the ball callbacks do the counting and start
 * CourtAction_Tutorial to set the lesson up again. The window's buttons step in from outside, by
 * moving smallStep on or by stopping the routines. Init has to open the window before it builds
 * the lessons, which take their arrows from its controls, and has to build them before NextStep
 * looks them up.
 */
#include "match_ui/step_tutorial/game_tutorial.h"

#include "app/game_manager.h"
#include "app/resource_manager.h"
#include "app/sound_manager.h"
#include "app/time.h"
#include "data/gstring.h"
#include "engine/render/camera.h"
#include "match/ball/ball.h"
#include "match/ball/trajectory.h"
#include "match/player/human.h"
#include "match/view/stadium.h"
#include "match/view/touch_effects.h"
#include "match_ui/banners/letter_box_popup.h"
#include "match_ui/controls/in_game_ui_controller.h"
#include "match_ui/pause/in_game_menu_popup.h"
#include "match_ui/practice/staging.h"
#include "match_ui/result/match_exits.h"
#include "match_ui/step_tutorial/in_game_ui_tutorial.h"
#include "profile/user_info.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

REGISTER_COMPONENT(Game_Tutorial);

namespace {

constexpr float kPollSeconds = 0.1f;
constexpr float kCameraSeconds = 0.5f;
constexpr float kEdgeMargin = 1;
constexpr int kFirstStage = 0;

void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

}  // namespace

void Game_Tutorial::Fields(FieldVisitor& field) {
    PracticeMode::Fields(field);
    field("sfxSmallStep0", sfxSmallStep0);
    field("sfxSmallStep1", sfxSmallStep1);
    field("stepCameraPositions", stepCameraPositions);
    field("stepCameraSizes", stepCameraSizes);
    field("spikeX", spikeX);
    field("tossX", tossX);
    field("headBallY", headBallY);
    field("reActionDelay", reActionDelay);
    field("playerIdx", playerIdx);
    field("enemyIdx", enemyIdx);
    field("freindIdx", freindIdx);
    field("arrowMove", arrowMove);
}

void Game_Tutorial::OnStart() {
    // The scripted actors are watched as well, because in some lessons it is their request that
    // arms the slow motion.
    for (Human* actor : Everyone()) {
        actor->onStackAction.Add(this, [this, actor](ActionRequest request) { FilterRequest(*actor, request.action); });
    }
}

void Game_Tutorial::Init() {
    stadium->SetStadium(stadium->StadiumIdx);
    Camera::Main()->halfHeight = FitToScreenWidth(Camera::Main()->halfHeight);

    inGameUI = UIManager::Instance().Open<InGameUI_Tutorial>(UI::InGame);
    inGameUI->action_Skip = [this] { Skip(); };
    inGameUI->action_Retry = [this] { Leave(true); };
    inGameUI->action_Exit = [this] { Leave(false); };
    inGameUI->controller->onTutorialServe.Add(this, &Game_Tutorial::SpikeServe);

    step = eTutorialStep::TUTORIAL_START;
    // Starting at the result of the start step plays only its message. The increment in NextStep
    // then makes 3, which opens the next step at its intro.
    smallStep = kResult;
    letterBox = UIManager::Instance().Open<LetterBoxPopup>();
    DressActors();
    BuildServeLessons();
    BuildRallyLessons();
    BuildDefenceLessons();
    StartRoutine(NextStep());
}

void Game_Tutorial::DressActors() {
    for (const auto& [actor, unit] :
         {std::pair{player.Get(), playerIdx}, {&Partner(), freindIdx}, {&Opponent(), enemyIdx}}) {
        // The partner and the opponent are active only while they are dressed, and stay hidden
        // until a lesson brings them in.
        actor->Owner().SetActive(true);
        DressInBaseLook(*actor, unit);
        actor->Owner().SetActive(actor == player);
    }
}

// ---- The phases

Routine Game_Tutorial::NextStep() {
    while (step != eTutorialStep::TUTORIAL_END) {
        if (smallStep == kIntro) {
            co_await PlayIntro();
        } else if (smallStep == kPlay) {
            ball().SetScripted(false);
            co_await inGameUI->Show_Button();
            PlaySound(sfxSmallStep1);
            co_await InGameProgress();
        } else {
            co_await PlayResult();
        }
        // A skip has moved on by one already, which passes over the result.
        if (++smallStep > kResult) {
            smallStep = kIntro;
            step = static_cast<eTutorialStep>(ToInt(step) + 1);
        }
    }
    PlaySound("gacha_item");
    letterBox->Out();
    PlaySound("win");
    inGameUI->TutorialComplate();
}

Routine Game_Tutorial::PlayIntro() {
    ParkBall();
    // InGameProgress shows it again just before the lesson begins.
    ball().Owner().SetActive(false);
    co_await inGameUI->Hide_Button();
    PlaySound(sfxSmallStep0);
    letterBox->In();
    PlaySound("collection_complate");
    co_await inGameUI->MessagePopup(step, true);
    PlaySound("gacha_item");
    letterBox->Out();
}

Routine Game_Tutorial::InGameProgress() {
    const Lesson& lesson = lessons.at(step);
    // Cleared before the lesson begins: a count left from the last one would end this one at the
    // first poll, and FilterRequest arms the slow motion only at zero.
    tutorialCount = 0;
    inGameUI->SetTutorialDescStr(lesson.descKey ? GString::Get(lesson.descKey) : "");
    ball().Owner().SetActive(true);
    lesson.begin();
    co_await CameraMover();

    // These waits stand still with the clock, so no lesson ends behind the pause menu.
    do {
        co_await Seconds(kPollSeconds);
    } while (smallStep == kPlay && !IsCountReached());
    while (smallStep == kPlay && isOnCourtAction) co_await Seconds(kPollSeconds);
    // The passing touch starts a court action too, and the loop above lets it finish first. A skip
    // ends both loops without waiting for it.
    co_await UntilTimeRuns();

    inGameUI->SetTutorialDescStr("");
    // The step still names this lesson here, as ShowArrows needs; NextStep moves it on only after
    // this routine returns.
    RunIfSet(lesson.end);
    Tutorial_Release_Section();
    ShowArrows(false);
}

Routine Game_Tutorial::PlayResult() {
    ParkBall();
    if (step != eTutorialStep::TUTORIAL_START) {
        letterBox->In();
        PlaySound("ScoreBoard");
    }
    co_await inGameUI->Hide_Button();
    co_await inGameUI->MessagePopup(step, false);
    ball().Owner().SetActive(true);
}

Routine Game_Tutorial::CourtAction_Tutorial(eTutorialStep forStep) {
    // A touch and the landing after it may both ask, but one pending set-up is enough. While the
    // flag is up, touches by the actors are ignored and SlowIf keeps to full speed.
    if (std::exchange(isOnCourtAction, true)) co_return;
    // With a reActionDelay of 2, the wait is 1.4 seconds.
    co_await Seconds(reActionDelay * timeScale);
    co_await UntilTimeRuns();
    // During the delay a skip may have changed the lesson, or a scripted play may have begun; then
    // nothing is set up. The flag is cleared in either case, or no later request would get past
    // the check at the top.
    if (!IsPlayRunning() && smallStep == kPlay && step == forStep) {
        lessons.at(step).court();
        ShowArrows(true);
    }
    isOnCourtAction = false;
}

Routine Game_Tutorial::CameraMover() {
    if (std::exchange(isOnCameraMove, true)) co_return;
    Camera& camera = *Camera::Main();
    // Both camera lists are indexed by the value of the step, so they must reach as far as the
    // last lesson; a shorter list throws.
    const float size = FitToScreenWidth(stepCameraSizes.at(ToInt(step)));
    const Tween move = Tween::Sequence(this)
                           .Append(Tween::Move(camera.Owner(), stepCameraPositions.at(ToInt(step)), kCameraSeconds))
                           .Join(Tween::To(camera, &Camera::halfHeight, size, kCameraSeconds));
    co_await UntilOver(move);
    isOnCameraMove = false;
}

// ---- The window's buttons

void Game_Tutorial::Skip() {
    // Pressed during play, this turns 1 into 2, which ends the polling in InGameProgress. NextStep
    // then makes 3 and goes on to the next intro.
    ++smallStep;
    inGameUI->StartRoutine(inGameUI->Skip());
    Tutorial_Release_Section();
}

void Game_Tutorial::Leave(bool isRetry) {
    isExit = true;
    // The lesson goes on until the scene is gone, and must not reach for the closed letter box.
    StopAllRoutines();
    UIManager::Instance().Close<LetterBoxPopup>();
    if (isRetry) return MatchExits::ToMatch({.gameType = eInGameType::TUTORIAL});
    // Only a user with a star in the first stage gets to the lobby; anyone else goes straight into
    // that stage.
    if (GameManager::Instance().userInfo().GetStageStar(kFirstStage) > 0) return MatchExits::ToLobby();
    MatchExits::ToMatch({.gameType = eInGameType::STAGE, .stageIdx = kFirstStage});
}

// ---- Each frame

void Game_Tutorial::OnFrame() {
    if (isExit || GameManager::Instance().PlayInGameType != eInGameType::TUTORIAL) return;
    // The lesson's slow motion sets the time scale, and would set the clock going again behind the
    // open menu.
    if (!UIManager::Instance().GetOpened<InGameMenuPopup>()) UpdateLesson();
    KeepPlayerOnScreen();
}

void Game_Tutorial::KeepPlayerOnScreen() {
    const float edge = ScreenLeftX() + kEdgeMargin;
    if (player->LocalPosition().x >= edge || player->isRightDirection || step == eTutorialStep::SUB2) return;
    // With the ball in hand he must also stay behind the serve line, even off screen. For a line
    // at 8, an edge of -7 puts him at -8, and an edge of -9 at -9.
    player->SetLocalX(player->isHandBall() ? std::min(edge, -serveStartLinePosX) : edge);
}

// ---- Contacts

void Game_Tutorial::OnCollisionBall_Human(Human& human, const HumanContact& contact) {
    const Lesson* lesson = CurrentLesson();
    // Once the lesson is passed or waits to be set up again, the contact is dropped before Touch,
    // so the ball is not played.
    if (!lesson || IsCountReached() || isOnCourtAction) return;

    // Judged by what the actor is playing at the moment of contact; the right request without a
    // touch counts for nothing.
    if (smallStep == kPlay && lesson->condition.Matches(human, human.playingActionDic.Keys())) {
        ++tutorialCount;
        inGameUI->SetTutorialDescStr("");
        ShowArrows(false);
        StartRoutine(CourtAction_Tutorial(step));
    }
    // SlowAfterShareOfAttack measures the flight from this moment. FilterRequest clears it when
    // the slow motion is armed again.
    if (&human == &Opponent()) attackTime = Time::time();
    Touch(human, *ballList.at(contact.ballIdx));
    RunIfSet(lesson->collision);
    OnCollionBall_Human_Fx(human);
    PlayTouchSounds(human, SlideSound::Heard);
}

void Game_Tutorial::OnCollisionBall_Court(const CourtContact& /*contact*/) {
    ShowLanding();
    trajectory().UpdateDots(ball());
    // A landing in the middle of a scripted play does not set the lesson up again, since that play
    // is still moving the actors or the ball.
    if (smallStep == kPlay && !IsCountReached() && !IsPlayRunning()) StartRoutine(CourtAction_Tutorial(step));
}

void Game_Tutorial::OnServeTossed(Human& server) { Tutorial_Callback_UpdateBall(server, &server != player); }

Object* Game_Tutorial::ShowEffect(const std::string& name, Object& parent, float seconds) {
    return ResourceManager::Instance().ShowInGameFx(name, parent, seconds);
}

// They stay under the ball, hidden, for the next touch that shows them.
void Game_Tutorial::EndTrails() {
    for (Ref<Object>* slot : {&_fxTrail, &_fxTrail_Def}) {
        if (Object* trail = std::exchange(*slot, nullptr)) trail->SetActive(false);
    }
}

}  // namespace InGame
