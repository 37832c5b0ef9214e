// Answers a skill shot, which only a dive can stop. Each player who could be there in time has one roll, grade against
// grade; the first who passes becomes the defender and dives so as to arrive with the ball.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class Task_Human_Action_DefenceSkill final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    bool IsShotToAnswer() const;
    bool IsTeamSliding() const;
    bool LastCheck();
    void DropEverything() const;
    void FaceDrop() const;

    bool isDiving = false;
    float actionTime = 0;  // Game time at which the dive must start.
};

}  // namespace InGame
