// Teaches the manual controls in seven lessons, each announced, played and praised. A lesson is passed when its action
// touches the ball, and set up again when the ball lands without that. The partner and the opponent follow scripts.
// The lessons are a table (game_tutorial_lessons.cpp), made of the plays in game_tutorial_plays.cpp.
#pragma once

#include <map>
#include <optional>

#include "engine/audio/sound_name.h"
#include "engine/tween/tween.h"
#include "match/player/human_action.h"
#include "match_ui/practice/practice_mode.h"
#include "match_ui/step_tutorial/tutorial_step.h"

namespace InGame {

class InGameUI_Tutorial;
class LetterBoxPopup;

class Game_Tutorial final : public PracticeMode {
public:
    // The values of `smallStep`.
    static constexpr int kIntro = 0;
    static constexpr int kPlay = 1;
    static constexpr int kResult = 2;

    void Init() override;
    void OnCollisionBall_Human(Human& human, const HumanContact& contact) override;
    void OnCollisionBall_Court(const CourtContact& contact) override;
    void Fields(FieldVisitor& field) override;

    // The whole jump serve up to the toss, for one press of a button.
    void SpikeServe(Human& human);

    Human& Partner() const { return *leftTeam.at(1); }
    Human& Opponent() const { return *rightTeam.at(0); }

    eTutorialStep step = eTutorialStep::Max;
    int smallStep = kIntro;
    // The successes that each step asks for.
    std::vector<int> tutorailCountList{0, 1, 1, 1, 1, 1, 1, 1, 0};
    int tutorialCount = 0;         // Successes in this lesson.
    bool isOnCourtAction = false;  // The lesson is about to be set up again.
    bool isStopDirty = false;      // The lesson's slow motion is armed.

private:
    // One of these actions, by that actor.
    struct Cue {
        bool Matches(const Human& human, ActionSet done) const { return &human == actor && done.ContainsAny(actions); }

        const Human* actor = nullptr;
        ActionSet actions;
    };

    struct Lesson {
        const char* descKey = nullptr;
        Cue condition;                    // The touch that passes it.
        std::vector<Ref<Object>> arrows;  // Marks on the controls.
        ActionSet allowed;                // Any other request of the user's empties its queue.
        Cue arms;                         // The request that arms the slow motion,
        ActionSet disarms;                // and those of the user's that end it.
        Callback begin;
        Callback court;  // Sets it up again.
        Callback end;    // Besides the release, and hiding the arrows.
        Callback collision;
        Callback slowMotion;  // Each frame while it is armed.
    };

    void OnStart() override;
    void OnFrame() override;

    // ---- Flow
    void DressActors();
    Routine NextStep();
    Routine PlayIntro();
    Routine InGameProgress();
    Routine PlayResult();
    Routine CourtAction_Tutorial(eTutorialStep forStep);
    Routine CameraMover();
    void Skip();
    void Leave(bool isRetry);
    void KeepPlayerOnScreen();

    // ---- Lessons
    void BuildServeLessons();
    void BuildRallyLessons();
    void BuildDefenceLessons();
    const Lesson* CurrentLesson() const;
    bool IsCountReached() const;
    void ShowArrows(bool isShown) const;
    void FilterRequest(Human& actor, eHumanAction action);
    void UpdateLesson();
    void SlowIf(bool isInWindow);
    void SlowNearHand(const Component& collider, float radius);
    void SlowAfterShareOfAttack(float share);

    // ---- Scripted plays
    void Tutorial_HandBall(const Human& human);
    void Tutorial_HeadBall(const Human& human);
    void Tutorial_SpikeServe(Human& human);
    void Tutorial_Toss(Human& human);
    void Tutorial_Spike(Human& human, bool isHeadBall, bool isPos);
    void Tutorial_Callback_UpdateBall(Human& human, bool isHit);
    void Tutorial_Release_Section();
    Routine CoSpikeServe(Ref<Human> human);
    bool IsPlayRunning() const { return sequence.IsActive(); }
    void StopBall();
    void ParkBall();

    void OnServeTossed(Human& server) override;
    Object* ShowEffect(const std::string& name, Object& parent, float seconds) override;
    void EndTrails() override;

    SoundName sfxSmallStep0, sfxSmallStep1;
    std::vector<Vec2> stepCameraPositions;  // By step, as are the sizes.
    std::vector<float> stepCameraSizes;
    float spikeX = 0, tossX = 0;  // From the net.
    float headBallY = 0;
    float reActionDelay = 0;
    float timeScale = 0.7f;  // A factor of that delay.
    int playerIdx = 0, enemyIdx = 0, freindIdx = 0;
    Ref<Object> arrowMove;

    Ref<InGameUI_Tutorial> inGameUI;
    Ref<LetterBoxPopup> letterBox;
    std::map<eTutorialStep, Lesson> lessons;
    Tween sequence;  // Only one scripted play runs at a time.
    RoutineHandle _coSpikeServe;
    std::optional<float> attackTime;  // Of the opponent's touch since the slow motion was armed.
    bool isOnCameraMove = false;
    bool isExit = false;
};

}  // namespace InGame
