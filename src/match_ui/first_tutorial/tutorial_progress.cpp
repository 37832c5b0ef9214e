/*
 * Plays the first tutorial as one coroutine: an opening, four lessons and an ending. Each lesson
 * announces itself, calls BeginPlay to reset the counters and listen for touches, and waits in
 * PlayToGoal until step reaches goal or isSkip is set. Meanwhile the ball events do the counting:
 * a touch by ws_l runs the lesson's onTouch, which either counts at once or sets isStepUp for
 * CountOnLanding. Later lessons build on the players and listeners that earlier ones set up, so
 * their order matters.
 */
#include "match_ui/first_tutorial/tutorial_progress.h"

#include "ai/ai_context.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "data/gstring.h"
#include "match/game_3vs3.h"
#include "match/player/human.h"
#include "match_ui/banners/letter_box_popup.h"
#include "match_ui/first_tutorial/tutorial_progress_ui.h"
#include "match_ui/hud/in_game_ui.h"
#include "services/analytics/analytics_event_manager.h"
#include "ui/windows/ui_manager.h"

namespace InGame {

struct TutorialProgress::Lesson {
    eTutorialType type;
    const char* noticeKey;
    const char* missionKey;
    const char* endKey;
    void (TutorialProgress::*onTouch)();  // For the touches of the user's player.
};

namespace {

// The first hint waits until the controls have faded in.
constexpr float kFirstHintDelay = 1;

InGameUI& Hud() { return *UIManager::Instance().GetOpened<InGameUI>(); }
AI_Context& Blackboard() { return *GameManager::Instance().ai_context(); }
void PlaySound(std::string_view name) { SoundManager::Instance().PlaySFX(name); }

// Takes the first match and returns null if there is none. Run_Init uses ws_l at once, so the left
// team needs a WS.
Ref<Human> FirstAt(const GameTemplate::Team& team, ePositionType position) {
    for (const Ref<Human>& human : team) {
        if (human->ePositionType == position) return human;
    }
    return nullptr;
}

// FLOATING and JUMP_SERVE are two phases of one lesson and share a step; Max stands for the
// completed tutorial.
const char* FunnelStep(eTutorialType lesson) {
    switch (lesson) {
        case eTutorialType::INTRO: return "Intro_Stage_Auto";
        case eTutorialType::UNDER_SERVE: return "First_UnderHandClear_Auto";
        case eTutorialType::FLOATING:
        case eTutorialType::JUMP_SERVE: return "First_Spike_ServeClear_Auto";
        case eTutorialType::SPIKE: return "First_SpikeClear_Auto";
        case eTutorialType::SLIDING: return "First_SlidingClear_Auto";
        case eTutorialType::Max: break;
    }
    return "First_Tutorial_Complete_Auto";
}

}  // namespace

void TutorialProgress::LogFunnel(const char* tag, eTutorialType lesson) {
    if (!GameManager::Instance().IsFirstPlay()) return;
    AnalyticsEventManager::Instance().LogEvent("funnel", {{"tag", tag}, {"funnel_step", FunnelStep(lesson)}});
}

// ---- The script

Routine TutorialProgress::Run(Ref<Game_3vs3> match) {
    game = match;
    Run_Init();
    co_await Task_Run_Opening();
    co_await Run_Under_Serve();
    co_await Run_Jump_Serve();
    co_await Run_Spike();
    co_await Run_Sliding();
    co_await Run_Ending();
}

void TutorialProgress::Run_Init() {
    tutorialProgressUI = UIManager::Instance().Open<TutorialProgressUI>(UI::InGame);
    letterBoxPopup = UIManager::Instance().Open<LetterBoxPopup>();

    ws_l = FirstAt(game->leftTeam, ePositionType::WS);
    se_l = FirstAt(game->leftTeam, ePositionType::S);
    ws_r = FirstAt(game->rightTeam, ePositionType::WS);
    for (const Ref<Human>& human : game->Everyone()) human->Owner().SetActive(false);
    // The teams are cut down to the players of the script. ws_l has to come first, as the touch
    // controls take the left team's first player for the user's.
    game->leftTeam = {ws_l, se_l};
    game->rightTeam = {ws_r};
    ws_l->Owner().SetActive(true);

    game->PlayerAuto = ws_l;
    game->forceServeHuman = ws_l;
    // A side that holds the goal stops the AI, which keeps the court still from a lesson's last point to the next one.
    game->endScore = 1;
    game->Serve(true);
}

Routine TutorialProgress::Task_Run_Opening() {
    tutorialType = eTutorialType::INTRO;
    Hud().Hide();
    tutorialProgressUI->ShowMission(false);
    tutorialProgressUI->Notice(GString::Get("Tutorial_Auto_Title"));
    LogFunnel("Play", eTutorialType::INTRO);
    co_await Beats(2);
}

Routine TutorialProgress::Run_Under_Serve() {
    static constexpr Lesson kLesson{eTutorialType::UNDER_SERVE, "Tutorial_Auto_UnderHandServe",
                                    "Tutorial_Auto_SERVE_UNDER", "Tutorial_Auto_UnderHandServe_End",
                                    &TutorialProgress::OnUnderServeTouch};
    Announce(kLesson);
    co_await Beats(2);

    BeginPlay(kLesson);
    tutorialProgressUI->isAbleShow = true;
    // Stays subscribed after this lesson: the jump serve and spike lessons add no counter of their
    // own and rely on this one.
    game->onCollisionBall_Court.Add(this, &TutorialProgress::CountOnLanding);
    // Touches already count during this wait, since BeginPlay has added the listener.
    co_await Seconds(kFirstHintDelay);
    co_await PlayToGoal(kLesson);
}

Routine TutorialProgress::Run_Jump_Serve() {
    static constexpr Lesson kLesson{eTutorialType::FLOATING, "Tutorial_Auto_JumpSpikeServe", "Tutorial_Auto_JUMP_SERVE",
                                    "Tutorial_Auto_JumpSpikeServe_End", &TutorialProgress::OnJumpServeTouch};
    co_await Beats(2);
    Announce(kLesson);
    co_await Beats(2);

    BeginPlay(kLesson);
    game->forceServeHuman = ws_l;
    game->onCollisionBall_Court.Add(this, &TutorialProgress::ResetHintsOnLanding);
    co_await PlayToGoal(kLesson);
}

Routine TutorialProgress::Run_Spike() {
    static constexpr Lesson kLesson{eTutorialType::SPIKE, "Tutorial_Auto_Spike", "Tutorial_Auto_JUMP_SPIKE_ATK",
                                    "Tutorial_Auto_Spike_End", &TutorialProgress::OnSpikeTouch};
    Blackboard().PerInfo(*ws_r).SpikeServePer = 0;
    // After a skip the player would hold the ball for ever.
    if (ws_l->isHandBall()) ws_l->AddStackAction(eHumanAction::SERVE_UNDER);
    game->forceServeHuman = ws_r;
    co_await Beats(2);
    Announce(kLesson);
    co_await Beats(2);

    BeginPlay(kLesson);
    // These two have been hidden since Run_Init. Run_Sliding takes se_l out again with the
    // opposite steps.
    for (const Ref<Human>& human : {se_l, ws_r}) {
        human->Owner().SetActive(true);
        std::erase(Blackboard().blockList, human);
    }
    co_await PlayToGoal(kLesson);
}

Routine TutorialProgress::Run_Sliding() {
    static constexpr Lesson kLesson{eTutorialType::SLIDING, "Tutorial_Auto_Sliding", "Tutorial_Auto_SLIDING",
                                    "Tutorial_Auto_Sliding_End", &TutorialProgress::OnSlidingTouch};
    Hud().Hide();
    co_await Beats(2);
    Announce(kLesson);
    co_await Beats(3);

    BeginPlay(kLesson);
    Blackboard().blockList.push_back(se_l);
    se_l->Owner().SetActive(false);
    co_await PlayToGoal(kLesson);
}

Routine TutorialProgress::Run_Ending() {
    // PlayToGoal no longer resets the score at this point, so the left side goes on holding the
    // goal.
    game->score = game->endScore;
    Hud().Hide();
    co_await Beats(2);

    PlaySound("gacha_item");
    letterBoxPopup->Out();
    UIManager::Instance().SetTouchBlock(false);
    PlaySound("win");
    tutorialProgressUI->ShowComplate();
    LogFunnel("Play", eTutorialType::Max);
}

// ---- The frame of every lesson

Wait TutorialProgress::Beats(int count) const { return Seconds(static_cast<float>(count) * flowTimeScale); }

void TutorialProgress::Announce(const Lesson& lesson) {
    letterBoxPopup->In();
    PlaySound("collection_complate");
    tutorialProgressUI->Notice(GString::Get(lesson.noticeKey));
}

void TutorialProgress::BeginPlay(const Lesson& lesson) {
    PlaySound("gacha_item");
    letterBoxPopup->Out();
    // The counters exist here, for PlayToGoal, and in the UI, so both are set together. With a
    // goal of 1 a single success ends the lesson.
    tutorialProgressUI->step = step = 0;
    tutorialProgressUI->goal = goal = 1;
    tutorialProgressUI->mission = GString::Get(lesson.missionKey);
    tutorialProgressUI->ShowMission(true);
    tutorialProgressUI->OnRefresh();
    Hud().Show();
    // The handler is copied into the listener, which therefore does not refer to the lesson.
    // PlayToGoal removes it through the saved handle; otherwise the handlers of two lessons would
    // run on the same touch.
    touchListener = game->onCollisionBall_Human.Add(this, [this, onTouch = lesson.onTouch](Human& toucher) {
        if (&toucher == ws_l) (this->*onTouch)();
    });
    tutorialType = lesson.type;
}

// The lesson is held by reference across the waits, which works because each one is a static
// constexpr.
Routine TutorialProgress::PlayToGoal(const Lesson& lesson) {
    isDirtyStop = true;
    while (step < goal && !isSkip) {
        // Reset on each frame to stay below endScore, so that points made while practising do not
        // stop the AI.
        game->score = game->score2 = 0;
        co_await NextFrame();
    }
    // Logged before isSkip is cleared. The clearing limits a skip to one lesson; a skip set before
    // the loop ends that lesson at once.
    LogFunnel(isSkip ? "Skip" : "Play", lesson.type);
    isSkip = false;
    tutorialType = eTutorialType::Max;
    game->onCollisionBall_Human.Remove(touchListener);

    tutorialProgressUI->HideBtn1();
    tutorialProgressUI->HideBtn2();
    Hud().Hide();
    tutorialProgressUI->ShowMission(false);
    letterBoxPopup->In();
    PlaySound("ScoreBoard");
    tutorialProgressUI->Notice(GString::Get(lesson.endKey));
}

// ---- Watching the ball

void TutorialProgress::OnUnderServeTouch() {
    // Only notes the good touch; it counts when the ball lands.
    if (ws_l->IsPlaying(eHumanAction::SERVE_UNDER)) isStepUp = true;
}

void TutorialProgress::OnJumpServeTouch() {
    // The flag tells a serve's jump from any other, so a spike in a rally does not pass for a jump
    // serve.
    const bool isServeJump = ws_l->playingActionDic.Flag(eHumanAction::JUMP, eActionParam::Serve);
    if (ws_l->IsPlaying(eHumanAction::JUMP_SPIKE_ATK) && isServeJump) {
        tutorialType = eTutorialType::FLOATING;
        isStepUp = true;
        tutorialProgressUI->HideBtn2();
    } else if (ws_l->IsPlaying(eHumanAction::SERVE)) {
        // This touch starts the second phase. It lasts until the spike or, if that is missed,
        // until ResetHintsOnLanding returns to FLOATING.
        tutorialType = eTutorialType::JUMP_SERVE;
        tutorialProgressUI->HideBtn1();
    }
}

void TutorialProgress::OnSpikeTouch() {
    if (ws_l->IsPlaying(eHumanAction::JUMP_SPIKE_ATK)) isStepUp = true;
}

void TutorialProgress::OnSlidingTouch() {
    // Counts on the touch itself, without waiting for a landing.
    if (ws_l->IsPlaying(eHumanAction::SLIDING)) CountSuccess();
}

void TutorialProgress::CountOnLanding() {
    // The exchange makes one good touch count once, however often the ball lands afterwards.
    if (std::exchange(isStepUp, false)) CountSuccess();
}

void TutorialProgress::ResetHintsOnLanding() {
    tutorialProgressUI->HideBtn1();
    tutorialProgressUI->HideBtn2();
    // This listener also stays on in the later lessons, where the type is never JUMP_SERVE and it
    // just hides the hints.
    if (tutorialType == eTutorialType::JUMP_SERVE) tutorialType = eTutorialType::FLOATING;
}

void TutorialProgress::CountSuccess() {
    // The step goes from 0 to 1 and so meets the goal; the loop in PlayToGoal ends at its next
    // check.
    tutorialProgressUI->step = ++step;
    tutorialProgressUI->OnRefresh();
    tutorialProgressUI->HideBtn1();
}

}  // namespace InGame
