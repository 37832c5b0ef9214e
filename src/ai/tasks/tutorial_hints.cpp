/*
 * Shows the tutorial's button hints at moments that the tasks report on each tick. All hints
 * depend on the lesson being taught, and they share the tutorial's isDirtyStop, which the first
 * hint to use it clears.
 */
#include "ai/tasks/tutorial_hints.h"

#include "match/game_3vs3.h"
#include "match_ui/first_tutorial/tutorial_progress.h"
#include "match_ui/first_tutorial/tutorial_progress_ui.h"

namespace InGame {
namespace {

using Lesson = eTutorialType;

// Of the ball's fall: any later, and the dive would miss it.
constexpr float kLastMomentToDive = 0.95f;

bool Teaches(const TutorialProgress* tutorial, Lesson lesson) { return tutorial && tutorial->tutorialType == lesson; }

}  // namespace

TutorialHints::TutorialHints(const Game_3vs3& game, const Human& human)
    : tutorial(game.PlayerAuto == &human ? game.TutorialProgress.Get() : nullptr) {}

void TutorialHints::WaitingToServe() const {
    if (Teaches(tutorial, Lesson::UNDER_SERVE) && TakeStop()) tutorial->tutorialProgressUI->ShowBtn1(true);
    if (Teaches(tutorial, Lesson::FLOATING)) tutorial->tutorialProgressUI->ShowBtn2(false);
}

void TutorialHints::JumpServing(float time, float hitTime) const {
    if (Teaches(tutorial, Lesson::JUMP_SERVE)) HintHit(time, hitTime);
}

void TutorialHints::Spiking(float time, float hitTime) const {
    if (Teaches(tutorial, Lesson::SPIKE)) HintHit(time, hitTime);
}

void TutorialHints::Receiving(float time, float fallTime) const {
    if (!Teaches(tutorial, Lesson::SLIDING)) return;
    // For a fall of 2 seconds the first hint waits until 1.9; after it, each call shows the
    // button.
    if (!tutorial->isDirtyStop || time >= kLastMomentToDive * fallTime)
        tutorial->tutorialProgressUI->ShowBtn1(TakeStop());
}

void TutorialHints::HintHit(float time, float hitTime) const {
    // For a hit at 1.2 the first hint comes at 1.2, the later ones from 0.6 on.
    if (time >= (tutorial->isDirtyStop ? hitTime : hitTime / 2)) tutorial->tutorialProgressUI->ShowBtn2(TakeStop());
}

bool TutorialHints::TakeStop() const { return std::exchange(tutorial->isDirtyStop, false); }

}  // namespace InGame
