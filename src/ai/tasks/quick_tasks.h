// The quick attack, a play for two: a setter sets in the air, and an attacker who is already up at the net hits at
// once. They keep in step through the blackboard's `AI_Context_QuickAttack`.
#pragma once

#include "ai/tasks/toss_tasks.h"

namespace InGame {

// Without an attacker who is ready, this is an ordinary set from higher up.
class Task_Human_Action_Jump_Toss final : public SetterTask {
    enum class Step { Walk, Rise, Done };

    bool Accepts() override;
    Result Update() override;
    void Ended() override;

    JumpPlan CalcJumpProperties() const;

    Step order = Step::Walk;
    JumpPlan plan;
};

class Task_Human_Action_Quick final : public HumanTask {
public:
    void Fields(FieldVisitor& field);

    float quickLineX = 0;     // The dig must come down this near the net.
    float jump_delay = 0.2f;  // Half the time from the setter's jump to this player's.

private:
    enum class Step { AwaitSetter, AwaitJump, Rise };

    bool Accepts() override;
    Result Update() override;
    void Aborted() override { Queue(MOVE_STOP); }
    void Ended() override;

    bool IsOn() const;
    // False when the player cannot be at the net for its jump.
    bool PlanHit();
    bool WasSetByOther() const;
    void ForceHit() const;
    // Gives up the role, if this player holds it.
    void StandDown() const;
    AI_Context_QuickAttack& Play() const { return context->AI_Context_QuickAttack(); }
    float JumpTime() const { return Play().tossJumpTime + 2 * jump_delay; }

    Step order = Step::AwaitSetter;
    float _hitTime = 0;
};

}  // namespace InGame
