// Answers a back setter: waits behind it, jumps at the set and hits at the top.
// The attacker does not chase the ball; the match flies the set to where the hand will be.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class Task_Human_Action_BackAttack final : public HumanTask {
    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    Result FollowSetter();
    Result HitWhenDue();
    Result GiveUp() const;
    AI_Context_BackAttack& Play() const { return context->AI_Context_BackAttack(); }

    bool hasJumped = false;
    float time = 0;  // In the air.
};

}  // namespace InGame
