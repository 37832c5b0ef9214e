// The block at the net and, like it in name only, the hold by which the first-play tutorial keeps a player still.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

// Rolled by the side that has just sent the ball over. The blocker waits charged at the net for the attack that comes
// back, and jumps however the task ends.
class Task_Human_Action_Blocking final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    bool IsOpponentSpiking() const;
    Result Release() const;
};

class Task_Human_Action_Block final : public HumanTask {
    bool Accepts() override { return Holds(context->blockList, *human); }
    Result Update() override { return Accepts() ? RUNNING : SUCCESS; }
};

}  // namespace InGame
