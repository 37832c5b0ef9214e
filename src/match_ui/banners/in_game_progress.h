// Announces the course of the 3-vs-3 match with banners and, at its end, has the result settled (`MatchOutcome`).
// The match waits for each step: `co_await progress->Proc_PlayProgress(eInGameProgressType::READY)`.
#pragma once

#include <vector>

#include "engine/audio/sound_name.h"
#include "ui/windows/ui_element.h"

class Label;

namespace InGame {

NAMED_ENUM(eInGameProgressType, TITLE, READY, START, MATCHPOINT, WINNER, LOSE, END_WINNER, END_LOSE, Max);

class InGameProgress final : public UIElement {
public:
    std::string path() const override { return "InGame/InGameProgress"; }
    void Fields(FieldVisitor& field) override;

    void Setup();
    // A banner takes a second; the four steps of the end take no time.
    Routine Proc_PlayProgress(eInGameProgressType type);

    eInGameProgressType InGameProgressType = eInGameProgressType::Max;  // The step that was started last.

private:
    Routine Task_Title();
    Routine Task_Ready();
    Routine Task_Start();
    Routine Task_MatchPoint();

    void Method_Winner();
    void Method_Lose();
    void Method_End_Winner();
    void Method_End_Lose();

    std::vector<Ref<Label>> lblTitles;
    Ref<Object> title, dimmed, ready, start, matchPoint, win, lose;
    SoundName sfxTitle, sfxMatchPoint;
};

}  // namespace InGame
