// What the attacks that chase the ball have in common, and the two that take the other side by surprise: the attack on
// the second touch and the feint.
#pragma once

#include "ai/tasks/human_task.h"

namespace InGame {

class AttackTask : public HumanTask {
protected:
    enum class Step { RunUp, Rise, Done };

    void Aborted() override { Queue(MOVE_STOP); }
    void Ended() override { Leave(context->attackers); }

    // From the feet.
    Vec2 Hand() const;
    void Start();
    void JumpWhenDue(std::initializer_list<float> values = {});

    // The two halves of an attack from the top of a full jump.
    bool PlanFullJump();
    // True on the one tick on which to hit.
    bool ApproachAndJump();

    Step order = Step::RunUp;
    float time = 0;  // Since the start, and then since the jump.
    JumpPlan plan;
};

class Task_Human_Action_Direct final : public AttackTask {
    bool Accepts() override;
    Result Update() override;
};

class Task_Human_Action_Paint final : public AttackTask {
    bool Accepts() override;
    Result Update() override;
};

}  // namespace InGame
