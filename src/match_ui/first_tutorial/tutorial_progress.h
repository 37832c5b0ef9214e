// The tutorial of the first play: four lessons in automatic control, on the 3-vs-3 match cut down to a drill. It steers
// nobody. It arranges the players, watches the ball, and publishes the lesson, by which the AI tasks raise the hints.
// The match adds it to its own object and starts `Run`.
#pragma once

#include "engine/scene/component.h"

namespace InGame {

class Game_3vs3;
class Human;
class LetterBoxPopup;
class TutorialProgressUI;

NAMED_ENUM(eTutorialType, INTRO, UNDER_SERVE, FLOATING, JUMP_SERVE, SPIKE, SLIDING, Max);

class TutorialProgress final : public Component {
public:
    Routine Run(Ref<Game_3vs3> match);

    // Tells analytics, on the first play only, that the lesson was passed in that way. `Max` is the whole tutorial.
    static void LogFunnel(const char* tag, eTutorialType lesson);

    eTutorialType tutorialType = eTutorialType::Max;  // `Max` between the lessons.
    bool isDirtyStop = false;                         // The lesson's next hint stops time.
    bool isSkip = false;
    bool isExit = false;
    Ref<TutorialProgressUI> tutorialProgressUI;

private:
    struct Lesson;

    void Run_Init();
    Routine Task_Run_Opening();
    Routine Run_Under_Serve();
    Routine Run_Jump_Serve();
    Routine Run_Spike();
    Routine Run_Sliding();
    Routine Run_Ending();

    Wait Beats(int count) const;
    void Announce(const Lesson& lesson);
    void BeginPlay(const Lesson& lesson);
    Routine PlayToGoal(const Lesson& lesson);

    void OnUnderServeTouch();
    void OnJumpServeTouch();
    void OnSpikeTouch();
    void OnSlidingTouch();
    void CountOnLanding();
    void ResetHintsOnLanding();
    void CountSuccess();

    float flowTimeScale = 0.7f;
    bool isStepUp = false;  // The move was made; it counts when the ball lands.
    int step = 0;
    int goal = 0;
    ListenerId touchListener = ListenerId::None;
    Ref<Game_3vs3> game;
    Ref<LetterBoxPopup> letterBoxPopup;
    Ref<Human> ws_l, se_l, ws_r;  // The user's player, its setter and the opponent.
};

}  // namespace InGame
