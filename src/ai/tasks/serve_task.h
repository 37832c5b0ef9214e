// Serves: under-hand from the near serve line or, by the player's rate, a throw and a jump serve from the far one.
// The user's player on automatic control waits for the buttons to choose the serve and to hit.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class Task_Human_Action_Serve final : public HumanTask {
    enum class ServeType { Under, Jump };
    enum class Step { Walk, ServeUnder, Charge, Charging, Plan, RunUp, Done };

    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    void Choose(ServeType type);
    void WaitForButton();
    void WalkToLine();
    void Charge();
    void PlanHit();
    void RunUp();
    void Hit();
    // Counts `time` up, and answers whether it had got there before.
    bool HasWaited(float seconds);

    Step order = Step::Walk;
    float time = 0;
    ServeType serveType = ServeType::Under;
    int ballCount_Enter = 0;
    bool isWait = false;
    float dest = 0;  // The serve line, and later the take-off.
    float jumpWaitTime = 0;
    float hitWaitTime = 0;
};

}  // namespace InGame
