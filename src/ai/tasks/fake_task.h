// A decoy: while a team mate goes for the set, this player runs to the net, jumps and swings too.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class Task_Human_Action_Fake final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    float time = 0;  // In the air.
    float hitTime = 0;
};

}  // namespace InGame
